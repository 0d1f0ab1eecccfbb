/*
 * Checks how a label picks its font size, cuts a line that is too wide and evens out wrapped
 * lines. Most tests draw through a renderer that measures with a simple monospaced rule and writes
 * its calls down, so expected sizes and widths can be worked out by hand; one uses the real font.
 * A test sets up a label, draws it, then reads the drawn line, the text's own answers and the
 * number of measurements. The journal and the counter live in the fixture and are reset between
 * steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/render_system.h"
#include "ui_fixture.h"
#include "ui_recording_renderer.h"

using engine::GameObject;
using engine::RectTransform;
using engine::RenderMode;
using engine::Text;
using engine::UiSystem;
using engine::Vec2;

namespace {

// A monospaced font: every code point half the size wide, lines the size high, lines broken at
// spaces to the box width.
Vec2 monospaced(std::string_view text, float boxWidth, float size, bool wrap) {
  const float ch = size / 2;
  // A negative width means that no word has been placed yet. The first word is taken without a
  // wrap check, so a word wider than the box stays on its line and the returned width exceeds the
  // box.
  float line = -1, widest = 0;
  int lines = 1;
  std::size_t start = 0;
  // With <=, an empty text still gives one empty word, and so the height of one line: {0, size}.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "ещё" counts 3 and not
    // 6.
    const float w =
        ch * static_cast<float>(std::count_if(word.begin(), word.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (line < 0) {
      line = w;
    } else if (wrap && line + ch + w > boxWidth) {
      widest = std::max(widest, line);
      ++lines;
      line = w;
    } else {
      line += ch + w;
    }
    start = end + 1;
  }
  return {std::max(widest, line), static_cast<float>(lines) * size};
}

class MeasuringRenderer : public RecordingRenderer {
 public:
  int measures = 0;
  Vec2 measureText(std::span<const engine::TextRun> runs, float boxWidth, const engine::TextStyle& style) override {
    ++measures;
    // The runs are joined before measuring, so a word split by a colour change still counts as one
    // word.
    std::string all;
    for (const auto& run : runs) all += run.text;
    return monospaced(all, boxWidth, style.size, style.wrap);
  }
};

class TextFit : public UiFixture {
 protected:
  MeasuringRenderer r;

  Text& label(Vec2 size) {
    GameObject& o = canvas.addChild("Label");
    RectTransform::of(o).place({.anchor = {0, 0}, .size = size, .pivot = {0, 0}});
    auto& text = o.addComponent<Text>();
    text.bestFit = true;
    return text;
  }
  // The size the last text was drawn at.
  float drawnSize() {
    r.calls.clear();
    UiSystem::of(t.engine()).draw(r, RenderMode::ScreenSpace);
    // In "text (0,0 200x100) 28 [..." the size starts two places after the first closing bracket,
    // and stof stops at the next space. Without a text line the result is -1.
    for (const auto& call : r.calls)
      if (call.rfind("text ", 0) == 0) return std::stof(call.substr(call.find(')') + 2));
    return -1;
  }
  // Uses the same rule as the renderer, so a test can check that the chosen size fits and the next
  // whole one does not.
  static bool fits(const Text& text, Vec2 box, float size) {
    const Vec2 m = monospaced(text.plainText(), box.x, size, text.wrap);
    return m.x <= box.x && m.y <= box.y;
  }
};

TEST_F(TextFit, TheLargestWholeSizeThatFitsWithinTheLimits) {
  struct Case {
    const char* name;
    std::string text;
    Vec2 box;
    float max, min;
    bool wrap;
    float expected;
  };
  // Three times this text in 200x100 at size 20: 4 words take 19 places of 10, so 24 words make 6
  // lines, 120 high. That is too high, so the minimum stands although the text overflows.
  const std::string eight = "aaaa bbbb cccc dddd eeee ffff gggg hhhh";
  const std::vector<Case> cases{
      {"short text keeps the maximum", "Hi", {200, 100}, 32, 10, true, 32},
      // 3 words a line in 200 up to 28 (3 lines of 28); at 29 only 2 a line, 4 lines of 29.
      {"long text shrinks", eight, {200, 100}, 32, 10, true, 28},
      {"never below the minimum", eight + " " + eight + " " + eight, {200, 100}, 32, 20, true, 20},
      {"a line without wrapping shrinks to the width",
       "<color=red>0123456789</color>0123456789",
       {200, 100},
       32,
       10,
       false,
       20},
      {"a fractional maximum that fits is kept", "Hi", {200, 100}, 30.5f, 10, true, 30.5f},
      {"a fractional maximum that does not fit", eight, {200, 100}, 29.5f, 10, true, 28},
      // At 36 two lines ("Сыграть ещё" is 11 letters of 18); at 37 three.
      {"Cyrillic counts letters", "Сыграть ещё одну партию", {200, 100}, 40, 10, true, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One label at a time, as drawnSize reads the first text line it finds.
    for (GameObject* o : canvas.children()) t->destroyImmediate(*o);
    Text& text = label(c.box);
    text.setText(c.text);
    text.fontSize = c.max;
    text.minFontSize = c.min;
    text.wrap = c.wrap;
    EXPECT_EQ(drawnSize(), c.expected);
    EXPECT_EQ(text.resolvedFontSize(), c.expected);
    // At the minimum the text may overflow, so fitting is checked above it. Below the maximum the
    // next whole size must fail: 29 when 28 was chosen under a limit of 29.5.
    if (c.expected > c.min) EXPECT_TRUE(fits(text, c.box, c.expected));
    if (c.expected < c.max) EXPECT_FALSE(fits(text, c.box, std::floor(c.expected) + 1));
  }
}

TEST_F(TextFit, MeasuresOnlyAfterAChange) {
  Text& text = label({200, 100});
  text.setText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
  EXPECT_EQ(drawnSize(), 28);
  EXPECT_GT(r.measures, 0);
  struct Step {
    const char* name;
    std::function<void()> change;
    bool remeasures;
    float size;
  };
  GameObject& o = text.gameObject();
  // The steps build on each other, so their order counts. Half scale draws 28 as 14 without
  // measuring, as the fit is kept in unscaled units. In the 50x50 box "aaaa" would fit at 20, but
  // with rich text off the tags count too: 11 places at size 15 are 82.5 wide, so the minimum
  // stands.
  const std::vector<Step> steps{
      {"nothing", [] {}, false, 28},
      {"the same text", [&] { text.setText("aaaa bbbb cccc dddd eeee ffff gggg hhhh"); }, false, 28},
      {"a scale animation",
       [&] {
         o.transform().setLocalScale({0.5f, 0.5f, 1});
       },
       false, 14},
      {"unscaled again",
       [&] {
         o.transform().setLocalScale({1, 1, 1});
       },
       false, 28},
      {"a shorter text", [&] { text.setText("aaaa bbbb"); }, true, 32},
      {"a longer text", [&] { text.setText("aaaa bbbb cccc dddd eeee ffff gggg hhhh"); }, true, 28},
      {"a wider box",
       [&] {
         RectTransform::of(o).sizeDelta = {400, 100};
       },
       true, 32},
      {"a smaller maximum", [&] { text.fontSize = 20; }, true, 20},
      {"a narrow box and a minimum",
       [&] {
         RectTransform::of(o).sizeDelta = {50, 50}, text.minFontSize = 15;
       },
       true, 15},
      {"rich text off", [&] { text.setText("<b>aaaa</b>"), text.setRichText(false); }, true, 15},
      {"best fit off", [&] { text.bestFit = false; }, false, 20},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // Reset before the change, so measuring done by the change itself counts along with that of
    // the two draws.
    r.measures = 0;
    s.change();
    EXPECT_EQ(drawnSize(), s.size);
    EXPECT_EQ(drawnSize(), s.size);
    EXPECT_EQ(r.measures > 0, s.remeasures);
  }
}

// The same with the real renderer and font, offscreen: half the reference resolution, so half a
// pixel per canvas unit.
TEST(TextFitRendered, ShrinksRussianTextToItsBox) {
  engine::TestEngineOptions options;
  options.screen = {1000, 540};
  options.offscreen = true;
  engine::TestEngine t(options);
  GameObject& canvas = t.create("Canvas");
  canvas.addComponent<engine::Canvas>();
  GameObject& o = canvas.addChild("Label");
  RectTransform::of(o).place({.size = {400, 120}});
  auto& text = o.addComponent<Text>();
  text.bestFit = true;
  text.fontSize = 60;
  text.minFontSize = 14;
  engine::Renderer* renderer = engine::RenderSystem::of(t.engine()).renderer();
  ASSERT_NE(renderer, nullptr);

  // Takes a size in canvas units and measures at half of it, in pixels: the 400x120 box is 200x60
  // there. It reads the label's text when called, so the text must be set first.
  const auto heightAt = [&](float size) {
    const engine::TextRun run{text.text(), engine::Color::white()};
    engine::TextStyle style;
    style.size = size / 2;
    return renderer->measureText({&run, 1}, 200, style).y;
  };
  const std::string invite = "Пригласите друга в команду, чтобы играть вместе каждый день";
  text.setText(invite);
  t.frames(1);
  const float fitted = text.resolvedFontSize();
  EXPECT_LT(fitted, 60);
  EXPECT_GT(fitted, 14);
  EXPECT_EQ(fitted, std::floor(fitted));
  // Half a pixel of slack for rounding over the 60 pixels of the box.
  EXPECT_LE(heightAt(fitted), 60.5f);
  EXPECT_GT(heightAt(fitted + 1), 60.5f);

  text.setText("Да");
  t.frames(1);
  EXPECT_EQ(text.resolvedFontSize(), 60);
  std::string longer = invite;
  for (int i = 0; i < 9; ++i) longer += " " + invite;
  text.setText(longer);
  t.frames(1);
  EXPECT_EQ(text.resolvedFontSize(), 14);
  EXPECT_GT(heightAt(14), 60.5f);  // drawn at the minimum and clipped
  text.setText(invite);
  t.frames(1);
  EXPECT_EQ(text.resolvedFontSize(), fitted);
  EXPECT_TRUE(t.errors().empty());
}

// A one-line text too wide for its box ends in "…" after the last code point that leaves room for it
// (monospaced: at size 20 a code point is 10 wide), also after best fit shrank it to its minimum, and
// is measured again only when it changes.
TEST_F(TextFit, ALineTooWideEndsInAnEllipsis) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    bool bestFit;
    std::string shown, drawn;
  };
  // A width of 100 holds 10 code points, so 9 letters stay and the mark takes the tenth place; 150
  // holds 14 and the mark. The "|" in drawn is where a run's text ends, so the mark is not part of
  // the cut run.
  const std::vector<Case> cases{
      {"a line that fits is kept", "Ivan", 100, false, "Ivan", " [Ivan|"},
      {"a line that fits exactly is kept", "0123456789", 100, false, "0123456789", " [0123456789|"},
      {"a long line keeps what fits with the mark", "A_very_long_nickname", 100, false, "A_very_lo…", " [A_very_lo|"},
      {"Cyrillic is cut at a letter, not a byte", "Константинопольский", 100, false, "Константи…", " [Константи|"},
      {"best fit shrinks to the minimum first", "A_very_long_nickname", 150, true, "A_very_long_ni…",
       " [A_very_long_ni|"},
      {"tagged runs are cut across", "<color=red>abcdef</color>ghijklmn", 100, false, "abcdefghi…", "ghi|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (GameObject* o : canvas.children()) t->destroyImmediate(*o);
    Text& text = label({c.width, 40});
    text.fontSize = 20;
    text.minFontSize = 20;
    text.bestFit = c.bestFit;
    if (c.bestFit) text.fontSize = 30;
    text.wrap = false;
    text.ellipsis = true;
    text.setText(c.text);
    EXPECT_EQ(drawnSize(), 20);
    EXPECT_EQ(text.shownText(), c.shown);
    // Refers into the journal, which the next drawnSize clears, so it must not be read after that.
    const std::string& call = r.calls.back().rfind("text ", 0) == 0 ? r.calls.back() : r.calls.front();
    EXPECT_NE(call.find(c.drawn), std::string::npos) << call;
    r.measures = 0;
    drawnSize();
    EXPECT_EQ(r.measures, 0);
  }
}

// Balanced lines: the text is drawn in the narrowest part of its box that takes no more lines, placed
// by its alignment (monospaced: at size 20 a code point is 10 wide; 200 wide holds 20 of them).
TEST_F(TextFit, BalancedLinesLeaveNoWordAlone) {
  struct Case {
    const char* name;
    std::string text;
    engine::HAlign align;
    std::string rect;
  };
  // The narrowed width is 140, the 14 places of "aaaa bbbb cccc". That leaves 60 of the box: 30 on
  // the left when centred, 60 when right-aligned, 0 when left-aligned.
  const std::vector<Case> cases{
      {"one line keeps the box", "aaaa bbbb", engine::HAlign::Center, "(0,"},
      // Whole width: "aaaa bbbb cccc dddd" and "eeee"; at 140 "aaaa bbbb cccc" and "dddd eeee".
      {"two lines are evened out, centred", "aaaa bbbb cccc dddd eeee", engine::HAlign::Center, "(30,"},
      {"right-aligned to the right edge", "aaaa bbbb cccc dddd eeee", engine::HAlign::Right, "(60,"},
      {"left-aligned to the left edge", "aaaa bbbb cccc dddd eeee", engine::HAlign::Left, "(0,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (GameObject* o : canvas.children()) t->destroyImmediate(*o);
    Text& text = label({200, 100});
    text.fontSize = 20;
    text.hAlign = c.align;
    text.balanced = true;
    text.setText(c.text);
    drawnSize();
    ASSERT_FALSE(r.calls.empty());
    const std::string& call = r.calls.back();
    // "aaaa bbbb" is 9 long, fits on one line and keeps the full box; the other texts are 24 long
    // and are narrowed.
    const std::string width = c.text.size() > 10 ? " 140x" : " 200x";
    EXPECT_NE(call.find(width), std::string::npos) << call;
    EXPECT_NE(call.find("text " + c.rect), std::string::npos) << call;
    r.measures = 0;
    drawnSize();
    EXPECT_EQ(r.measures, 0);
  }
}

}  // namespace
