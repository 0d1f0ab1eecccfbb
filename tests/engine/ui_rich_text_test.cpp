/*
 * Checks how marked-up text is split into coloured runs, how colour names and hex codes are read,
 * and how runs join back into plain text. A table of named cases feeds one parameterised test that
 * compares run by run, and two plain tests cover the rest. A run without a colour holds nullopt,
 * which is not the same as a run coloured white.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"

using engine::Color;
using engine::parseColor;
using engine::parseRichText;
using engine::RichTextRun;

namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};
// The bytes F0 E6 8C of the SystemLine case, scaled from 0..255 to 0..1.
constexpr Color khaki{0xF0 / 255.0f, 0xE6 / 255.0f, 0x8C / 255.0f, 1};

struct ParseCase {
  const char* name;
  const char* text;
  std::vector<RichTextRun> runs;
  // GoogleTest finds this friend by argument lookup and prints the case's name when a test fails,
  // in place of the raw bytes of the struct.
  friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesTheRuns) {
  const auto runs = parseRichText(GetParam().text);
  // ASSERT stops the test when the counts differ, as the loop indexes both lists with the same i.
  ASSERT_EQ(runs.size(), GetParam().runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, GetParam().runs[i].text) << "run " << i;
    EXPECT_EQ(runs[i].color.has_value(), GetParam().runs[i].color.has_value()) << "run " << i;
    // Reading an empty optional would be undefined, so the channels are compared when both sides
    // have a colour; the line above has already reported a mismatch.
    if (runs[i].color && GetParam().runs[i].color) {
      // The tolerance covers float rounding but not a wrong byte: one step of a channel is 1/255,
      // about 0.0039.
      EXPECT_NEAR(runs[i].color->r, GetParam().runs[i].color->r, 1e-4) << "run " << i;
      EXPECT_NEAR(runs[i].color->g, GetParam().runs[i].color->g, 1e-4) << "run " << i;
      EXPECT_NEAR(runs[i].color->b, GetParam().runs[i].color->b, 1e-4) << "run " << i;
      EXPECT_NEAR(runs[i].color->a, GetParam().runs[i].color->a, 1e-4) << "run " << i;
    }
  }
}

// In Nested a closing tag goes back to the colour around it, so d is red again and e has none. A
// tag that can't be read stays in the text as typed, while b, i and size tags vanish without
// splitting the run. Neighbours of equal colour join even when one is written as a name and the
// other as hex, and empty runs are left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "hello", {{"hello", std::nullopt}}}, ParseCase{"Empty", "", {}},
        ParseCase{"ChatLine", "<color=#FF0000>nick: </color>hi", {{"nick: ", red}, {"hi", std::nullopt}}},
        ParseCase{"SystemLine", "<color=#F0E68C>server down</color>", {{"server down", khaki}}},
        ParseCase{"Named", "<color=blue>b</color>", {{"b", blue}}},
        ParseCase{"NameAnyCaseQuoted", "<COLOR=\"Red\">x</Color>", {{"x", red}}},
        ParseCase{"WithAlpha", "<color=#0000FF80>x</color>", {{"x", Color{0, 0, 1, 128 / 255.0f}}}},
        ParseCase{"Nested",
                  "a<color=red>b<color=blue>c</color>d</color>e",
                  {{"a", std::nullopt}, {"b", red}, {"c", blue}, {"d", red}, {"e", std::nullopt}}},
        ParseCase{"NeverClosed", "<color=red>open to the end", {{"open to the end", red}}},
        ParseCase{"StrayClose", "a</color>b", {{"a</color>b", std::nullopt}}},
        ParseCase{"UnknownTagKept", "<foo>bar</foo>", {{"<foo>bar</foo>", std::nullopt}}},
        ParseCase{"StyleTagsTakenOut", "<b>bold</b> <i>it</i> <size=40>big</size>", {{"bold it big", std::nullopt}}},
        ParseCase{"LessThan", "a<b", {{"a<b", std::nullopt}}},
        ParseCase{"LoneAngles", "1 < 2 > 0", {{"1 < 2 > 0", std::nullopt}}},
        ParseCase{"LessThanBeforeTag", "x<<color=red>y</color>", {{"x<", std::nullopt}, {"y", red}}},
        ParseCase{"EmptyColour", "<color=>x</color>", {{"<color=>x</color>", std::nullopt}}},
        ParseCase{"ShortHex", "<color=#12>x", {{"<color=#12>x", std::nullopt}}},
        ParseCase{"BadHexDigit", "<color=#GG0000>x", {{"<color=#GG0000>x", std::nullopt}}},
        ParseCase{"UnknownName", "<color=plaid>x", {{"<color=plaid>x", std::nullopt}}},
        ParseCase{"UnclosedTag", "<color=red", {{"<color=red", std::nullopt}}},
        ParseCase{"EmptyRunsDropped", "<color=red></color>x", {{"x", std::nullopt}}},
        ParseCase{"SameColourJoined", "<color=red>a</color><color=#FF0000>b</color>", {{"ab", red}}},
        ParseCase{"Utf8", "<color=red>Привет</color>, мир", {{"Привет", red}, {", мир", std::nullopt}}}));

// The input ends in two things that look like tags: "<b " meets another "<" before it is closed,
// and x is no known tag. Both stay, while the colour tags go.
TEST(RichText, PlainTextDropsOnlyTheTags) {
  EXPECT_EQ(engine::plainText(parseRichText("<color=#AAAAAA>bob: </color>a<b <x>")), "bob: a<b <x>");
}

TEST(RichText, ColourNames) {
  const std::vector<std::pair<const char*, Color>> names{{"red", {1, 0, 0, 1}},
                                                         {"white", {1, 1, 1, 1}},
                                                         {"black", {0, 0, 0, 1}},
                                                         {"yellow", {1, 1, 0, 1}},
                                                         {"cyan", {0, 1, 1, 1}},
                                                         {"magenta", {1, 0, 1, 1}},
                                                         {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
                                                         {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
                                                         {"orange", {1, 165 / 255.0f, 0, 1}},
                                                         {"green", {0, 128 / 255.0f, 0, 1}},
                                                         {"blue", {0, 0, 1, 1}}};
  for (const auto& [name, expected] : names) {
    const auto c = parseColor(name);
    ASSERT_TRUE(c) << name;
    EXPECT_EQ(*c, expected) << name;
  }
  // Hex codes of 0, 5, 7 and 9 digits and a name with a space inside give no colour.
  for (const char* bad : {"", "#", "#1234567", "#12345", "re d", "#FFFFFFFFF"}) EXPECT_FALSE(parseColor(bad)) << bad;
}

}  // namespace
