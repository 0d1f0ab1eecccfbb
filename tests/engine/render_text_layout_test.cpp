// Text layout without a font: every code point is 10 pixels wide.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"

using engine::Color;
using engine::HAlign;
using engine::RectF;
using engine::TextLayout;
using engine::TextRun;
using engine::VAlign;

namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color yellow{1, 0.8f, 0.2f, 1};
constexpr Color white = Color::white();

// Adds 10 for each byte whose top two bits are not 10, because in UTF-8 only the first byte of a
// code point passes that test. "мир" is six bytes but measures 30, so a box width divided by 10
// gives the letters that fit.
const auto tenPerCodePoint = [](std::string_view text) {
  int w = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) w += 10;
  return w;
};

// Joins the pieces of each line back into one string. On the way it checks that the line's width
// equals both the sum of its piece widths and the measure of the joined text, so a space dropped
// from the text but still counted in the width fails here.
std::vector<std::string> lineTexts(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const auto& line : layout.lines()) {
    std::string text;
    int width = 0;
    for (const auto& piece : layout.pieces(line)) {
      text += piece.text;
      width += piece.width;
    }
    EXPECT_EQ(line.width, width) << text;
    EXPECT_EQ(line.width, tenPerCodePoint(text)) << text;
    out.push_back(text);
  }
  return out;
}

struct WrapCase {
  const char* name;
  const char* text;
  float boxWidth;
  bool wrap;
  std::vector<std::string> lines;
  friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, GivesTheLines) {
  const WrapCase& c = GetParam();
  // The whole text is one run, so run boundaries play no part in these cases and only the wrapping
  // rules decide the lines.
  const TextRun run{c.text, white};
  TextLayout layout;
  layout.layout({&run, 1}, c.boxWidth, c.wrap, tenPerCodePoint);
  EXPECT_EQ(lineTexts(layout), c.lines);
}

// A width equal to the box still fits: "a b" is 30 in a box of 30, and adding " c" would make 50.
// A word wider than the box is cut where the next letter overflows: at 35, "abc" takes 30 and "d"
// would make 40. "Привет" is 60 in a box of 50, so it leaves "т", and "т мир" then fills 50
// exactly. Even a box of 5 gets one letter per line. Empty text gives one empty line, and two
// newlines give three.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    ::testing::Values(WrapCase{"Empty", "", 100, true, {""}},
                      WrapCase{"FitsOnOneLine", "hello world", 1000, true, {"hello world"}},
                      WrapCase{"BreaksAtTheSpace", "hello world", 60, true, {"hello", "world"}},
                      WrapCase{"FillsTheBoxExactly", "a b c", 30, true, {"a b", "c"}},
                      WrapCase{"DropsSpacesAroundAWrap", "hello   world  ", 60, true, {"hello", "world"}},
                      WrapCase{"NoWrapKeepsOneLine", "hello world", 60, false, {"hello world"}},
                      WrapCase{"NoWrapKeepsALongWord", "abcdefghij", 35, false, {"abcdefghij"}},
                      WrapCase{"NewLines", "one\ntwo", 1000, true, {"one", "two"}},
                      WrapCase{"NewLineKeepsTheNextLinesLeadingSpaces", "one  \n two", 1000, true, {"one", " two"}},
                      WrapCase{"OnlyNewLines", "\n\n", 1000, true, {"", "", ""}},
                      WrapCase{"NewLineEvenWithoutWrap", "a b\nc", 10, false, {"a b", "c"}},
                      WrapCase{"LongWordBreaksInside", "abcdefghij", 35, true, {"abc", "def", "ghi", "j"}},
                      WrapCase{"LongWordAfterAShortOne", "ab abcdefgh", 40, true, {"ab", "abcd", "efgh"}},
                      WrapCase{"BoxNarrowerThanOneLetter", "abc", 5, true, {"a", "b", "c"}},
                      WrapCase{"Cyrillic", "Привет мир", 60, true, {"Привет", "мир"}},
                      WrapCase{"CyrillicWordBreaksBetweenLetters", "Привет мир", 50, true, {"Приве", "т мир"}},
                      WrapCase{"ThreeByteLetters", "日本語テキスト", 25, true, {"日本", "語テ", "キス", "ト"}},
                      WrapCase{"FourByteLetters", "😀😀😀", 15, true, {"😀", "😀", "😀"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds its own copy of the text, so expected and actual pieces compare by value through the
// defaulted equality. The printed form leaves out the colour's alpha, although the comparison
// includes it.
struct Piece {
  std::string text;
  Color color;
  int width;
  friend bool operator==(const Piece&, const Piece&) = default;
  friend void PrintTo(const Piece& p, std::ostream* os) {
    *os << '"' << p.text << "\" (" << p.color.r << ',' << p.color.g << ',' << p.color.b << ") " << p.width;
  }
};

TEST(TextLayoutRuns, KeepTheirColoursAcrossWrapsAndJoinWhereTheyMeet) {
  const std::string text = "Игрок 1 player name and more";
  const std::string_view all(text);
  // The offsets count bytes, not letters: "Игрок" takes 10, and " 1 " brings it to 13; "player
  // name" adds 11, which gives 24.
  const TextRun runs[] = {{all.substr(0, 13), red}, {all.substr(13, 11), yellow}, {all.substr(24), white}};
  // ASSERT ends the test here if the offsets cut the text elsewhere, since the expectations below
  // would then mean nothing.
  ASSERT_EQ(runs[0].text, "Игрок 1 ");
  ASSERT_EQ(runs[1].text, "player name");
  TextLayout layout;
  layout.layout(runs, 100, true, tenPerCodePoint);
  std::vector<std::vector<Piece>> lines;
  for (const auto& line : layout.lines()) {
    lines.emplace_back();
    for (const auto& piece : layout.pieces(line))
      lines.back().push_back({std::string(piece.text), piece.color, piece.width});
  }
  // "Игрок 1 player" would be 140 and "player name" 110, both over 100, so each breaks at its
  // space, which belongs to neither line. "name and" is 80 and stays together, with the space kept
  // at the front of the white piece.
  const std::vector<std::vector<Piece>> expected = {
      {{"Игрок 1", red, 70}},
      {{"player", yellow, 60}},
      {{"name", yellow, 40}, {" and", white, 40}},
      {{"more", white, 40}},
  };
  EXPECT_EQ(lines, expected);
  // The widest line is 80, and four lines of height 24 make 96.
  EXPECT_EQ(layout.size(24), (engine::Vec2{80, 4 * 24}));
}

TEST(TextLayoutRuns, SameColourRunsFromDifferentTextsStaySeparatePieces) {
  const std::string a = "ab", b = "cd";
  const TextRun runs[] = {{a, red}, {b, red}};
  TextLayout layout;
  layout.layout(runs, 1000, true, tenPerCodePoint);
  ASSERT_EQ(layout.lines().size(), 1u);
  const auto pieces = layout.pieces(layout.lines()[0]);
  // Checked with ASSERT because the lines below index both pieces.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].text, "ab");
  EXPECT_EQ(pieces[1].text, "cd");
  EXPECT_EQ(layout.lines()[0].width, 40);
}

// For content 40 wide and 20 tall, centring gives 10 + (100 - 40) / 2 = 40 and 5 + (50 - 20) / 2 =
// 20. The far edges give 10 + 100 - 40 = 70 and 5 + 50 - 20 = 35.
TEST(TextLayoutAlignment, PlacesLinesAndBlocksInTheBox) {
  const RectF box{10, 5, 100, 50};
  const struct {
    HAlign h;
    VAlign v;
    float left, top;
  } cases[] = {{HAlign::Left, VAlign::Top, 10, 5},
               {HAlign::Center, VAlign::Middle, 40, 20},
               {HAlign::Right, VAlign::Bottom, 70, 35}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(TextLayout::left(c.h, box, 40), c.left);
    EXPECT_FLOAT_EQ(TextLayout::top(c.v, box, 20), c.top);
  }
  // Text wider or taller than the box overhangs it on both sides when centred.
  EXPECT_FLOAT_EQ(TextLayout::left(HAlign::Center, box, 140), -10);
  // The spare room may go negative: 5 + (50 - 70) / 2 = -5.
  EXPECT_FLOAT_EQ(TextLayout::top(VAlign::Middle, box, 70), -5);
}

}  // namespace
