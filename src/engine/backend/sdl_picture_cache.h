#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/picture_header.h"
#include "engine/backend/sdl_handles.h"
#include "engine/backend/sdl_target.h"
#include "engine/render/renderer.h"

namespace engine {

class Assets;

// A picture of the SDL renderer: its size, read from its file's header, and its texture on the
// current SDL renderer, decoded from the file when first drawn (and again after it was dropped).
class SdlPicture final : public Picture {
 public:
  SdlPicture(std::string name, std::filesystem::path file, int w, int h, const void* owner)
      : name_(std::move(name)), file_(std::move(file)), width_(w), height_(h), owner_(owner) {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  const std::string& name() const override { return name_; }

  const std::filesystem::path& file() const { return file_; }
  const void* owner() const { return owner_; }

  sdl::Texture texture;
  SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;  // its texture's
  std::uint64_t lastDrawn = 0;                     // the frame its texture was last asked for in
  bool unreadable = false;                         // decoding it failed once; not tried again
  bool opaque = false;  // its texture has no transparent pixel: drawn untinted by alpha, it needs no blending

 private:
  std::string name_;
  std::filesystem::path file_;
  int width_, height_;
  const void* owner_;
};

// A picture file as pixels: an SVG (refused when over 64 MB or without a size on its root
// element) or any other format SDL2_image reads; nothing, with SDL_GetError saying why, when it
// cannot be read or a side is over 8192 pixels. Given a size, an SVG is drawn stretched over that
// many pixels (sharp at any size); other formats keep their own.
sdl::Surface loadPictureFile(const std::filesystem::path& file, int width = 0, int height = 0);

// The pictures of asset paths. Asking for one reads only its size; its pixels are decoded when it
// is first drawn. A missing picture, or one whose size cannot be read, is remembered as nullptr and
// warned about once.
class SdlPictureCache {
 public:
  SdlPictureCache(const Assets& assets, const SdlTarget& target) : assets_(assets), target_(target) {}
  ~SdlPictureCache() { dropTextures(); }
  SdlPictureCache(const SdlPictureCache&) = delete;
  SdlPictureCache& operator=(const SdlPictureCache&) = delete;

  // The picture of an asset path, trying ".svg" then ".png".
  Sprite get(std::string_view assetPath);
  // The picture as one of this cache's, or nullptr when it came from elsewhere.
  SdlPicture* own(const Picture& picture) const;
  // The size its texture has (or will have): its own size; on a software target no larger than the
  // output, as the texture is only drawn while nothing is prepared for the drawing.
  PictureSize textureSize(const SdlPicture& picture) const;
  // The picture's texture on the target, asked for in the given frame; made from its file when
  // missing. nullptr (and one warning) when the file cannot be decoded.
  SDL_Texture* textureOf(SdlPicture& picture, std::uint64_t frame);
  // The picture's pixels (ARGB8888) for drawing it width × height large: an SVG drawn at that
  // size, another format at its own. Nothing (and one warning) when the file cannot be decoded.
  sdl::Surface pixelsFor(SdlPicture& picture, int width, int height) const;
  // Drops the textures not asked for in the keepFrames frames before frame.
  void dropUnused(std::uint64_t frame, std::uint64_t keepFrames);
  // Frees every picture's texture (before the target's renderer goes).
  void dropTextures();

 private:
  void markUnreadable(SdlPicture& picture) const;

  const Assets& assets_;
  const SdlTarget& target_;
  std::unordered_map<std::string, std::shared_ptr<SdlPicture>> pictures_;
};

}  // namespace engine
