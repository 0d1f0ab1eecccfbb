#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Colour with alpha, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  friend bool operator==(Color, Color) = default;
};

// The one reader of written colours: "#RRGGBB" or "#RRGGBBAA", hexadecimal digits in either case;
// alpha is 1 when it is not written. Nothing for anything else (no spaces, quotes or names).
std::optional<Color> parseHexColor(std::string_view text);

}  // namespace engine
