// Pictures of the offscreen renderer: their size read from the file's header, their pixels decoded
// when first drawn, SVGs rasterised at the size they are drawn at; and the header reading itself.
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "engine/backend/picture_header.h"
#include "engine/backend/sdl_picture_cache.h"
#include "engine/backend/sdl_prepared_sprites.h"
#include "render_fixture.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, black = Color::black();

struct SvgSizeCase {
  const char* text;
  std::optional<PictureSize> size;
};

// Each missing side falls back to the view box on its own: width 30 with a box of 300 × 150 gives
// 30 × 150. Fractions are cut (20.7 becomes 20) and px is accepted. A side that is present but
// unusable, such as 100%, gives no size at all, even with a view box to fall back on.
TEST(PictureHeader, SvgSizeIsTheRootsWidthAndHeightElseItsViewBox) {
  const SvgSizeCase cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128" viewBox="0 0 64 32">)",
       PictureSize{256, 128}},
      {R"(<?xml version="1.0"?><svg width='40px' height = "20.7" >)", PictureSize{40, 20}},
      {R"(<svg viewBox="0,0 300, 150"><rect/></svg>)", PictureSize{300, 150}},
      {R"(<svg width="30" viewBox="0 0 300 150">)", PictureSize{30, 150}},
      {R"(<svgx width="1" height="1"><svg width="5" height="6">)", PictureSize{5, 6}},
      {R"(<svg width="10cm" height="5cm">)", std::nullopt},
      {R"(<svg width="100%" height="100%" viewBox="0 0 10 10">)", std::nullopt},
      {R"(<svg width="0" height="10">)", std::nullopt},
      {R"(<svg width="-4" height="10">)", std::nullopt},
      {R"(<svg><rect/></svg>)", std::nullopt},
      {R"(<svg width="10" height="10")", std::nullopt},
      {R"(<svg width="10 height="10">)", std::nullopt},
      {"this is not a picture <svg", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(svgSize(c.text), c.size) << c.text;
}

TEST(PictureHeader, PngSizeIsReadFromItsHeader) {
  // The explicit length 24 keeps the zero bytes, at which a plain C string would end. Width is
  // big-endian in bytes 16..19: 00 00 01 02 is 256 + 2 = 258. Height follows in bytes 20..23: 00
  // 00 00 10 is 16.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x02\0\0\0\x10", 24);
  EXPECT_EQ(pngSize(png), (PictureSize{258, 16}));
  // One byte short of the end of the height.
  EXPECT_EQ(pngSize(png.substr(0, 23)), std::nullopt);
  std::string notIhdr = png;
  notIhdr[12] = 'X';
  EXPECT_EQ(pngSize(notIhdr), std::nullopt);
  std::string zero = png;
  // Bytes 18 and 19 hold the only non-zero part of the width, so it becomes 0.
  zero[18] = zero[19] = 0;
  EXPECT_EQ(pngSize(zero), std::nullopt);
  // A right signature, but only 18 bytes in all, too few to reach the size.
  EXPECT_EQ(pngSize("\x89PNG\r\n\x1a\nnot really"), std::nullopt);
}

// The old width, height and preserveAspectRatio go, and new ones are put at the end of the root
// tag. Where there is no view box, one is made from the old size (40px by 20 gives 0 0 40 20);
// without it the drawing would keep its old scale inside the new box.
TEST(PictureHeader, SvgAtSizeStretchesTheRootOverTheNewSizeAndKeepsTheRest) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"(<svg xmlns="x" width="40" height="20" viewBox="0 0 40 20"><rect/></svg>)",
       R"(<svg xmlns="x" viewBox="0 0 40 20" width="7" height="9" preserveAspectRatio="none"><rect/></svg>)"},
      {R"(<?xml?><svg width="40px" height="20" preserveAspectRatio="xMidYMid"><g/></svg>)",
       R"(<?xml?><svg viewBox="0 0 40 20" width="7" height="9" preserveAspectRatio="none"><g/></svg>)"},
      {R"(<svg viewBox="1 2 3 4" data='say "hi"'/>)",
       R"(<svg viewBox="1 2 3 4" data='say "hi"' width="7" height="9" preserveAspectRatio="none"/>)"},
  };
  for (const auto& c : cases) {
    const auto sized = svgAtSize(c.text, 7, 9);
    ASSERT_TRUE(sized) << c.text;
    EXPECT_EQ(*sized, c.expected);
    EXPECT_EQ(svgSize(*sized), (PictureSize{7, 9}));
  }
  // Both need a real size: the root's own, to stretch from, and a target without a zero side.
  EXPECT_EQ(svgAtSize(R"(<svg width="10cm" height="5cm">)", 7, 9), std::nullopt);
  EXPECT_EQ(svgAtSize(R"(<svg width="10" height="5">)", 0, 9), std::nullopt);
}

// A folder of assets written by the test, removed afterwards.
struct TempAssets {
  // The process id keeps test runs going on at the same time out of each other's folders.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mafia-pictures-" + std::to_string(::getpid()));
  TempAssets() { std::filesystem::create_directories(dir / "Lazy"); }
  ~TempAssets() { std::filesystem::remove_all(dir); }
  // The stream is a temporary, so the file is closed, and complete on disk, when the statement
  // ends. Writing a name again replaces its old content.
  void write(const char* name, std::string_view content) const {
    std::ofstream(dir / "Lazy" / name, std::ios::binary) << content;
  }
};

// One colour from edge to edge, so any pixel inside the sprite tells which version of the file was
// decoded.
std::string square(const char* fill) {
  return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)") +
         R"(<rect width="10" height="10" fill=")" + fill + R"("/></svg>)";
}

class LazyPictures : public OffscreenWorld {
 protected:
  LazyPictures() : OffscreenWorld({200, 100}, files.dir) {}
  // Static, because the constructor hands files.dir to the base class, which is built before any
  // ordinary member. The folder is shared by the tests of this fixture and lasts until the program
  // ends, so a test writes its files before it asks for them.
  static inline TempAssets files;  // written before the engine starts
};

TEST_F(LazyPictures, AreDecodedWhenFirstDrawnAndAgainAfterLongUnused) {
  files.write("box.svg", square("#ff0000"));
  Sprite box = render().picture("Lazy/box");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->width(), 10);
  EXPECT_EQ(box->height(), 10);
  // The size came from the red version; blue on screen then proves that picture() had not decoded
  // the pixels yet.
  files.write("box.svg", square("#0000ff"));  // what the first draw finds
  auto& s = sprite("Box", {0, 0}, {4, 4}, Color::white(), "Lazy/box");
  t->frames(1);
  EXPECT_PRED2(sameColor, at(100, 50), blue);
  t->frames(2);
  EXPECT_PRED2(sameColor, at(100, 50), blue);
  s.gameObject().setActive(false);
  t->frames(200);  // its texture and prepared copies are dropped meanwhile
  EXPECT_PRED2(sameColor, at(100, 50), black);
  s.gameObject().setActive(true);
  // The file is still the blue one, so decoding it again gives the same picture.
  t->frames(1);
  EXPECT_PRED2(sameColor, at(100, 50), blue);
  t->frames(2);
  EXPECT_PRED2(sameColor, at(100, 50), blue);
  EXPECT_TRUE(t->warnings().empty());
}

// Both files give a size, so picture() succeeds without a warning and trouble can only show when
// drawing. The PNG's 31 bytes are a 24-byte header and seven letters of garbage.
TEST_F(LazyPictures, WhoseBodyCannotBeDecodedWarnOnceWhenFirstDrawnAndDrawNothing) {
  // A PNG header of 8 × 8 pixels, then nothing a decoder can read.
  files.write("broken.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08garbage", 31));
  files.write("empty.svg", R"(<svg width="8" height="8"><path d="M 0 0 L"/>)");  // decodes to nothing drawn
  Sprite broken = render().picture("Lazy/broken");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->width(), 8);
  ASSERT_TRUE(render().picture("Lazy/empty"));
  EXPECT_TRUE(t->warnings().empty());
  sprite("Broken", {-5, 0}, {4, 4}, red, "Lazy/broken");
  sprite("Empty", {5, 0}, {4, 4}, red, "Lazy/empty");
  // Several frames, so that a warning repeated on each draw would break the count of one below.
  t->frames(5);
  EXPECT_PRED2(sameColor, at(50, 50), black);
  EXPECT_PRED2(sameColor, at(150, 50), black);
  ASSERT_EQ(t->warnings().size(), 1u);
  EXPECT_NE(t->warnings()[0].find("Lazy/broken"), std::string::npos);
}

TEST_F(LazyPictures, DrawnAtTheirOwnSizeShowWhatIsBelowTheirTransparentPixels) {
  files.write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">)"
                         R"(<circle cx="10" cy="10" r="5" fill="#ff0000"/></svg>)");
  files.write("box.svg", square("#ffffff"));
  sprite("Ground", {0, 0}, {10, 6}, blue, "Lazy/box");
  sprite("Dot", {0, 0}, {2, 2}, Color::white(), "Lazy/dot").sortingOrder = 1;  // pixels 90..110, 40..60
  // Runs one frame, then two more, so the checks see frames 1 and 3.
  for (int frames : {1, 2}) {
    t->frames(frames);
    EXPECT_PRED2(sameColor, at(100, 50), red);
    // The circle reaches 5 pixels from (100, 50). This point is 9 away on both axes: inside the
    // dot's box, but in its transparent corner, where the ground must show.
    EXPECT_PRED2(sameColor, at(91, 41), blue);
    EXPECT_PRED2(sameColor, at(108, 58), blue);
  }
}

class DrawnSize : public OffscreenWorld {};

TEST_F(DrawnSize, SvgStretchedLargeStaysSharpAndFillsItsWholeBox) {
  // Red and blue halves of 40 × 20, drawn 160 × 40 pixels (x 20..180, y 30..70): four times as wide,
  // twice as high.
  sprite("Halves", {0, 0}, {16, 4}, Color::white(), "Test/halves");
  t->frames(3);
  // Fitted in its own 2:1 shape the picture would be only 80 × 40, leaving x 21 and 178 black. A
  // 40-pixel bitmap smoothed to four times its width would mix the colours at 99 and 100.
  for (int y : {31, 50, 69}) {
    EXPECT_PRED2(sameColor, at(21, y), red) << y;
    EXPECT_PRED2(sameColor, at(99, y), red) << y;  // right beside the edge between the halves
    EXPECT_PRED2(sameColor, at(100, y), blue) << y;
    EXPECT_PRED2(sameColor, at(178, y), blue) << y;
  }
  EXPECT_PRED2(sameColor, at(100, 28), black);
  EXPECT_PRED2(sameColor, at(100, 72), black);
}

TEST_F(DrawnSize, AtItsOwnSizeIsDrawnAsItIsAndStillTakesItsTint) {
  // Halves of 40 × 20 drawn 40 × 20 pixels: plainly at x 30..70, tinted half transparent at x 130..170.
  sprite("Plain", {-5, 0}, {4, 2}, Color::white(), "Test/halves");
  sprite("Tinted", {5, 0}, {4, 2}, {1, 1, 1, 0.5f}, "Test/halves");
  for (int frames : {1, 2}) {
    t->frames(frames);
    // Columns 30 and 69 are the first and last of the plain sprite; 29 and 70, just outside, must
    // stay black.
    EXPECT_PRED2(sameColor, at(30, 41), red);
    EXPECT_PRED2(sameColor, at(49, 50), red);
    EXPECT_PRED2(sameColor, at(50, 50), blue);
    EXPECT_PRED2(sameColor, at(69, 59), blue);
    EXPECT_PRED2(sameColor, at(29, 50), black);
    EXPECT_PRED2(sameColor, at(70, 50), black);
    // Half of full red over black: 0.5 × 1 + 0.5 × 0 = 0.5.
    EXPECT_PRED3(sameColorWithin, at(140, 50), (Color{0.5f, 0, 0, 1}), 0.05f);
    EXPECT_PRED3(sameColorWithin, at(160, 50), (Color{0, 0, 0.5f, 1}), 0.05f);
  }
}

TEST_F(DrawnSize, SvgDrawnSmallLooksAsTheScaledDownPictureDid) {
  // The door (100 × 180) drawn 50 × 90 pixels (x 75..125, y 5..95), against the picture decoded at
  // its own size and scaled down as sprites were before.
  sprite("Door", {0, 0}, {5, 9}, Color::white(), "Test/door");
  t->frames(3);
  const auto file = t->engine().assets().find("Test/door", {".svg"});
  ASSERT_TRUE(file);
  sdl::Surface natural = loadPictureFile(*file);
  ASSERT_TRUE(natural);
  // The shifts below rely on this format: alpha in the top byte, then red, green and blue. The new
  // surface is made before reset() lets go of the old one.
  natural.reset(SDL_ConvertSurfaceFormat(natural.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const sdl::Surface scaled = sdl::makeArgbSurface(50, 90);
  prepareSprite(*natural, 50, 90, 0, Color::white(), *scaled);
  double difference = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 50; ++x) {
      // pitch counts bytes per row, so a quarter of it is the step in 32-bit pixels; it may be
      // more than the width.
      const auto p = static_cast<const std::uint32_t*>(scaled->pixels)[y * scaled->pitch / 4 + x];
      const float a = ((p >> 24) & 0xFF) / 255.0f;
      const Color drawn = at(75 + x, 5 + y);
      // The reference colour is multiplied by its alpha, which is how it would look over the black
      // background that the drawn pixel already includes.
      difference += std::abs(drawn.r - a * ((p >> 16) & 0xFF) / 255.0f) +
                    std::abs(drawn.g - a * ((p >> 8) & 0xFF) / 255.0f) + std::abs(drawn.b - a * (p & 0xFF) / 255.0f);
    }
  // The mean over 50 × 90 pixels and three channels, so single edge pixels may differ more. 0.02
  // is about 5 steps of 255.
  EXPECT_LT(difference / (50 * 90 * 3), 0.02);
  EXPECT_TRUE(t->warnings().empty());
}

}  // namespace
}  // namespace engine
