#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Engine;
class Camera;

// Order of the drawing passes within a frame.
enum class RenderPass {
  World,    // sprite renderers of every camera, sorted by layer and order; world-space canvases
  Overlay,  // after the light map: screen-space canvases, in the order they were added
};

// Draws each frame in the engine's Render phase: clears, runs the world pass for the main camera,
// lays the light map over it, then runs the overlay pass. One per engine (Engine::subsystem).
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

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
