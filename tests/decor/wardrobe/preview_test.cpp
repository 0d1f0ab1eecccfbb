// The room preview: small-screen enlargement, lamp widening, the preview zoom and night and day.
#include "engine/render/light_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "wardrobe_fixture.h"

namespace {

TEST(DekorPreviewRules, SmallScreenFactorsAndPreviewSizes) {
  const std::pair<float, float> factors[] = {{249, 2.0f},    {250, 1.7f},  {279.9f, 1.7f},  {280, 1.5f}, {300, 1.3f},
                                             {334.9f, 1.3f}, {335, 1.15f}, {359.9f, 1.15f}, {360, 1},    {500, 1}};
  for (const auto& [width, factor] : factors) EXPECT_EQ(DekorPreview::smallScreenFactor(width), factor) << width;
  const std::pair<float, float> sizes[] = {{1.5f, 95},      {1.86f, 95},     {1.9f, 97},     {1.91f, 97},
                                           {1.93f, 98.5f},  {2.0f, 88},      {2.05f, 92},    {2.089f, 82.5f},
                                           {2.17f, 85.5f},  {2.21f, 87.7f},  {2.28f, 90.5f}, {2.355f, 93.6f},
                                           {2.439f, 93.6f}, {2.44f, 96.26f}, {3, 96.26f}};
  for (const auto& [aspect, size] : sizes) EXPECT_EQ(DekorPreview::orthographicSizeFor(aspect), size) << aspect;
}

class PreviewTest : public WardrobeTest {
 protected:
  explicit PreviewTest(engine::ScreenSize screen = {2000, 1080}) : WardrobeTest(sized(screen)) {}
  static engine::TestEngineOptions sized(engine::ScreenSize screen) {
    engine::TestEngineOptions options;
    options.screen = screen;
    return options;
  }
  DekorPreview& preview() { return *wardrobe->dekorPreview; }
};

// The reference screen gives a mask 319.7 wide: enlarged once by 1.3, then laid out from the new height.
TEST_F(PreviewTest, TheReferenceScreenIsEnlargedOnceAndLaidOutAgain) {
  open();
  DekorPreview& p = preview();
  EXPECT_TRUE(p.isScaled());
  EXPECT_NEAR(p.heightOfMask, 172.6408f * 1.3f, 1e-3);
  const float w = p.heightOfMask * 2000.0f / 1080.0f;
  EXPECT_FLOAT_EQ(p.maskOfBack->sizeDelta.x, w);
  EXPECT_FLOAT_EQ(p.x, w);
  // Pieces 1 and 6 at the two edges, 2 and 5 a gap inside them.
  const float g = (w - 12 * 1.3f * 2 - 10 * 1.3f * 2 - 16 * 1.3f) * 0.25f;
  EXPECT_FLOAT_EQ(p.Back1->anchoredPosition().x, 6 * 1.3f);
  EXPECT_FLOAT_EQ(p.Back6->anchoredPosition().x, w - 6 * 1.3f);
  EXPECT_NEAR(p.Back2->anchoredPosition().x, g + 12 * 1.3f + 5 * 1.3f, 1e-3);
  EXPECT_NEAR(p.Back5->anchoredPosition().x, w - 12 * 1.3f - g - 5 * 1.3f, 1e-3);
  // The room's objects and its masked background grew with it; the lamps too.
  EXPECT_FLOAT_EQ(p._arObjects[0]->transform().localScale().x, 1.3f);
  EXPECT_FLOAT_EQ(p._arLights[0]->outerRadius, 48 * 1.3f);
  EXPECT_FLOAT_EQ(p.BackMainMask->transform().localScale().x, p.koefOfWidthBackMaiMaskAndMainParent * w);
  // An unchanged screen changes nothing.
  p.Back1->setAnchoredPosition({-5, 0});
  game.frames(3);
  EXPECT_FLOAT_EQ(p.Back1->anchoredPosition().x, -5);
  EXPECT_NEAR(p.heightOfMask, 172.6408f * 1.3f, 1e-3);
}

class WidePreviewTest : public PreviewTest {
 protected:
  WidePreviewTest() : PreviewTest({2700, 1080}) {}
};

// A screen of aspect 2.5 gives a mask 431.6 wide: not enlarged; with a mask of aspect 2.5 the lamps
// widen by 35 on their outer and by 20 on their inner radius.
TEST_F(WidePreviewTest, WideScreensAreNotEnlargedAndWideMasksWidenTheLamps) {
  open();
  DekorPreview& p = preview();
  EXPECT_FALSE(p.isScaled());
  EXPECT_NEAR(p.maskOfBack->sizeDelta.x, 172.6408f * 2.5f, 1e-3);
  p.maskOfBack->sizeDelta.y = p.maskOfBack->sizeDelta.x / 2.5f;
  p.x = 0;
  p.layout();
  EXPECT_NEAR(p._arLights[0]->outerRadius, 48 + 35, 1e-3);
  EXPECT_NEAR(p._arLights[0]->innerRadius, 10 + 20, 1e-3);
  // At aspect 2 or less they keep the radii they had.
  p.maskOfBack->sizeDelta.y = p.maskOfBack->sizeDelta.x / 2;
  p._arLights[0]->outerRadius = 1;
  p.x = 0;
  p.layout();
  EXPECT_FLOAT_EQ(p._arLights[0]->outerRadius, 1);
}

TEST_F(PreviewTest, ThePreviewModeZoomsOntoTheRoomAndBack) {
  open();
  const engine::Vec3 before = camera->gameObject().transform().position();
  game.click("Canvas/WARDROBE/Top/Preview");
  EXPECT_TRUE(preview()._bntExitPreview->activeSelf());
  EXPECT_EQ(preview().canvas->renderMode(), engine::RenderMode::WorldSpace);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 95) << "2000 x 1080 is aspect 1.85";
  const engine::Vec3 room = preview().BackMainMask->transform().position();
  EXPECT_FLOAT_EQ(camera->gameObject().transform().position().x, room.x);
  EXPECT_FLOAT_EQ(camera->gameObject().transform().position().y, room.y);
  EXPECT_FLOAT_EQ(camera->gameObject().transform().position().z, -10);
  game.frames(2);
  game.click(*preview()._bntExitPreview.get());
  EXPECT_FALSE(preview()._bntExitPreview->activeSelf());
  EXPECT_EQ(preview().canvas->renderMode(), engine::RenderMode::ScreenSpace);
  EXPECT_FLOAT_EQ(camera->orthographicSize, DekorPreview::menuOrthographicSize);
  EXPECT_EQ(camera->gameObject().transform().position(), before);
}

TEST_F(PreviewTest, NightAndDay) {
  open();
  DekorPreview& p = preview();
  EXPECT_FALSE(p.isNowNight());
  const engine::Color night{0.2f, 0.2f, 0.3f, 1};
  p.onChangeNightOrDay(night);
  EXPECT_TRUE(p.isNowNight());
  EXPECT_EQ(p._globalLight->color, night);
  for (const auto& lamp : p._arLights) EXPECT_TRUE(lamp->gameObject().activeSelf());
  EXPECT_EQ(p._btnTextNightOrDay->text(), txt::day());
  p.onChangeNightOrDay(night);
  EXPECT_EQ(p._globalLight->color, engine::Color::white());
  for (const auto& lamp : p._arLights) EXPECT_FALSE(lamp->gameObject().activeSelf());
  EXPECT_EQ(p._btnTextNightOrDay->text(), txt::night());
}

}  // namespace
