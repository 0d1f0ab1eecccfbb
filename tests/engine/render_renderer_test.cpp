// Pixel checks of the offscreen renderer: pictures, tint, clipping, text, PNG output.
#include <fstream>

#include "render_fixture.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, black = Color::black();

class RendererTest : public OffscreenWorld {
 protected:
  // Runs the checks after the first frame, where sprites are scaled (and turned and tinted) while
  // drawn, and after the third, where they are drawn from copies prepared once.
  template <class F>
  void bothWays(F check) {
    t->frames(1);
    {
      // Names the pass in a failure message. The block ends this trace before the second pass sets
      // its own.
      SCOPED_TRACE("scaled while drawn");
      check();
    }
    t->frames(2);
    SCOPED_TRACE("prepared once");
    check();
  }
};

TEST_F(RendererTest, SpriteFillsItsWorldSizeWithItsTint) {
  sprite("Red", {3, 0}, {2, 1}, {1, 0, 0, 1});  // pixels x 120..140, y 45..55
  bothWays([&] {
    EXPECT_PRED2(sameColor, at(130, 50), red);
    EXPECT_PRED2(sameColor, at(121, 46), red);
    EXPECT_PRED2(sameColor, at(139, 54), red);
    // The outside points stand 3 pixels off each edge, so how the edge itself is smoothed is not
    // tested.
    EXPECT_PRED2(sameColor, at(117, 50), black);
    EXPECT_PRED2(sameColor, at(143, 50), black);
    EXPECT_PRED2(sameColor, at(130, 42), black);
    EXPECT_PRED2(sameColor, at(130, 58), black);
  });
}

TEST_F(RendererTest, SpriteDrawSizeIgnoresThePicturesOwnSizeAndFollowsTheScale) {
  auto& s = sprite("Blue", {0, 0}, {1, 1}, Color::white(), "Test/blue");  // a 16 px PNG drawn 1 unit large
  s.transform().setLocalScale({4, 2, 1});                                 // → 40 × 20 pixels
  bothWays([&] {
    // 1 unit × scale 4 × 10 pixels is 40, so x runs 80..120; 1 × 2 × 10 is 20, so y runs 40..60.
    // The picture's own 16 pixels play no part.
    EXPECT_PRED2(sameColor, at(82, 50), blue);
    EXPECT_PRED2(sameColor, at(118, 42), blue);
    EXPECT_PRED2(sameColor, at(77, 50), black);
    EXPECT_PRED2(sameColor, at(100, 37), black);
  });
}

TEST_F(RendererTest, HalfTransparentTintBlendsWithWhatIsBelow) {
  sprite("Below", {0, 0}, {4, 4}, {0, 0, 1, 1});
  sprite("Above", {0, 0}, {2, 2}, {1, 0, 0, 0.5f});
  // Neither sprite sets a sorting order, so the one made later must lie on top: 0.5 red + 0.5
  // blue. The other way round, opaque blue would hide the red.
  bothWays([&] { EXPECT_PRED3(sameColorWithin, at(100, 50), (Color{0.5f, 0, 0.5f, 1}), 0.05f); });
}

TEST_F(RendererTest, TurnedSpriteCoversItsTurnedRectangle) {
  auto& s = sprite("Bar", {0, 0}, {6, 1}, red);  // 60 × 10 pixels, turned upright
  s.transform().setLocalEulerAngles({0, 0, 90});
  auto& tilted = sprite("Tilted", {6, 0}, {2, 2}, {0, 1, 0, 0.5f});  // a square on its corner, half seen
  tilted.transform().setLocalEulerAngles({0, 0, 45});
  auto& slope = sprite("Slope", {-6, 0}, {4, 0.6f}, blue);  // turned counter-clockwise: its right end rises
  slope.transform().setLocalEulerAngles({0, 0, 30});
  bothWays([&] {
    // Upright, the bar covers x 95..105 and y 20..80.
    EXPECT_PRED2(sameColor, at(100, 25), red);
    EXPECT_PRED2(sameColor, at(100, 75), red);
    EXPECT_PRED2(sameColor, at(125, 50), black);
    // Half the diagonal of a 20-pixel square is about 14.1, so the top corner is near y 36 and the
    // right one near x 174.
    EXPECT_PRED3(sameColorWithin, at(160, 37), (Color{0, 0.5f, 0, 1}), 0.05f);  // near the top corner
    EXPECT_PRED3(sameColorWithin, at(171, 50), (Color{0, 0.5f, 0, 1}), 0.05f);  // near the right corner
    // Lies in the unturned box (150..170 by 40..60) but outside the turned square: 8 + 8 = 16 from
    // the centre, over 14.1.
    EXPECT_PRED2(sameColor, at(168, 42), black);                                // beside the top corner
    // 15 pixels right of the centre (40, 50) the bar's middle line has risen by 15 × tan 30° ≈
    // 8.7, to y 41. Turned the wrong way it would pass near (55, 58), which must be black.
    EXPECT_PRED2(sameColor, at(55, 42), blue);
    EXPECT_PRED2(sameColor, at(25, 58), blue);
    EXPECT_PRED2(sameColor, at(55, 58), black);
  });
}

TEST_F(RendererTest, SpriteTurnedAboutTheVerticalAxisOrScaledNegativeShowsMirrored) {
  // Red on the left half of the picture, blue on the right; each sprite 40 × 20 pixels.
  auto& plain = sprite("Plain", {-6, 2.5f}, {4, 2}, Color::white(), "Test/halves");
  auto& turned = sprite("Turned", {0, 2.5f}, {4, 2}, Color::white(), "Test/halves");
  // Half a turn shows the sprite from behind, which must draw it mirrored rather than hide it.
  turned.transform().setLocalEulerAngles({0, 180, 0});
  auto& flipped = sprite("Flipped", {6, 2.5f}, {4, 2}, Color::white(), "Test/halves");
  flipped.transform().setLocalScale({-1, 1, 1});
  auto& tilted = sprite("Tilted", {0, -2.5f}, {4, 2}, Color::white(), "Test/halves");
  // The z turn acts first and brings the red left end to the bottom. The turn about y then swaps
  // only left and right, so red stays below the centre at y 75.
  tilted.transform().setLocalEulerAngles({0, 180, 90});
  bothWays([&] {
    EXPECT_PRED2(sameColor, at(30, 25), red);
    EXPECT_PRED2(sameColor, at(50, 25), blue);
    EXPECT_PRED2(sameColor, at(90, 25), blue);
    EXPECT_PRED2(sameColor, at(110, 25), red);
    EXPECT_PRED2(sameColor, at(150, 25), blue);
    EXPECT_PRED2(sameColor, at(170, 25), red);
    // A quarter turn (red half down) seen through the turn about y stays a quarter turn the other way.
    EXPECT_PRED2(sameColor, at(100, 65), blue);
    EXPECT_PRED2(sameColor, at(100, 85), red);
  });
  (void)plain;
}

TEST_F(RendererTest, ClipsNestAsTheirIntersection) {
  Renderer& r = renderer();
  // No frame runs in this test, so the canvas is cleared here and the fills are the only drawing.
  r.clear(black);
  r.pushClip({10, 10, 40, 40});
  // The outer clip is x 10..50, y 10..50 and this one x 30..130, y 0..30; together they leave x
  // 30..50, y 10..30. Each push needs its own pop, which brings the clip before it back.
  r.pushClip({30, 0, 100, 30});
  r.fillRect({0, 0, 200, 100}, red);
  r.popClip();
  r.fillRect({0, 40, 200, 5}, green);  // only the outer clip: x 10..50
  r.popClip();
  r.fillRect({0, 90, 200, 10}, blue);  // no clip left
  EXPECT_PRED2(sameColor, at(35, 15), red);
  EXPECT_PRED2(sameColor, at(49, 29), red);
  // Inside the outer clip but left of the inner one.
  EXPECT_PRED2(sameColor, at(25, 15), black);
  EXPECT_PRED2(sameColor, at(35, 32), black);
  EXPECT_PRED2(sameColor, at(55, 15), black);
  EXPECT_PRED2(sameColor, at(12, 42), green);
  EXPECT_PRED2(sameColor, at(60, 42), black);
  EXPECT_PRED2(sameColor, at(190, 95), blue);
}

TEST_F(RendererTest, DisjointClipsDrawNothing) {
  Renderer& r = renderer();
  r.clear(black);
  r.pushClip({0, 0, 10, 10});
  // The two do not meet. Their empty intersection has to stop all drawing; taken as "no clip" it
  // would let the fill below cover the whole screen.
  r.pushClip({50, 50, 10, 10});
  r.fillRect({0, 0, 200, 100}, red);
  r.popClip();
  r.popClip();
  EXPECT_PRED2(sameColor, at(5, 5), black);
  EXPECT_PRED2(sameColor, at(55, 55), black);
}

struct PictureCase {
  const char* path;
  int width, height;
};

// WithParamInterface adds GetParam() to the usual fixture, so each case runs on a fresh offscreen
// engine.
class PictureLoading : public RendererTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureLoading, GivesThePicturesOwnSizeAndItsPath) {
  Sprite p = render().picture(GetParam().path);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width(), GetParam().width);
  EXPECT_EQ(p->height(), GetParam().height);
  // The name is the path as asked for: Test/blue.png keeps its ending and Test/blue gets none.
  EXPECT_EQ(p->name(), GetParam().path);
  EXPECT_EQ(render().picture(GetParam().path), p);  // cached
  EXPECT_TRUE(t->warnings().empty());
}

INSTANTIATE_TEST_SUITE_P(SvgAndPng, PictureLoading,
                         ::testing::Values(PictureCase{"Test/door", 100, 180}, PictureCase{"Test/blue", 16, 16},
                                           PictureCase{"Test/blue.png", 16, 16}));

TEST_F(RendererTest, MissingPictureWarnsOnceAndDrawsNothing) {
  auto& s = sprite("Ghost", {0, 0}, {4, 4}, red, "Nowhere/nothing");
  EXPECT_FALSE(s.sprite);
  // A second request for the same path, after the one in sprite(); together with the frames below
  // it may still give only one warning.
  EXPECT_FALSE(render().picture("Nowhere/nothing"));
  t->frames(2);
  EXPECT_PRED2(sameColor, at(100, 50), black);
  ASSERT_EQ(t->warnings().size(), 1u);
  EXPECT_NE(t->warnings()[0].find("Nowhere/nothing"), std::string::npos);
}

// Here not even a size can be read, so picture() itself gives nothing. Six requests for three
// files leave three warnings, since a failure is remembered as well.
TEST(RendererFiles, MalformedPicturesWarnOnceAndGiveNothing) {
  const auto dir = std::filesystem::temp_directory_path() / ("mafia-render-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Bad");
  std::ofstream(dir / "Bad" / "garbage.svg") << "this is not a picture <svg";
  std::ofstream(dir / "Bad" / "empty.svg") << "";
  std::ofstream(dir / "Bad" / "broken.png") << "\x89PNG\r\n\x1a\nnot really";
  {
    TestEngineOptions options;
    options.offscreen = true;
    options.assetsDir = dir;
    TestEngine t(options);
    RenderSystem& render = RenderSystem::of(t.engine());
    for (const char* path : {"Bad/garbage", "Bad/empty", "Bad/broken"}) {
      EXPECT_FALSE(render.picture(path)) << path;
      EXPECT_FALSE(render.picture(path)) << path;
    }
    EXPECT_EQ(t.warnings().size(), 3u);
  }
  // The engine ended with the inner block, so it no longer uses the folder when it goes.
  std::filesystem::remove_all(dir);
}

TEST(RendererFiles, MissingFontWarnsOnceAndDrawsNoText) {
  const auto dir = std::filesystem::temp_directory_path() / ("mafia-nofont-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    TestEngineOptions options;
    options.offscreen = true;
    // The folder is empty, so there is no font to find in it.
    options.assetsDir = dir;
    TestEngine t(options);
    Renderer& r = *RenderSystem::of(t.engine()).renderer();
    const TextRun run{"Hello", Color::white()};
    r.clear(Color::black());
    r.drawText({&run, 1}, {0, 0, 400, 100}, {});
    // Drawing and measuring both want the font, yet together they warn once. Without it the text
    // measures 0 × 0 instead of failing.
    EXPECT_EQ(r.measureText({&run, 1}, 400, {}), (Vec2{0, 0}));
    EXPECT_EQ(t.warnings().size(), 1u);
  }
  std::filesystem::remove_all(dir);
}

// Counts the pixels of a box close to a colour.
int countNear(Renderer& r, RectF box, Color color, float tolerance) {
  int n = 0;
  // Start is cut to a whole pixel but the end is compared as a float, so a partly covered last
  // column counts. Boxes that meet at x 62.4 both include column 62.
  for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y)
    for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x)
      if (sameColorWithin(r.readPixel(x, y), color, tolerance)) ++n;
  return n;
}

class TextTest : public OffscreenWorld {
 protected:
  TextTest() : OffscreenWorld({400, 120}) {}
};

TEST_F(TextTest, RunsDrawInTheirColoursInsideTheBox) {
  Renderer& r = renderer();
  r.clear(black);
  const TextRun runs[] = {{"Red ", red}, {"Привет", green}};
  TextStyle style;
  style.size = 24;
  // Where the second word starts: the box's left edge plus the width of the first run measured
  // alone, its trailing space included.
  const float split = 10 + r.measureText({runs, 1}, 380, style).x;
  r.drawText(runs, {10, 10, 380, 40}, style);
  // Counts only pixels close to the full colour; a half-covered edge pixel, blended with black,
  // falls outside the tolerance.
  EXPECT_GT(countNear(r, {10, 10, split - 10, 40}, red, 0.2f), 20);
  EXPECT_EQ(countNear(r, {10, 10, split - 10, 40}, green, 0.2f), 0);
  EXPECT_GT(countNear(r, {split, 10, 200, 40}, green, 0.2f), 20);  // the Cyrillic word has glyphs
  EXPECT_EQ(countNear(r, {split, 10, 200, 40}, red, 0.2f), 0);
  // The text box ends at y 50, so the lower half must be untouched.
  EXPECT_EQ(countNear(r, {0, 60, 400, 60}, black, 0.01f), 400 * 60);
}

TEST_F(TextTest, WrapBreaksAtSpacesWithinTheBoxWidth) {
  Renderer& r = renderer();
  const TextRun run{"один два три четыре пять шесть", Color::white()};
  TextStyle style;
  style.size = 20;
  // A width of 10000 keeps the text on one line, as the measure for the others.
  const Vec2 one = r.measureText({&run, 1}, 10000, style);
  const Vec2 wrapped = r.measureText({&run, 1}, 120, style);
  // More than twice the height of one line means at least three lines.
  EXPECT_GT(wrapped.y, 2 * one.y);
  EXPECT_LE(wrapped.x, 120);
  style.wrap = false;
  // With wrapping off the width 120 has no effect and the text measures as one line again.
  EXPECT_EQ(r.measureText({&run, 1}, 120, style), one);
}

TEST_F(TextTest, WordWiderThanTheBoxBreaksInsideIt) {
  Renderer& r = renderer();
  // Has no space to break at, so staying within 60 pixels takes breaks inside the word.
  const TextRun run{"Сверхдлинноеслово", Color::white()};
  TextStyle style;
  style.size = 20;
  const Vec2 wrapped = r.measureText({&run, 1}, 60, style);
  EXPECT_LE(wrapped.x, 60);
  EXPECT_GT(wrapped.y, r.measureText({&run, 1}, 1000, style).y);
}

TEST_F(TextTest, NewLinesStartLinesAndAlignmentMovesThem) {
  Renderer& r = renderer();
  const TextRun run{"ab\ncd", Color::white()};
  TextStyle style;
  style.size = 20;
  const Vec2 size = r.measureText({&run, 1}, 400, style);
  const TextRun single{"ab", Color::white()};
  // Exactly twice one line: the break adds no extra space between lines.
  EXPECT_FLOAT_EQ(size.y, 2 * r.measureText({&single, 1}, 400, style).y);

  style.hAlign = HAlign::Right;
  style.vAlign = VAlign::Bottom;
  r.clear(black);
  r.drawText({&single, 1}, {0, 0, 400, 120}, style);
  // The box fills the screen, so right and bottom alignment must leave the left 300 columns empty
  // and put the word in the lower right.
  EXPECT_EQ(countNear(r, {0, 0, 300, 120}, Color::white(), 0.3f), 0);
  EXPECT_GT(countNear(r, {300, 60, 100, 60}, Color::white(), 0.3f), 10);
}

TEST_F(RendererTest, SavesTheFrameAsPng) {
  sprite("Red", {0, 0}, {4, 4}, red);
  t->frames(1);
  const auto file = t->dataDir() / "shots" / "frame.png";
  ASSERT_TRUE(renderer().savePng(file));
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  // Fails if the file had fewer than 24 bytes, as a short read sets the stream's fail state.
  ASSERT_TRUE(in);
  // Skips the first byte of the signature, which is not a letter.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
  // Bytes are big-endian: 00 00 00 C8 is 200. They must be unsigned, or C8 would turn into -56.
  auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  EXPECT_EQ(be32(16), 200);  // the header's width and height
  EXPECT_EQ(be32(20), 100);
}

TEST_F(RendererTest, FollowsTheScreenSize) {
  // Set after the camera was made for 100 pixels of height, so its 10 units now span 150: 15
  // pixels each. The sprite becomes 30 pixels square around the new middle (150, 75).
  t->backend().setScreenSize({300, 150});
  sprite("Red", {0, 0}, {2, 2}, red);
  t->frames(1);
  EXPECT_EQ(renderer().outputSize(), (ScreenSize{300, 150}));
  EXPECT_PRED2(sameColor, at(150, 75), red);  // the picture came back on the new output
}

TEST(RendererHeadless, WithoutOffscreenNothingIsDrawnAndPicturesKnowTheirNames) {
  TestEngine t;
  RenderSystem& render = RenderSystem::of(t.engine());
  // Callers have to allow for null here. Pictures can still be asked for, and a missing one still
  // warns.
  EXPECT_EQ(render.renderer(), nullptr);
  Sprite door = render.picture("Test/door");
  ASSERT_TRUE(door);
  EXPECT_EQ(door->name(), "Test/door");
  EXPECT_FALSE(render.picture("Nowhere/nothing"));
  EXPECT_EQ(t.warnings().size(), 1u);
  // A frame has to run through without a renderer.
  t.frames(1);
}

}  // namespace
}  // namespace engine
