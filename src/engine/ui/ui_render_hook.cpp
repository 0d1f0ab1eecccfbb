/*
 * Adds a world pass and an overlay pass, each drawing the canvases of its mode; the flag kept in
 * the engine's UiSystem makes a second call return early.
 */
#include "engine/ui/ui_render_hook.h"

#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

void installUiRendering(Engine& engine) {
  UiSystem& ui = UiSystem::of(engine);
  if (ui.renderingInstalled) return;
  ui.renderingInstalled = true;
  RenderSystem& rendering = RenderSystem::of(engine);
  rendering.addPass(RenderPass::World, 1000, [&ui](Renderer& r) { ui.draw(r, RenderMode::WorldSpace); });
  rendering.addPass(RenderPass::Overlay, 0, [&ui](Renderer& r) { ui.draw(r, RenderMode::ScreenSpace); });
}

}  // namespace engine
