/*
 * Maps between world positions and output pixels for an orthographic camera. A view is a snapshot:
 * it holds copied numbers, so it must be made again after the camera or the screen size changes.
 */
#include "engine/input/world_view.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace engine {

Camera* WorldView::mainCamera(Engine& engine) {
  Camera* first = nullptr;
  for (Camera* camera : engine.findObjectsOfType<Camera>()) {
    if (!camera->isActiveAndEnabled()) continue;
    if (camera->gameObject().compareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

std::optional<WorldView> WorldView::ofMainCamera(Engine& engine) {
  const Camera* camera = mainCamera(engine);
  if (!camera) return std::nullopt;
  return of(*camera, engine.backend().screenSize());
}

std::optional<WorldView> WorldView::of(const Camera& camera, ScreenSize screen) {
  const RectF& v = camera.viewport;
  // The viewport counts y from the bottom and pixels count from the top. On an 800 pixel high
  // screen, y 0 and h 0.25 give a top edge at 600 and a height of 200.
  const RectF pixels{v.x * screen.width, (1 - v.y - v.h) * screen.height, v.w * screen.width, v.h * screen.height};
  if (pixels.w <= 0 || pixels.h <= 0 || camera.orthographicSize <= 0) return std::nullopt;
  // orthographicSize is half the visible height: size 5 over 200 pixels gives 0.05 units per
  // pixel.
  return WorldView{camera.transform().position().xy(), 2 * camera.orthographicSize / pixels.h, pixels};
}

Vec2 WorldView::screenToWorld(Vec2 screen) const {
  return {center.x + (screen.x - (pixelRect.x + pixelRect.w / 2)) * unitsPerPixel,
          center.y - (screen.y - (pixelRect.y + pixelRect.h / 2)) * unitsPerPixel};
}

Vec2 WorldView::worldToScreen(Vec2 world) const {
  return {pixelRect.x + pixelRect.w / 2 + (world.x - center.x) / unitsPerPixel,
          pixelRect.y + pixelRect.h / 2 - (world.y - center.y) / unitsPerPixel};
}

}  // namespace engine
