/*
 * Measures text and renders it into textures through SDL_ttf, keeping both fonts and textures for
 * reuse. A caller first takes a font from font(), then hands it to texture() with the matching
 * pixel size, which becomes part of the cache key. Each texture carries the frame it was last
 * asked for, and dropUnused() evicts by that stamp.
 */
#include "engine/backend/sdl_text_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int maxFontSize = 512;

}  // namespace

SdlTextCache::SdlTextCache(const Assets& assets, const SdlTarget& target) : assets_(assets), target_(target) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::warning(std::string("Text cannot be drawn: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  // Fonts have to be closed before TTF_Quit, and the members' own destructors would run only after
  // this body.
  texts_.clear();
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

int SdlTextCache::pixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, maxFontSize); }

TTF_Font* SdlTextCache::font(float size) {
  if (!ttfReady_ || fontMissing_) return nullptr;
  const int px = pixelSize(size);
  if (auto it = fonts_.find(px); it != fonts_.end()) return it->second.get();
  const auto file = assets_.find("Fonts/DejaVuSans.ttf");
  sdl::Font f(file ? TTF_OpenFont(file->string().c_str(), px) : nullptr);
  if (!f) {
    // One failed size blocks all sizes from then on, even those already open, because this flag is
    // tested before the lookup.
    fontMissing_ = true;
    Log::warning(std::string("The font \"Fonts/DejaVuSans.ttf\" cannot be loaded") +
                 (file ? std::string(": ") + TTF_GetError() : std::string()));
    return nullptr;
  }
  return fonts_.emplace(px, std::move(f)).first->second.get();
}

int SdlTextCache::width(TTF_Font* font, std::string_view text) {
  if (text.empty()) return 0;
  scratch_.assign(text);
  int w = 0;
  return TTF_SizeUTF8(font, scratch_.c_str(), &w, nullptr) == 0 ? w : 0;
}

const SdlTextCache::Rendered* SdlTextCache::texture(TTF_Font* font, int px, std::string_view text,
                                                    std::uint64_t frame) {
  // The bytes of px form a fixed-length prefix, so size 1 with "23" and size 12 with "3" get
  // different keys.
  key_.assign(reinterpret_cast<const char*>(&px), sizeof px);
  key_.append(text);
  if (auto it = texts_.find(key_); it != texts_.end()) {
    it->second.lastUsed = frame;
    return &it->second;
  }
  scratch_.assign(text);
  const sdl::Surface s(TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!s) return nullptr;
  Rendered t{sdl::textureFrom(target_.renderer, s.get()), s->w, s->h, frame};
  if (!t.texture) return nullptr;
  SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
  return &texts_.emplace(key_, std::move(t)).first->second;
}

void SdlTextCache::dropUnused(std::uint64_t frame, std::uint64_t keepFrames) {
  // Adding on the left avoids unsigned wrap-around: at frame 60 with 120 to keep, frame -
  // keepFrames would be huge and drop everything.
  std::erase_if(texts_, [&](const auto& entry) { return entry.second.lastUsed + keepFrames < frame; });
}

}  // namespace engine
