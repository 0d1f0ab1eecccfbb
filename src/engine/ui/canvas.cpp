/*
 * Enters a canvas in the UI system while it is enabled and converts it from screen space to a
 * rectangle in the world. The conversion takes its size from the screen and its place and scale
 * from the main camera.
 */
#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform& Canvas::rectTransform() const { return RectTransform::of(gameObject()); }

void Canvas::awake() {
  rectTransform();
  engine().subsystem<InputSystem>();  // a UI takes pointer input from its first frame
}

void Canvas::onEnable() { UiSystem::of(engine()).add(*this); }

void Canvas::onDisable() {
  if (UiSystem* ui = engine().findSubsystem<UiSystem>()) ui->remove(*this);
}

void Canvas::setRenderMode(RenderMode mode) {
  // Setting the current mode again must not move or resize a canvas already in the world.
  if (mode == mode_) return;
  mode_ = mode;
  if (mode != RenderMode::WorldSpace) return;
  RectTransform& rt = rectTransform();
  const ScreenSize screen = engine().backend().screenSize();
  const float scale = UiSystem::screenScale(*this, screen);
  const Camera* camera = Camera::main(engine());
  rt.pivot = {0.5f, 0.5f};
  // The screen measured in canvas units: at scale 0.5, 1000×540 pixels give 2000×1080.
  rt.sizeDelta = {screen.width / scale, screen.height / scale};
  // By now the mode and size have changed; only the position and scale are left as they were.
  if (!camera || !camera->showsAnything()) {
    Log::warning("Canvas \"" + gameObject().path() + "\" switched to world space without a camera");
    return;
  }
  const Vec3 at = camera->screenToWorld(Vec2{screen.width / 2.0f, screen.height / 2.0f});
  // Only x and y follow the camera; the canvas keeps its own depth.
  const float z = transform().position().z;
  transform().setPosition({at.x, at.y, z});
  // One canvas unit covers scale pixels, each unitsPerPixel world units wide.
  const float unit = camera->unitsPerPixel() * scale;
  transform().setLocalScale({unit, unit, 1});
}

}  // namespace engine
