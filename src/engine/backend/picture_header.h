#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PictureSize {
  int width = 0;
  int height = 0;
  friend bool operator==(PictureSize, PictureSize) = default;
};

// What a picture file says of itself before it is decoded, and an SVG text made to draw at
// another size. Only the forms the picture decoder reads alike are read here; anything else gives
// nothing, and the file is then decoded to learn its size.

// The size an SVG text is drawn at by default: its root element's width and height (numbers, in
// pixels or without a unit), each missing one from its view box.
std::optional<PictureSize> svgSize(std::string_view text);
// The size in a PNG file's header; nothing when the bytes do not begin as a PNG's.
std::optional<PictureSize> pngSize(std::string_view bytes);
// The SVG text with its root element drawing the picture stretched over width × height pixels:
// its view box kept, or made from its old width and height. Nothing when the root element has no
// size read as svgSize reads it.
std::optional<std::string> svgAtSize(std::string_view text, int width, int height);

}  // namespace engine
