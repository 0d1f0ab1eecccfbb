/*
 * Pins down which texts count as a hex colour and what they turn into. A table runs through
 * parseHexColor, with an empty optional for a refusal; a second test holds parseColor to the same
 * answers for plain hex forms and then checks the quotes and names that it alone accepts.
 */
#include "engine/color.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/rich_text.h"

namespace {

using engine::Color;

struct ColorCase {
  const char* text;
  std::optional<Color> color;  // nothing: refused
};

// Scales a channel from 0-255 to 0-1: 0x12 is 18/255, about 0.071.
constexpr float byte(int value) { return static_cast<float>(value) / 255.0f; }

TEST(HexColor, AcceptedAndRefusedForms) {
  // Six digits leave alpha at 1 and eight carry their own. Five, seven or nine digits are refused,
  // as are signs, spaces and a 0x prefix.
  const ColorCase cases[] = {
      {"#FF0000", Color{1, 0, 0, 1}},
      {"#00ff00", Color{0, 1, 0, 1}},
      {"#0000Ff", Color{0, 0, 1, 1}},
      {"#12345678", Color{byte(0x12), byte(0x34), byte(0x56), byte(0x78)}},
      {"#FFFFFF00", Color{1, 1, 1, 0}},
      {"#aBcDeF", Color{byte(0xAB), byte(0xCD), byte(0xEF), 1}},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"FF0000", std::nullopt},
      {"#FF000", std::nullopt},
      {"#FF00000", std::nullopt},
      {"#FF0000FFF", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#FF00 0", std::nullopt},
      {"#-F0000", std::nullopt},
      {"#0x1234", std::nullopt},
      {" #FF0000", std::nullopt},
      {"#FF0000 ", std::nullopt},
      {"\"#FF0000\"", std::nullopt},
      {"red", std::nullopt},
      {"##FF0000", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(engine::parseHexColor(c.text), c.color);
  }
}

// Rich-text tags read the written forms through the same reader, and add quotes and names.
TEST(HexColor, RichTextColoursAddQuotesAndNamesOnly) {
  // Malformed texts are included, so both readers must also refuse alike.
  for (const char* text : {"#FF0000", "#12345678", "#GG0000", "#FF000", "", "#"})
    EXPECT_EQ(engine::parseColor(text), engine::parseHexColor(text)) << text;
  EXPECT_EQ(engine::parseColor("\"#12345678\""), engine::parseHexColor("#12345678"));
  EXPECT_EQ(engine::parseColor("'#FF0000'"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(engine::parseColor("RED"), (Color{1, 0, 0, 1}));
}

}  // namespace
