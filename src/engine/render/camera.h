#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Engine;

// Orthographic 2D camera: it shows `orthographicSize` world units from its centre to the top edge of
// its viewport, and aspect × that to the side. The viewport is a rectangle of the screen in
// normalised coordinates (0..1, origin at the bottom left, as in the world).
class Camera : public Component {
 public:
  float orthographicSize = 5.4f;
  RectF viewport{0, 0, 1, 1};  // normalised, y from the bottom
  Color background = Color::black();

  // The camera that draws the world (RenderSystem::mainCamera), or nullptr when there is none; it
  // makes no subsystem.
  static Camera* main(Engine& engine);

  // Whether it shows a part of the world: a viewport with pixels and a positive size.
  bool showsAnything() const { return unitsPerPixel() > 0; }
  // Output width / height of the viewport.
  float aspect() const;
  // The viewport in output pixels (y down).
  RectF pixelRect() const;
  // Conversions between world positions and output pixels (y down); screenToWorld gives z = 0.
  Vec2 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec2 screen) const;
  // World units per output pixel.
  float unitsPerPixel() const;
  // The world rectangle the viewport shows (z = 0).
  Vec3 viewMin() const;
  Vec3 viewMax() const;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
