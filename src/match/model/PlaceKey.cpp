/*
 * Makes the text key of a decor place and screens names that become part of an asset path.
 */
#include "match/model/PlaceKey.h"

#include <array>
#include <charconv>
#include <cmath>

std::string PlaceKey::of(float place) {
  if (place == 0.0f) place = 0.0f;  // no "-0"
  // Fixed notation is longest for tiny floats, which need close to fifty characters, so 64 is
  // enough.
  std::array<char, 64> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), place, std::chars_format::fixed);
  if (error != std::errc()) return {};
  std::string key(buffer.data(), end);
  for (char& c : key)
    if (c == '.') c = ',';
  return key;
}

bool PlaceKey::isSafeName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}
