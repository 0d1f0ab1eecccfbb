#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

// The SDL renderer the caches make their textures on, and how it is used. SDL's software renderer
// filters slowly, so on it textures scale with the nearest pixel and pictures are prepared at the
// sizes they are drawn at.
struct SdlTarget {
  SDL_Renderer* renderer = nullptr;
  bool software = false;
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
};

namespace sdl {

// One colour channel 0..1 as a byte, rounded.
inline Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

}  // namespace sdl
}  // namespace engine
