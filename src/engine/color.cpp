/*
 * Turns a written hex colour into float channels, giving up on the whole text at the first
 * character that does not fit.
 */
#include "engine/color.h"

#include <array>

namespace engine {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> parseHexColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  const std::string_view hex = text.substr(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::array<float, 4> channels{0, 0, 0, 1};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = hexDigit(hex[i]), low = hexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // i steps by two digits, so i = 2 fills channels[1]; "80" gives 8 * 16 + 0 = 128, about 0.502.
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
