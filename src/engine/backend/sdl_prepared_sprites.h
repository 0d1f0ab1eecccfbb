#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/backend/sdl_handles.h"
#include "engine/backend/sdl_target.h"
#include "engine/render/renderer.h"

namespace engine {

class SdlPicture;
class SdlPictureCache;

// Pictures as single sprites draw them: at the sprite's size in pixels (an SVG rasterised at that
// size, so it stays sharp), then drawn without scaling, which also spares a GPU or a software
// rasteriser most of its reads. For software rendering, where turning and tinting while drawing
// are slow too, they are turned and tinted once as well and drawn as a plain copy. One is made the
// second frame the same drawing is asked for, so a drawing that changes every frame (an animated
// size, angle or tint) makes none; those unused for a while are dropped. 64 MB of them at most.
class SdlPreparedSprites {
 public:
  struct Ready {
    sdl::Texture texture;
    int w = 0, h = 0;  // of the texture: the turned rectangle's bounding box
    std::uint64_t lastUsed = 0;
    int frames = 0;                                  // frames it was asked for in
    bool opaque = false;                             // no transparent pixel
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;  // the texture's
  };

  SdlPreparedSprites(const SdlTarget& target, SdlPictureCache& pictures) : target_(target), pictures_(pictures) {}

  // The prepared picture for drawing it w × h pixels, turned by rotation degrees counter-clockwise
  // and tinted (mirrored left to right first when mirror is set), in the given frame; nullptr while it
  // is not (or cannot be) made.
  Ready* get(SdlPicture& picture, int w, int h, float rotation, Color tint, std::uint64_t frame, bool mirror = false);
  // Drops those last used more than keepFrames before frame.
  void dropUnused(std::uint64_t frame, std::uint64_t keepFrames);
  void clear();

 private:
  struct Key {
    const SdlPicture* picture;
    int w, h;
    float rotation;
    std::uint32_t tint;  // RGBA bytes
    bool mirror;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  const SdlTarget& target_;
  SdlPictureCache& pictures_;
  std::unordered_map<Key, Ready, KeyHash> sprites_;
  std::size_t pixels_ = 0;
};

// Draws the source scaled to w × h, turned by degrees counter-clockwise around the middle of out and
// multiplied by tint, into out (ARGB8888 both; every pixel of out is written); bilinear sampling
// weighted by alpha, so transparent surroundings do not darken the edges. mirror flips the source left
// to right before the turn.
void prepareSprite(const SDL_Surface& source, int w, int h, float degrees, Color tint, SDL_Surface& out,
                   bool mirror = false);

}  // namespace engine
