/*
 * Finds pictures by asset path and turns their files into sizes, pixels and textures. Asking for a
 * picture normally reads just its header and stores the result; the file is decoded when textureOf
 * needs a texture or pixelsFor is asked for pixels. Both decode through loadPictureFile, and a
 * failure in either sets the picture's unreadable flag, which stops further attempts by both. The
 * helpers report their reasons through SDL_SetError, so that the warnings can read SDL_GetError
 * whatever step failed.
 */
#include "engine/backend/sdl_picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/assets.h"
#include "engine/backend/picture_header.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int maxPictureSide = 8192;
// This limit also keeps the text's length within the int that SDL_RWFromConstMem takes.
constexpr std::size_t maxSvgBytes = 64 << 20;

bool isSvg(const std::filesystem::path& file) { return file.extension() == ".svg"; }

// Whether an SVG text has a root element with a size (width and height, or a view box). SDL_image
// gives up on an SVG without one, but leaks what it parsed, so such a text is refused first.
bool svgHasSize(std::string_view text) {
  const std::size_t open = text.find("<svg");
  if (open == std::string_view::npos) return false;
  const std::size_t close = text.find('>', open);
  if (close == std::string_view::npos) return false;
  // The search covers the root's opening tag alone, so a size on a nested element does not count.
  const std::string_view tag = text.substr(open, close - open);
  return tag.find("viewBox") != std::string_view::npos ||
         (tag.find("width") != std::string_view::npos && tag.find("height") != std::string_view::npos);
}

// The text of an SVG file; nothing (SDL_GetError says why) when it cannot be read or is too large.
std::optional<std::string> readSvg(const std::filesystem::path& file) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (!ec && bytes > maxSvgBytes) {
    SDL_SetError("the file is too large");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that did not open leaves the stream failed without end of file, which tells it apart
  // from an empty one.
  if (!in.good() && !in.eof()) {
    SDL_SetError("the file cannot be read");
    return std::nullopt;
  }
  // Checked again on what was really read, as the size query may have failed or the file may have
  // grown since.
  if (text.size() > maxSvgBytes) {
    SDL_SetError("the file is too large");
    return std::nullopt;
  }
  return text;
}

std::optional<PictureSize> inRange(PictureSize size) {
  // Both sides must lie within 1 to 8192.
  if (size.width <= 0 || size.height <= 0 || size.width > maxPictureSide || size.height > maxPictureSide) {
    SDL_SetError("its size %dx%d is out of range", size.width, size.height);
    return std::nullopt;
  }
  return size;
}

// A picture file's own size, from its header when that says it, else by decoding it; nothing (SDL_GetError
// says why) when it cannot be read.
std::optional<PictureSize> sizeOfFile(const std::filesystem::path& file) {
  if (isSvg(file)) {
    const auto text = readSvg(file);
    if (!text) return std::nullopt;
    if (const auto size = svgSize(*text)) return inRange(*size);
  } else if (file.extension() == ".png") {
    std::ifstream in(file, std::ios::binary);
    char header[24] = {};
    in.read(header, sizeof header);
    // The 24 bytes reach just past the width and height in a PNG's first chunk. The count really
    // read is passed, so that a short file is not taken for a full header.
    if (const auto size = pngSize({header, static_cast<std::size_t>(in.gcount())})) return inRange(*size);
  }
  // Reached when the header gave no size or the format is another one; the decoded pixels are
  // freed again and only their size is kept.
  const sdl::Surface decoded = loadPictureFile(file);
  if (!decoded) return std::nullopt;
  return PictureSize{decoded->w, decoded->h};
}

}  // namespace

sdl::Surface loadPictureFile(const std::filesystem::path& file, int width, int height) {
  sdl::Surface surface;
  if (isSvg(file)) {
    auto text = readSvg(file);
    if (!text) return nullptr;
    if (!svgHasSize(*text)) {
      SDL_SetError("no <svg> element with a size");
      return nullptr;
    }
    // The requested size is ignored unless both sides are in range. If the text cannot be
    // rewritten for it, the SVG is drawn at its own size.
    if (width > 0 && height > 0 && width <= maxPictureSide && height <= maxPictureSide)
      if (auto sized = svgAtSize(*text, width, height)) text = std::move(sized);
    // The stream reads the text in place, so text has to live until decoding is done.
    const sdl::RWops rw(SDL_RWFromConstMem(text->data(), static_cast<int>(text->size())));
    if (!rw) return nullptr;
    surface.reset(IMG_LoadSVG_RW(rw.get()));
  } else {
    surface.reset(IMG_Load(file.string().c_str()));
  }
  if (surface && !inRange({surface->w, surface->h})) return nullptr;
  return surface;
}

Sprite SdlPictureCache::get(std::string_view assetPath) {
  const std::string key(assetPath);
  // Null entries are found here too, so a missing picture costs one search and one warning.
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  std::shared_ptr<SdlPicture> picture;
  const auto file = assets_.find(assetPath, {".svg", ".png"});
  if (!file) {
    Log::warning("Missing picture \"" + key + "\"");
  } else if (const auto size = sizeOfFile(*file); !size) {
    Log::warning("The picture \"" + key + "\" cannot be read: " + SDL_GetError());
  } else {
    picture = std::make_shared<SdlPicture>(key, *file, size->width, size->height, this);
  }
  pictures_.emplace(key, picture);
  return picture;
}

SdlPicture* SdlPictureCache::own(const Picture& picture) const {
  auto* own = dynamic_cast<const SdlPicture*>(&picture);
  // A picture made by another cache is of the same class, so its owner has to be compared as well.
  if (!own || own->owner() != this) return nullptr;
  return const_cast<SdlPicture*>(own);
}

PictureSize SdlPictureCache::textureSize(const SdlPicture& picture) const {
  PictureSize size{picture.width(), picture.height()};
  int outW = 0, outH = 0;
  if (!target_.software || !isSvg(picture.file()) || !target_.renderer ||
      SDL_GetRendererOutputSize(target_.renderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0 ||
      (size.width <= outW && size.height <= outH))
    return size;
  // The smaller ratio keeps the proportions: an SVG of 2000×1000 on an output of 1000×540 is
  // scaled by 0.5 to 1000×500.
  const double scale = std::min(static_cast<double>(outW) / size.width, static_cast<double>(outH) / size.height);
  return {std::max(1, static_cast<int>(std::lround(size.width * scale))),
          std::max(1, static_cast<int>(std::lround(size.height * scale)))};
}

SDL_Texture* SdlPictureCache::textureOf(SdlPicture& picture, std::uint64_t frame) {
  // Noted even when no texture results, since dropUnused judges by this number.
  picture.lastDrawn = frame;
  if (picture.texture || picture.unreadable || !target_.renderer) return picture.texture.get();
  const PictureSize size = textureSize(picture);
  const bool ownSize = size == PictureSize{picture.width(), picture.height()};
  // Zeros ask for the file's own size, which leaves the SVG text as it is.
  if (const sdl::Surface s = loadPictureFile(picture.file(), ownSize ? 0 : size.width, ownSize ? 0 : size.height)) {
    picture.texture = sdl::textureFrom(target_.renderer, s.get());
    picture.opaque = sdl::isOpaque(*s);
  }
  // Covers both a failed decode and a failed upload to the renderer.
  if (!picture.texture) {
    markUnreadable(picture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeNearest);  // until drawn scaled
  // Mirrors the mode set on the texture, so the two have to change together.
  picture.scaleMode = SDL_ScaleModeNearest;
  return picture.texture.get();
}

sdl::Surface SdlPictureCache::pixelsFor(SdlPicture& picture, int width, int height) const {
  if (picture.unreadable) return nullptr;
  sdl::Surface s = loadPictureFile(picture.file(), width, height);
  // prepareSprite reads the pixels as 32-bit ARGB words, so other formats are converted first.
  if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
    s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!s) markUnreadable(picture);
  return s;
}

void SdlPictureCache::dropUnused(std::uint64_t frame, std::uint64_t keepFrames) {
  // With keepFrames 60, a picture last drawn in frame 100 loses its texture in frame 161. Adding
  // instead of subtracting avoids unsigned wrap-around in the first frames. The entry stays, and
  // textureOf can decode it again.
  for (auto& [path, picture] : pictures_)
    if (picture && picture->texture && picture->lastDrawn + keepFrames < frame) picture->texture.reset();
}

void SdlPictureCache::dropTextures() {
  for (auto& [path, picture] : pictures_)
    if (picture) picture->texture.reset();
}

void SdlPictureCache::markUnreadable(SdlPicture& picture) const {
  picture.unreadable = true;
  Log::warning("The picture \"" + picture.name() + "\" cannot be read: " + SDL_GetError());
}

}  // namespace engine
