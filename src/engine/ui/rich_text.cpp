/*
 * Turns tagged text into coloured runs in one pass from left to right. parseRichText keeps a stack
 * of open colours and the start of the text not yet emitted. At each accepted tag it hands the
 * pending text to append, which joins it to the last run if the colours match. A rejected tag is
 * simply not cut out, so it stays in the pending text.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// The casts matter because std::tolower is undefined for negative char values, which bytes above
// 127 can be.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix);
}

// 0xFFA500 becomes red 1, green 165/255 (about 0.647) and blue 0, with full alpha.
constexpr Color rgb(int hex) {
  return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1};
}

constexpr std::array<std::pair<std::string_view, Color>, 24> namedColors{{
    {"aqua", rgb(0x00FFFF)},    {"black", rgb(0x000000)},    {"blue", rgb(0x0000FF)},      {"brown", rgb(0xA52A2A)},
    {"cyan", rgb(0x00FFFF)},    {"darkblue", rgb(0x0000A0)}, {"fuchsia", rgb(0xFF00FF)},   {"green", rgb(0x008000)},
    {"grey", rgb(0x808080)},    {"gray", rgb(0x808080)},     {"lightblue", rgb(0xADD8E6)}, {"lime", rgb(0x00FF00)},
    {"magenta", rgb(0xFF00FF)}, {"maroon", rgb(0x800000)},   {"navy", rgb(0x000080)},      {"olive", rgb(0x808000)},
    {"orange", rgb(0xFFA500)},  {"purple", rgb(0x800080)},   {"red", rgb(0xFF0000)},       {"silver", rgb(0xC0C0C0)},
    {"teal", rgb(0x008080)},    {"white", rgb(0xFFFFFF)},    {"yellow", rgb(0xFFFF00)},    {"pink", rgb(0xFFC0CB)},
}};

std::string_view unquoted(std::string_view v) {
  // The size check keeps a single quote character from serving as both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Tags that are recognised but drawn without their styling.
bool isStyleTag(std::string_view tag) {
  for (std::string_view name : {"b", "/b", "i", "/i", "/size"})
    if (equalsNoCase(tag, name)) return true;
  // A bare "size=" has 5 characters and stays text; a value after it is not checked, so "size=abc"
  // is taken out too.
  return startsWithNoCase(tag, "size=") && tag.size() > 5;
}

void append(std::vector<RichTextRun>& runs, std::string_view text, const std::optional<Color>& color) {
  if (text.empty()) return;
  // No colour and an explicit colour compare as different, even if the widget would draw them
  // alike.
  if (!runs.empty() && runs.back().color == color) runs.back().text.append(text);
  else runs.push_back({std::string(text), color});
}

}  // namespace

std::optional<Color> parseColor(std::string_view value) {
  value = unquoted(value);
  // A value starting with "#" is settled by parseHexColor alone and is not looked up as a name.
  if (!value.empty() && value.front() == '#') return parseHexColor(value);
  for (const auto& [name, color] : namedColors)
    if (equalsNoCase(value, name)) return color;
  return std::nullopt;
}

std::vector<RichTextRun> parseRichText(std::string_view text) {
  std::vector<RichTextRun> runs;
  std::vector<Color> open;
  auto current = [&]() -> std::optional<Color> {
    if (open.empty()) return std::nullopt;
    return open.back();
  };
  std::size_t literalStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::size_t close = text.find('>', i + 1);
    const std::size_t nextOpen = text.find('<', i + 1);
    // In "a < b <i>" another "<" comes before the ">", so the first one is text and the second
    // starts the tag.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      ++i;  // a "<" that starts no tag is text
      continue;
    }
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    bool taken = true;
    std::optional<Color> opened;
    if (startsWithNoCase(tag, "color=")) {
      opened = parseColor(tag.substr(6));
      // With an unknown colour the tag stays text and nothing is pushed, so in
      // "<color=nope>x</color>" the closing tag stays text too.
      taken = opened.has_value();
    } else if (equalsNoCase(tag, "/color")) {
      taken = !open.empty();
    } else {
      taken = isStyleTag(tag);
    }
    if (!taken) {
      ++i;
      continue;
    }
    // The pending text is emitted before the stack changes, because it still belongs to the colour
    // in force before this tag.
    append(runs, text.substr(literalStart, i - literalStart), current());
    if (opened) open.push_back(*opened);
    else if (equalsNoCase(tag, "/color")) open.pop_back();
    i = literalStart = close + 1;
  }
  append(runs, text.substr(literalStart), current());
  return runs;
}

std::string plainText(const std::vector<RichTextRun>& runs) {
  std::string out;
  for (const auto& run : runs) out += run.text;
  return out;
}

}  // namespace engine
