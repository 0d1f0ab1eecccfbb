/*
 * Learns a picture's size from its header alone, and rewrites an SVG's root tag so that it draws
 * at another size. Both SVG functions find the tag with rootTag and take its size from sizeOf, so
 * they read units and view boxes alike. The parsed tag holds views into the caller's text, which
 * must stay alive while the tag is used. Any form the parsers do not recognise ends in nullopt,
 * never in a guessed size.
 */
#include "engine/backend/picture_header.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The value is the raw text between the quotes, with entities left undecoded, so svgAtSize can
// write it back unchanged.
struct Attribute {
  std::string_view name, value;
};

// The root <svg> element's start tag: where it begins and ends in the text, and its attributes.
struct RootTag {
  std::size_t begin = 0, end = 0;  // end: just past '>' (or "/>")
  bool selfClosing = false;
  std::vector<Attribute> attributes;

  // The first attribute wins when a name is repeated.
  std::optional<std::string_view> get(std::string_view name) const {
    for (const Attribute& a : attributes)
      if (a.name == name) return a.value;
    return std::nullopt;
  }
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Gives up on the whole tag as soon as one attribute is malformed, such as a name without a quoted
// value.
std::optional<RootTag> rootTag(std::string_view text) {
  std::size_t at = 0;
  for (;;) {
    at = text.find("<svg", at);
    if (at == std::string_view::npos) return std::nullopt;
    // The next character must end the name, so "<svgx" is passed over and the search goes on.
    if (at + 4 < text.size() && (isSpace(text[at + 4]) || text[at + 4] == '>' || text[at + 4] == '/')) break;
    at += 4;
  }
  RootTag tag;
  tag.begin = at;
  std::size_t i = at + 4;
  for (;;) {
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size()) return std::nullopt;
    if (text[i] == '>') break;
    if (text[i] == '/') {
      if (i + 1 >= text.size() || text[i + 1] != '>') return std::nullopt;
      tag.selfClosing = true;
      // Steps onto the '>', so that i + 1 is just past the tag in both ways of leaving the loop.
      ++i;
      break;
    }
    const std::size_t nameStart = i;
    while (i < text.size() && !isSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/') ++i;
    const std::string_view name = text.substr(nameStart, i - nameStart);
    while (i < text.size() && isSpace(text[i])) ++i;
    if (name.empty() || i >= text.size() || text[i] != '=') return std::nullopt;
    ++i;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return std::nullopt;
    const char quote = text[i++];
    // Only the same kind of quote closes the value, which may therefore hold '>' or the other
    // quote.
    const std::size_t close = text.find(quote, i);
    if (close == std::string_view::npos) return std::nullopt;
    tag.attributes.push_back({name, text.substr(i, close - i)});
    i = close + 1;
  }
  tag.end = i + 1;
  return tag;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A length in pixels: a positive number, alone or followed by "px".
std::optional<float> pixels(std::string_view value) {
  value = trim(value);
  if (value.ends_with("px")) value.remove_suffix(2);
  float number = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The number must fill the whole value: "12px" gives 12, while "50%", "2em" and "12 px" are
  // refused. from_chars also accepts "inf" and "nan", which the last two tests turn away.
  if (ec != std::errc() || end != value.data() + value.size() || !(number > 0) || !std::isfinite(number))
    return std::nullopt;
  return number;
}

// The width and height of a view box "min-x min-y width height" (spaces and/or commas between).
std::optional<std::pair<float, float>> viewBoxSize(std::string_view value) {
  float numbers[4];
  const char* p = value.data();
  const char* end = p + value.size();
  // "0,0 24 48" gives 24 and 48. With fewer than four numbers from_chars runs out of text and
  // reports an error.
  for (float& n : numbers) {
    while (p < end && (isSpace(*p) || *p == ',')) ++p;
    const auto [next, ec] = std::from_chars(p, end, n);
    if (ec != std::errc() || !std::isfinite(n)) return std::nullopt;
    p = next;
  }
  while (p < end && (isSpace(*p) || *p == ',')) ++p;
  if (p != end || !(numbers[2] > 0) || !(numbers[3] > 0)) return std::nullopt;
  return std::pair{numbers[2], numbers[3]};
}

// Width and height as the decoder takes them: each given one, else the view box's.
std::optional<std::pair<float, float>> sizeOf(const RootTag& tag) {
  const auto width = tag.get("width"), height = tag.get("height");
  // The box is looked at only when a dimension is missing. Width 50 with the box "0 0 24 48" gives
  // 50 × 48: the missing height is taken as it is, not scaled to the width.
  const auto box = width && height ? std::nullopt : tag.get("viewBox");
  const auto boxSize = box ? viewBoxSize(*box) : std::nullopt;
  const auto w = width ? pixels(*width) : boxSize ? std::optional(boxSize->first) : std::nullopt;
  const auto h = height ? pixels(*height) : boxSize ? std::optional(boxSize->second) : std::nullopt;
  if (!w || !h) return std::nullopt;  // a unit or percentage not read here, or no size at all
  return std::pair{*w, *h};
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

}  // namespace

std::optional<PictureSize> svgSize(std::string_view text) {
  const auto tag = rootTag(text);
  const auto size = tag ? sizeOf(*tag) : std::nullopt;
  // Checked before the casts, since converting a float beyond int's range is undefined.
  if (!size || size->first >= 1 << 30 || size->second >= 1 << 30) return std::nullopt;
  // Fractions are cut off: 24.9 becomes 24, and 0.5 becomes 0, which is then refused.
  const PictureSize result{static_cast<int>(size->first), static_cast<int>(size->second)};
  if (result.width <= 0 || result.height <= 0) return std::nullopt;
  return result;
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
  constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
  // The signature takes 8 bytes, the first chunk's length and name 4 each, then width at 16 and
  // height at 20: 24 bytes in all.
  if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t w = bigEndian(bytes, 16), h = bigEndian(bytes, 20);
  if (w == 0 || h == 0 || w > 1u << 30 || h > 1u << 30) return std::nullopt;
  return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

// Copies the text around the root tag unchanged and writes the tag anew between the two parts.
std::optional<std::string> svgAtSize(std::string_view text, int width, int height) {
  const auto tag = rootTag(text);
  if (!tag || width <= 0 || height <= 0) return std::nullopt;
  const auto size = sizeOf(*tag);
  if (!size) return std::nullopt;
  std::string out(text.substr(0, tag->begin));
  out += "<svg";
  for (const Attribute& a : tag->attributes) {
    // These are written anew below; keeping the old ones would repeat an attribute, which XML
    // forbids.
    if (a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio") continue;
    // A value cannot contain the quote it was read with, so one containing '"' came in single
    // quotes and holds none of those.
    const char quote = a.value.find('"') == std::string_view::npos ? '"' : '\'';
    out.append(" ").append(a.name).append(1, '=').append(1, quote).append(a.value).append(1, quote);
  }
  // Without a view box a new width and height would change the drawing area but not scale its
  // contents. An old size of 24 × 48 becomes "0 0 24 48".
  if (!tag->get("viewBox")) {
    auto number = [](float v) {
      char buffer[32];
      const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
      return std::string(buffer, ec == std::errc() ? end : buffer);
    };
    out += " viewBox=\"0 0 " + number(size->first) + " " + number(size->second) + "\"";
  }
  out +=
      " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" preserveAspectRatio=\"none\"";
  out += tag->selfClosing ? "/>" : ">";
  out += text.substr(tag->end);
  return out;
}

}  // namespace engine
