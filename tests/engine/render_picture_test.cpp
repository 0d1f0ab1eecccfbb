// Pictures of the offscreen renderer: their size read from the file's header, their pixels decoded
// when first drawn, SVGs rasterised at the size they are drawn at; and the header reading itself.
#include <gtest/gtest.h>

#include "engine/backend/picture_header.h"

namespace engine {
namespace {

struct SvgSizeCase {
  const char* text;
  std::optional<PictureSize> size;
};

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
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x02\0\0\0\x10", 24);
  EXPECT_EQ(pngSize(png), (PictureSize{258, 16}));
  EXPECT_EQ(pngSize(png.substr(0, 23)), std::nullopt);
  std::string notIhdr = png;
  notIhdr[12] = 'X';
  EXPECT_EQ(pngSize(notIhdr), std::nullopt);
  std::string zero = png;
  zero[18] = zero[19] = 0;
  EXPECT_EQ(pngSize(zero), std::nullopt);
  EXPECT_EQ(pngSize("\x89PNG\r\n\x1a\nnot really"), std::nullopt);
}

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
  EXPECT_EQ(svgAtSize(R"(<svg width="10cm" height="5cm">)", 7, 9), std::nullopt);
  EXPECT_EQ(svgAtSize(R"(<svg width="10" height="5">)", 0, 9), std::nullopt);
}

}  // namespace
}  // namespace engine
