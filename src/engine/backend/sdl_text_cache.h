#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl_handles.h"
#include "engine/backend/sdl_target.h"

namespace engine {

class Assets;

// Text on SDL2_ttf: "Fonts/DejaVuSans.ttf" opened once per pixel size, and texts rendered white
// into textures kept while they are drawn (tinted by colour modulation), dropped when unused.
class SdlTextCache {
 public:
  struct Rendered {
    sdl::Texture texture;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };

  SdlTextCache(const Assets& assets, const SdlTarget& target);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The pixel size a font size is drawn at (1..512).
  static int pixelSize(float size);
  // The font at a size; nullptr (and one warning for good) when fonts cannot be loaded.
  TTF_Font* font(float size);
  // The width of a text in a font; 0 when it cannot be measured.
  int width(TTF_Font* font, std::string_view text);
  // The texture of a text in the font of pixel size px, used in the given frame.
  const Rendered* texture(TTF_Font* font, int px, std::string_view text, std::uint64_t frame);
  // Drops the textures last used more than keepFrames before frame.
  void dropUnused(std::uint64_t frame, std::uint64_t keepFrames);
  void dropTextures() { texts_.clear(); }

 private:
  const Assets& assets_;
  const SdlTarget& target_;
  bool ttfReady_ = false;
  bool fontMissing_ = false;
  std::map<int, sdl::Font> fonts_;
  std::unordered_map<std::string, Rendered> texts_;  // by pixel size and text
  std::string scratch_;                              // a text with its terminating zero
  std::string key_;
};

}  // namespace engine
