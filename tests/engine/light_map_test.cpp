// The light map: a global light darkens the world, point lights add light back around them.
#include <cstdlib>

#include "engine/backend/sdl_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "render_fixture.h"

namespace engine {
namespace {

class LightMap : public OffscreenWorld {
 protected:
  LightMap() {
    sprite("Ground", {0, 0}, {20, 10}, Color::white());
    global = &t->create("Global").addComponent<GlobalLight2D>();
    global->color = {0.1f, 0.1f, 0.1f, 1};
  }

  PointLight2D& light(Vec3 at, float inner, float outer) {
    auto& l = t->create("Lamp").addComponent<PointLight2D>();
    l.transform().setPosition(at);
    l.innerRadius = inner;
    l.outerRadius = outer;
    return l;
  }

  float grey(int x, int y) { return at(x, y).g; }

  GlobalLight2D* global = nullptr;
};

TEST_F(LightMap, DarkensAwayFromALightAndBrightensAtItsCentre) {
  light({-5, 0}, 1, 3);  // centre pixel (50, 50): full within 10 px, none beyond 30 px
  t->frames(1);
  EXPECT_GT(grey(50, 50), 0.9f);
  EXPECT_GT(grey(57, 50), 0.9f);
  const float middle = grey(70, 50);
  EXPECT_GT(middle, 0.3f);
  EXPECT_LT(middle, 0.85f);
  EXPECT_NEAR(grey(90, 50), 0.1f, 0.03f);
  EXPECT_NEAR(grey(150, 20), 0.1f, 0.03f);
}

TEST_F(LightMap, SwitchedOffLightsAddNothing) {
  auto& l = light({-5, 0}, 1, 3);
  l.setEnabled(false);
  auto& other = light({5, 0}, 1, 3);
  other.gameObject().setActive(false);
  t->frames(1);
  EXPECT_NEAR(grey(50, 50), 0.1f, 0.03f);
  EXPECT_NEAR(grey(150, 50), 0.1f, 0.03f);
}

TEST_F(LightMap, InnerAngleLightsOnlyTheConeAroundTheLightsUp) {
  auto& l = light({0, 0}, 2, 4);
  l.innerAngle = 60;
  l.outerAngle = 60;
  l.transform().setLocalEulerAngles({0, 0, 180});  // pointing down
  t->frames(1);
  EXPECT_GT(grey(100, 65), 0.9f);           // 1.5 units straight below
  EXPECT_NEAR(grey(100, 35), 0.1f, 0.05f);  // above: outside the cone
  EXPECT_NEAR(grey(120, 50), 0.1f, 0.05f);  // beside: outside the cone
}

TEST_F(LightMap, ColourAndIntensityOfTheLightsAdd) {
  auto& l = light({-5, 0}, 1, 3);
  l.color = {0.4f, 0, 0, 1};
  l.intensity = 2;  // 0.8 red on top of the 0.1 ambient
  global->intensity = 1;
  t->frames(1);
  EXPECT_PRED3(sameColorWithin, at(50, 50), (Color{0.9f, 0.1f, 0.1f, 1}), 0.05f);
}

TEST_F(LightMap, WithoutAGlobalLightTheWorldIsUnlit) {
  global->gameObject().setActive(false);
  t->frames(1);
  EXPECT_GT(grey(150, 20), 0.95f);
}

TEST_F(LightMap, OverlayPassesAreNotLit) {
  render().addPass(RenderPass::Overlay, 0, [](Renderer& r) { r.fillRect({150, 0, 50, 20}, Color::white()); });
  render().addPass(RenderPass::World, 0, [](Renderer& r) { r.fillRect({0, 0, 50, 20}, Color::white()); });
  t->frames(1);
  EXPECT_GT(grey(175, 10), 0.95f);
  EXPECT_NEAR(grey(25, 10), 0.1f, 0.03f);
}

// Canvases draw with every frame without being asked: a world-space one with the world, under
// the lights; a screen-space one over them.
TEST_F(LightMap, CanvasesDrawThemselvesWorldSpaceLitScreenSpaceNot) {
  for (RenderMode mode : {RenderMode::ScreenSpace, RenderMode::WorldSpace}) {
    GameObject& canvas = t->create(mode == RenderMode::WorldSpace ? "World" : "Screen");
    canvas.addComponent<Canvas>().setRenderMode(mode);
    GameObject& box = canvas.addChild("Box");
    auto& rt = RectTransform::of(box);
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.sizeDelta = {200, 200};
    rt.setAnchoredPosition({mode == RenderMode::WorldSpace ? -500.0f : 500.0f, 0});
    box.addComponent<Image>().color = {1, 0, 0, 1};
  }
  t->frames(1);
  EXPECT_PRED2(sameColor, at(150, 50), (Color{1, 0, 0, 1}));           // screen space: not darkened
  EXPECT_PRED2(sameColor, at(50, 50), (Color{0.1f, 0, 0, 1}));         // world space: lit by the ambient only
  EXPECT_PRED2(sameColor, at(100, 50), (Color{0.1f, 0.1f, 0.1f, 1}));  // the ground between them
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The window's renderer draws the light map through render-target textures instead.
TEST(WindowLightMap, DarkensAwayFromALightAndBrightensAtItsCentre) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  LogCapture log;
  EngineConfig config;
  config.dataDir = std::filesystem::temp_directory_path();
  Engine game(std::make_unique<SdlBackend>(SdlBackendOptions{"Test", 200, 100}), config);
  auto& camera = game.createObject("Camera").addComponent<Camera>();
  camera.orthographicSize = 5;
  auto& ground = game.createObject("Ground").addComponent<SpriteRenderer>();
  ground.size = {20, 10};
  ASSERT_TRUE(ground.setSprite("Test/white"));
  game.createObject("Global").addComponent<GlobalLight2D>().color = {0.1f, 0.1f, 0.1f, 1};
  auto& lamp = game.createObject("Lamp").addComponent<PointLight2D>();
  lamp.transform().setPosition({-5, 0});
  lamp.innerRadius = 1;
  lamp.outerRadius = 3;
  auto& spot = game.createObject("Spot").addComponent<PointLight2D>();
  spot.transform().setPosition({5, 0});
  spot.transform().setLocalEulerAngles({0, 0, 90});  // pointing left
  spot.innerRadius = 2;
  spot.outerRadius = 4;
  spot.innerAngle = spot.outerAngle = 60;
  RenderSystem& render = RenderSystem::of(game);
  ASSERT_NE(render.renderer(), nullptr);
  render.draw();
  Renderer& r = *render.renderer();
  EXPECT_GT(r.readPixel(50, 50).g, 0.85f);
  EXPECT_NEAR(r.readPixel(150, 20).g, 0.1f, 0.03f);
  EXPECT_GT(r.readPixel(135, 50).g, 0.85f);
  EXPECT_NEAR(r.readPixel(165, 50).g, 0.1f, 0.05f);
  EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace engine
