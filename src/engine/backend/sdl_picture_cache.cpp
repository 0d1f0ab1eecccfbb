#include "engine/backend/sdl_picture_cache.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "engine/assets.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int maxPictureSide = 8192;
constexpr std::size_t maxSvgBytes = 64 << 20;

// Whether an SVG text has a root element with a size (width and height, or a view box). SDL_image
// gives up on an SVG without one, but leaks what it parsed, so such a text is refused first.
bool svgHasSize(std::string_view text) {
  const std::size_t open = text.find("<svg");
  if (open == std::string_view::npos) return false;
  const std::size_t close = text.find('>', open);
  if (close == std::string_view::npos) return false;
  const std::string_view tag = text.substr(open, close - open);
  return tag.find("viewBox") != std::string_view::npos ||
         (tag.find("width") != std::string_view::npos && tag.find("height") != std::string_view::npos);
}

}  // namespace

sdl::Surface loadPictureFile(const std::filesystem::path& file) {
  sdl::Surface surface;
  if (file.extension() == ".svg") {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      SDL_SetError("the file cannot be read");
      return nullptr;
    }
    if (text.size() > maxSvgBytes) {
      SDL_SetError("the file is too large");
      return nullptr;
    }
    if (!svgHasSize(text)) {
      SDL_SetError("no <svg> element with a size");
      return nullptr;
    }
    const sdl::RWops rw(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())));
    if (!rw) return nullptr;
    surface.reset(IMG_LoadSVG_RW(rw.get()));
  } else {
    surface.reset(IMG_Load(file.string().c_str()));
  }
  if (surface && (surface->w <= 0 || surface->h <= 0 || surface->w > maxPictureSide || surface->h > maxPictureSide)) {
    SDL_SetError("its size %dx%d is out of range", surface->w, surface->h);
    return nullptr;
  }
  return surface;
}

Sprite SdlPictureCache::get(std::string_view assetPath) {
  const std::string key(assetPath);
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  std::shared_ptr<SdlPicture> picture;
  const auto file = assets_.find(assetPath, {".svg", ".png"});
  const sdl::Surface s = file ? loadPictureFile(*file) : nullptr;
  if (!file) {
    Log::warning("Missing picture \"" + key + "\"");
  } else if (!s) {
    Log::warning("The picture \"" + key + "\" cannot be read: " + SDL_GetError());
  } else {
    picture = std::make_shared<SdlPicture>(key, *file, s->w, s->h, this);
    keepSource(*picture, *s);
    if (target_.renderer) {
      picture->texture = sdl::textureFrom(target_.renderer, s.get());
      if (picture->texture) {
        SDL_SetTextureBlendMode(picture->texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture->texture.get(), target_.scaleMode);
      }
    }
  }
  pictures_.emplace(key, picture);
  return picture;
}

SdlPicture* SdlPictureCache::own(const Picture& picture) const {
  auto* own = dynamic_cast<const SdlPicture*>(&picture);
  if (!own || own->owner() != this) return nullptr;
  return const_cast<SdlPicture*>(own);
}

SDL_Texture* SdlPictureCache::textureOf(SdlPicture& picture) {
  if (picture.texture || picture.unreadable || !target_.renderer) return picture.texture.get();
  if (const sdl::Surface s = loadPictureFile(picture.file())) {
    picture.texture = sdl::textureFrom(target_.renderer, s.get());
    keepSource(picture, *s);
  }
  if (!picture.texture) {
    picture.unreadable = true;
    Log::warning("The picture \"" + picture.name() + "\" cannot be read again: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.texture.get(), target_.scaleMode);
  return picture.texture.get();
}

void SdlPictureCache::dropTextures() {
  for (auto& [path, picture] : pictures_)
    if (picture) picture->texture.reset();
}

void SdlPictureCache::keepSource(SdlPicture& picture, SDL_Surface& loaded) const {
  if (target_.software && !picture.source)
    picture.source.reset(SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace engine
