#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math.h"

#include "engine/render/renderer.h"

namespace engine {

class Engine;
class Camera;
class SpriteRenderer;
class SpriteMask;
class GlobalLight2D;
class PointLight2D;
class SortingLayers;

// Order of the drawing passes within a frame.
enum class RenderPass {
  World,    // sprite renderers of every camera, sorted by layer and order; world-space canvases
  Overlay,  // after the light map: screen-space canvases, in the order they were added
};

// Draws each frame in the engine's Render phase: clears, runs the world pass for the main camera,
// lays the light map over it, runs the overlay pass, then draws the sprites of the sorting layers
// that draw above the UI (unlit). A sprite inside a screen-space canvas is placed by the canvas, in
// the canvas units of its nearest UI object. One per engine (Engine::subsystem).
class RenderSystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem();
  static RenderSystem& of(Engine& engine);

  // The output, or nullptr when the backend draws nothing (headless without offscreen rendering).
  Renderer* renderer();

  // Adds a drawing callback to a pass; lower order draws first. Returns an id for removePass.
  int addPass(RenderPass pass, int order, std::function<void(Renderer&)> draw);
  void removePass(int id);

  // The camera that draws the world (the first enabled one tagged "MainCamera", else the first enabled).
  Camera* mainCamera() const;

  // The picture of an asset path, cached. Without a renderer it is a picture that only knows its
  // name (size 0 × 0) when the asset exists; a missing asset gives nullptr and one warning.
  Sprite picture(std::string_view assetPath);

  // The sorting layers, in drawing order ("Default" first unless placed otherwise).
  SortingLayers& sortingLayers();

  // Active sprite renderers with a picture whose drawn rectangle holds the world point, the one
  // drawn on top first.
  std::vector<SpriteRenderer*> spritesAt(Vec2 worldPoint);

  // Draws one frame now (the Render phase does this every frame); nothing without a renderer.
  void draw();

  // Registration by the world components while they are active and enabled.
  void add(Camera& camera);
  void remove(Camera& camera);
  void add(SpriteRenderer& sprite);
  void remove(SpriteRenderer& sprite);
  void add(SpriteMask& mask);
  void remove(SpriteMask& mask);
  void add(GlobalLight2D& light);
  void remove(GlobalLight2D& light);
  void add(PointLight2D& light);
  void remove(PointLight2D& light);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
