#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"

namespace engine {

// A stretch of text in one colour; no colour means the text widget's own colour.
struct RichTextRun {
  std::string text;
  std::optional<Color> color;
  friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// Splits rich text into runs. <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name> (quotes allowed,
// names and tags in any case) open a colour until the matching </color>; colours nest. <b>, <i>,
// <size=...> and their closing tags are taken out (drawn plain). Everything else is text as written:
// an unknown or malformed tag, a </color> with nothing open, a lone "<". A colour never closed runs
// to the end. Empty runs are left out and neighbours of one colour are joined.
std::vector<RichTextRun> parseRichText(std::string_view text);

// The text without its tags.
std::string plainText(const std::vector<RichTextRun>& runs);

// A rich-text tag's colour, quoted or not: "#RRGGBB" or "#RRGGBBAA" (read by parseHexColor) or a
// colour name in any case (red, green, blue, white, black, yellow, orange, cyan, magenta,
// grey/gray, ...); nothing for anything else.
std::optional<Color> parseColor(std::string_view value);

}  // namespace engine
