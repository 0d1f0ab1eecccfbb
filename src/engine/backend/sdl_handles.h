#pragma once

// Owning handles for what SDL, SDL2_image and SDL2_ttf hand out: each frees its object with the
// matching call when it goes.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct RWopsDeleter {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
using Renderer = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using Font = std::unique_ptr<TTF_Font, FontDeleter>;
using RWops = std::unique_ptr<SDL_RWops, RWopsDeleter>;

// A new ARGB8888 surface of w × h pixels; empty (SDL_GetError says why) when it cannot be made.
inline Surface makeArgbSurface(int w, int h) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Whether every pixel of a surface is fully opaque (one without alpha is).
inline bool isOpaque(const SDL_Surface& s) {
  const Uint32 alpha = s.format->Amask;
  if (!alpha) return true;
  if (s.format->BytesPerPixel != 4) return false;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x)
      if ((row[x] & alpha) != alpha) return false;
  }
  return true;
}

inline Texture textureFrom(SDL_Renderer* renderer, SDL_Surface* surface) {
  return Texture(SDL_CreateTextureFromSurface(renderer, surface));
}

}  // namespace engine::sdl
