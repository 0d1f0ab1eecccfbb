/*
 * Derives pixel and world rectangles from the viewport, orthographicSize and the object's
 * position. Both point conversions start from pixelRect and share the one scale of unitsPerPixel;
 * no result is stored, so a resized screen or moved camera counts at the next call. onEnable and
 * onDisable enter the camera in the RenderSystem's list and take it out.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/render/render_system.h"

namespace engine {

Camera* Camera::main(Engine& engine) {
  const RenderSystem* rendering = engine.findSubsystem<RenderSystem>();
  return rendering ? rendering->mainCamera() : nullptr;
}

RectF Camera::pixelRect() const {
  const ScreenSize screen = engine().backend().screenSize();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  // Flips y: the upper half {0, 0.5, 1, 0.5} of a 200 x 100 screen becomes {0, 0, 200, 50}.
  return {viewport.x * w, (1 - viewport.y - viewport.h) * h, viewport.w * w, viewport.h * h};
}

float Camera::aspect() const {
  const RectF r = pixelRect();
  return r.h > 0 ? r.w / r.h : 1.0f;
}

float Camera::unitsPerPixel() const {
  const RectF r = pixelRect();
  // Size 5 over 100 pixels gives 2 * 5 / 100 = 0.1; an empty viewport gives 0, which worldToScreen
  // must catch before it divides.
  return r.h > 0 && r.w > 0 ? 2 * orthographicSize / r.h : 0.0f;
}

Vec2 Camera::worldToScreen(Vec3 world) const {
  const RectF r = pixelRect();
  const Vec3 c = transform().position();
  const float upp = unitsPerPixel();
  if (upp <= 0) return {r.x + r.w / 2, r.y + r.h / 2};
  return {r.x + r.w / 2 + (world.x - c.x) / upp, r.y + r.h / 2 - (world.y - c.y) / upp};
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
  const RectF r = pixelRect();
  const Vec3 c = transform().position();
  const float upp = unitsPerPixel();
  return {c.x + (screen.x - r.x - r.w / 2) * upp, c.y - (screen.y - r.y - r.h / 2) * upp, 0};
}

Vec3 Camera::viewMin() const {
  const Vec3 c = transform().position();
  return {c.x - orthographicSize * aspect(), c.y - orthographicSize, 0};
}

Vec3 Camera::viewMax() const {
  const Vec3 c = transform().position();
  return {c.x + orthographicSize * aspect(), c.y + orthographicSize, 0};
}

void Camera::onEnable() { RenderSystem::of(engine()).add(*this); }
void Camera::onDisable() { RenderSystem::of(engine()).remove(*this); }

}  // namespace engine
