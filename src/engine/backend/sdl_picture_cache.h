#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl_handles.h"
#include "engine/backend/sdl_target.h"
#include "engine/render/renderer.h"

namespace engine {

class Assets;

// A picture of the SDL renderer: its texture on the current SDL renderer (made again from the file
// after the renderer changed) and, when rendering in software, its pixels for prepared sprites.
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
  bool unreadable = false;  // reloading it failed once; not tried again
  sdl::Surface source;      // software rendering: the pixels (ARGB8888)

 private:
  std::string name_;
  std::filesystem::path file_;
  int width_, height_;
  const void* owner_;
};

// A picture file as pixels: an SVG (refused when over 64 MB or without a size on its root
// element) or any other format SDL2_image reads; nothing, with SDL_GetError saying why, when it
// cannot be read or a side is over 8192 pixels.
sdl::Surface loadPictureFile(const std::filesystem::path& file);

// The pictures of asset paths, each loaded once (a missing or unreadable one is remembered as
// nullptr and warned about once).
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
  // The picture's texture on the target, made again from its file when it was dropped.
  SDL_Texture* textureOf(SdlPicture& picture);
  // Frees every picture's texture (before the target's renderer goes).
  void dropTextures();

 private:
  void keepSource(SdlPicture& picture, SDL_Surface& loaded) const;

  const Assets& assets_;
  const SdlTarget& target_;
  std::unordered_map<std::string, std::shared_ptr<SdlPicture>> pictures_;
};

}  // namespace engine
