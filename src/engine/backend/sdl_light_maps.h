#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl_handles.h"
#include "engine/backend/sdl_target.h"
#include "engine/render/renderer.h"

namespace engine {

// Light maps are made at a quarter of the output's resolution: they are smooth.
constexpr int lightMapDivisor = 4;

// The light map of an offscreen picture, on the CPU: lights summed on a grid of one sample every
// lightMapDivisor pixels, then every pixel of the area multiplied by the grid's bilinear value.
class SdlCpuLightMap {
 public:
  // Multiplies the area of surface (ARGB8888, not locked) by ambient plus the lights.
  void multiply(SDL_Surface& surface, Color ambient, std::span<const LightDraw> lights, RectF area);

 private:
  std::vector<float> grid_;  // r, g, b per sample
  std::vector<float> row_;
};

// The light map drawn on the target's renderer: a texture the lights' gradients are added into,
// then laid over the area with multiplying blending. Needs render-target support; without it one
// warning and no light map.
class SdlTargetLightMap {
 public:
  explicit SdlTargetLightMap(const SdlTarget& target) : target_(target) {}
  ~SdlTargetLightMap() { dropTextures(); }
  SdlTargetLightMap(const SdlTargetLightMap&) = delete;
  SdlTargetLightMap& operator=(const SdlTargetLightMap&) = delete;

  // Draws the map of the area into its texture and gives it, with the renderer drawing to its
  // output again (its clip rectangle reset), to be copied over the area; nullptr when there is none.
  SDL_Texture* draw(Color ambient, std::span<const LightDraw> lights, RectF area);
  void dropTextures();

 private:
  SDL_Texture* gradient(float innerRatio, float innerAngle, float outerAngle);
  bool ensureMap(int w, int h);

  const SdlTarget& target_;
  std::unordered_map<std::uint32_t, sdl::Texture> gradients_;
  sdl::Texture map_;
  int mapW_ = 0, mapH_ = 0;
  bool warned_ = false;
};

}  // namespace engine
