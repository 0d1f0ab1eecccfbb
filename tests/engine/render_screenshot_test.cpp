// Renders a small lit room offscreen and writes it to <build>/screenshots/world.png for a person to
// look at: a wall, doors, lamps with three point lights (one a downward cone) under a dark global
// light, stars turned and tinted, one star seen only through a mask, and lit and unlit text.
#include "render_fixture.h"

namespace engine {
namespace {

class Screenshot : public OffscreenWorld {
 protected:
  Screenshot() : OffscreenWorld({1000, 540}) { camera->orthographicSize = 5.4f; }  // 50 pixels per unit

  SpriteRenderer& put(const char* picture, Vec3 at, Vec2 size, const char* layer, Color tint = Color::white()) {
    auto& s = sprite(picture, at, size, tint, picture);
    s.setSortingLayerName(layer);
    return s;
  }
};

TEST_F(Screenshot, LitWorldScene) {
  render().sortingLayers().set({"Back", "Default", "Front"});
  put("Test/wall", {0, 0.6f}, {20, 9.6f}, "Back");
  put("Test/white", {0, -4.8f}, {20, 1.2f}, "Back", {0.35f, 0.22f, 0.12f, 1});
  const float xs[] = {-6, 0, 6};
  const Color lampColours[] = {{1, 0.75f, 0.4f, 1}, {0.6f, 0.8f, 1, 1}, {1, 0.5f, 0.5f, 1}};
  for (int i = 0; i < 3; ++i) {
    put("Test/door", {xs[i], -2.4f}, {2, 3.6f}, "Default");
    put("Test/lamp", {xs[i], 4.2f}, {1.2f, 1.6f}, "Front");
    auto& lamp = t->create("Light").addComponent<PointLight2D>();
    lamp.transform().setPosition({xs[i], 3.6f});
    lamp.color = lampColours[i];
    lamp.innerRadius = 1;
    lamp.outerRadius = 5;
    lamp.intensity = 1.2f;
    if (i == 1) {
      lamp.innerAngle = 50;
      lamp.outerAngle = 100;
      lamp.outerRadius = 8;
      lamp.transform().setLocalEulerAngles({0, 0, 180});
    }
  }
  auto& global = t->create("Global").addComponent<GlobalLight2D>();
  global.color = {0.15f, 0.15f, 0.3f, 1};

  put("Test/star", {-3, 1}, {1.2f, 1.2f}, "Front").transform().setLocalEulerAngles({0, 0, 20});
  put("Test/star", {3, 1}, {1.2f, 1.2f}, "Front", {0.5f, 1, 0.5f, 0.8f}).transform().setLocalEulerAngles({0, 0, -35});
  auto& mask = t->create("Window").addComponent<SpriteMask>();
  mask.transform().setPosition({8.5f, 3});
  mask.size = {2, 1.2f};
  put("Test/white", {8.5f, 3}, {2, 1.2f}, "Default", {0.1f, 0.1f, 0.2f, 1});
  put("Test/star", {8.5f, 2.6f}, {2.4f, 2.4f}, "Front").maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

  render().addPass(RenderPass::World, 0, [](Renderer& r) {
    TextStyle style;
    style.size = 22;
    style.hAlign = HAlign::Center;
    const char* labels[] = {"Дверь 1", "Door 2", "Дверь 3"};
    for (int i = 0; i < 3; ++i) {
      const TextRun run{labels[i], Color::white()};
      r.drawText({&run, 1}, {150.0f + 300 * i, 470, 100, 30}, style);
    }
  });
  render().addPass(RenderPass::Overlay, 0, [](Renderer& r) {
    r.fillRect({20, 16, 470, 70}, {0, 0, 0, 0.5f});
    const TextRun runs[] = {{"Ночь наступила. ", {1, 0.85f, 0.3f, 1}},
                            {"Night falls over the little wooden town.", {0.9f, 0.9f, 1, 1}}};
    TextStyle style;
    style.size = 20;
    r.drawText(runs, {30, 20, 450, 60}, style);
  });
  t->frames(1);

  EXPECT_GT(at(500, 400).r, at(500, 60).r);  // under the downward cone, brighter than above the lamp
  EXPECT_GT(at(200, 190).r, at(20, 300).r);  // close to a lamp, brighter than the dark corner
  const auto file = t->engine().assets().root().parent_path() / "screenshots" / "world.png";
  EXPECT_TRUE(renderer().savePng(file));
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace engine
