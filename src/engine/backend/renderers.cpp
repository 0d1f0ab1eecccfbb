// The renderer each backend draws its frames with.
#include "engine/backend/headless_backend.h"
#include "engine/backend/sdl_backend.h"
#include "engine/backend/sdl_renderer.h"

namespace engine {

std::unique_ptr<Renderer> Backend::createRenderer(const Assets&) { return nullptr; }

std::unique_ptr<Renderer> HeadlessBackend::createRenderer(const Assets& assets) {
  if (!offscreen_) return nullptr;
  // Passed as a function, so that a later setScreenSize can be seen; the backend must outlive the
  // renderer.
  return std::make_unique<SdlRenderer>([this] { return size_; }, assets);
}

std::unique_ptr<Renderer> SdlBackend::createRenderer(const Assets& assets) {
  if (!renderer_) return nullptr;
  // From now on present() no longer clears, which would wipe the frame just drawn.
  rendererHandedOut_ = true;
  return std::make_unique<SdlRenderer>(renderer_, assets);
}

}  // namespace engine
