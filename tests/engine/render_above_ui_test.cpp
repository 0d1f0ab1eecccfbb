// Sorting layers that draw above the UI: after the screen-space canvases, not darkened by the
// light map; sprites inside a screen-space canvas are placed in its units.
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "render_fixture.h"

namespace engine {
namespace {

const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

// A dark night, the layers "Model" (with the world) and "Figures" (above the UI), and a screen-space
// canvas covered by a blue picture.
class AboveUi : public OffscreenWorld {
 protected:
  AboveUi() {
    render().sortingLayers().setDrawAboveUi("Figures");
    render().sortingLayers().set({"Default", "Model", "Figures"});
    t->create("Global").addComponent<GlobalLight2D>().color = {0.1f, 0.1f, 0.1f, 1};
    canvas = &t->create("Canvas");
    canvas->addComponent<Canvas>();
    GameObject& cover = canvas->addChild("Cover");
    RectTransform::of(cover).stretch();
    cover.addComponent<Image>().color = blue;
  }

  GameObject* canvas = nullptr;
};

TEST_F(AboveUi, OnlyTheMarkedLayerShowsOverTheScreenUiAndUnlit) {
  struct Case {
    const char* layer;
    Color seen;
  };
  for (const Case& c : {Case{"Figures", red}, Case{"Model", blue}, Case{"Default", blue}}) {
    SpriteRenderer& s = sprite("Sprite", {-5, 0}, {2, 2}, red);
    s.setSortingLayerName(c.layer);
    t->frames(1);
    EXPECT_PRED2(sameColor, at(50, 50), c.seen) << c.layer;
    EXPECT_PRED2(sameColor, at(150, 50), blue) << c.layer;
    t->engine().destroyImmediate(s.gameObject());
  }
}

TEST_F(AboveUi, AboveUiLayersKeepTheirOrderAndTheMarkOutlivesANewList) {
  render().sortingLayers().setDrawAboveUi("Top");
  render().sortingLayers().set({"Default", "Model", "Figures", "Top"});
  EXPECT_TRUE(render().sortingLayers().drawAboveUi("Figures"));
  SpriteRenderer& top = sprite("Top", {-5, 0}, {2, 2}, green);
  top.setSortingLayerName("Top");
  SpriteRenderer& under = sprite("Under", {-5, 0}, {2, 2}, red);
  under.setSortingLayerName("Figures");
  under.sortingOrder = 100;
  t->frames(1);
  EXPECT_PRED2(sameColor, at(50, 50), green);
  render().sortingLayers().setDrawAboveUi("Top", false);
  t->frames(1);
  EXPECT_PRED2(sameColor, at(50, 50), red);
}

// The canvas is 200 / k canvas units wide with k = sqrt(200/2000 * 100/1080) pixels per unit.
TEST_F(AboveUi, ASpriteInsideTheCanvasIsPlacedByItsUiObject) {
  const float k = std::sqrt(200.0f / 2000 * 100.0f / 1080);
  GameObject& panel = canvas->addChild("Panel");
  RectTransform::of(panel).place({.anchor = {0.5f, 0.5f}, .position = {500, 0}, .size = {300, 300}});
  GameObject& figure = panel.addChild("Figure");
  figure.transform().setLocalPosition({0, 150, 0});
  figure.transform().setLocalScale({100, 100, 1});
  auto& s = figure.addComponent<SpriteRenderer>();
  s.setSprite("Test/white");
  s.color = red;
  s.setSortingLayerName("Figures");
  t->frames(1);
  // Centre: 500 units right of the middle, 150 up; 100 units (about 10 pixels) square.
  const int x = static_cast<int>(std::lround(100 + 500 * k)), y = static_cast<int>(std::lround(50 - 150 * k));
  EXPECT_PRED2(sameColor, at(x, y), red);
  EXPECT_PRED2(sameColor, at(x + 3, y - 3), red);
  EXPECT_PRED2(sameColor, at(x + 8, y), blue);
  EXPECT_PRED2(sameColor, at(x, y + 8), blue);
  // The panel's own scale scales the figure with it.
  panel.transform().setLocalScale({2, 2, 1});
  t->frames(1);
  const int x2 = static_cast<int>(std::lround(100 + 500 * k)), y2 = static_cast<int>(std::lround(50 - 300 * k));
  EXPECT_PRED2(sameColor, at(x2 + 8, y2), red);
  EXPECT_PRED2(sameColor, at(x2 + 13, y2), blue);
}

}  // namespace
}  // namespace engine
