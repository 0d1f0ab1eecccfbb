#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Engine;
class Camera;

// What the main camera shows, as plain orthographic maths on the camera's public settings (its
// orthographic size, viewport and position) and the screen size: the mapping between world
// positions and output pixels (y down) that picking and world-space canvases need.
struct WorldView {
  Vec2 center;               // world position at the middle of the viewport
  float unitsPerPixel = 1;   // world units per output pixel
  RectF pixelRect;           // the viewport in output pixels

  // The main camera: the first enabled one tagged "MainCamera", else the first enabled; nothing
  // when there is none or its viewport is empty.
  static std::optional<WorldView> ofMainCamera(Engine& engine);
  static Camera* mainCamera(Engine& engine);
  static std::optional<WorldView> of(const Camera& camera, ScreenSize screen);

  Vec2 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec2 world) const;
};

}  // namespace engine
