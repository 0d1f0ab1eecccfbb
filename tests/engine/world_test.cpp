// The world: camera maths, sorting layers and order, masks, bounds and hit tests.
#include <gmock/gmock.h>

#include "render_fixture.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, black = Color::black();

struct CameraCase {
  const char* name;
  ScreenSize screen;
  // Fractions of the screen measured from its bottom left, while pixelRect counts y from the top:
  // {0.5, 0, 0.5, 0.5} on 800×400 gives pixels {400, 200, 400, 200}.
  RectF viewport;
  float orthographicSize;
  Vec3 position;
  Vec3 world;
  Vec2 screenPoint;
  RectF pixelRect;
  friend void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }
};

class CameraMaths : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraMaths, MapsWorldToScreenAndBack) {
  const CameraCase& c = GetParam();
  TestEngineOptions options;
  options.screen = c.screen;
  TestEngine t(options);
  auto& camera = t.create("Camera").addComponent<Camera>();
  camera.viewport = c.viewport;
  camera.orthographicSize = c.orthographicSize;
  camera.transform().setPosition(c.position);

  const RectF rect = camera.pixelRect();
  EXPECT_NEAR(rect.x, c.pixelRect.x, 1e-3);
  EXPECT_NEAR(rect.y, c.pixelRect.y, 1e-3);
  EXPECT_NEAR(rect.w, c.pixelRect.w, 1e-3);
  EXPECT_NEAR(rect.h, c.pixelRect.h, 1e-3);
  EXPECT_NEAR(camera.aspect(), c.pixelRect.w / c.pixelRect.h, 1e-5);
  // In "moved camera", 200 pixels show 2 × 10 units, so a unit is 10 pixels. The point lies (2, 2)
  // from the camera, which is 20 pixels right of and 20 above the centre (200, 100): (220, 80).
  const Vec2 s = camera.worldToScreen(c.world);
  EXPECT_NEAR(s.x, c.screenPoint.x, 1e-2);
  EXPECT_NEAR(s.y, c.screenPoint.y, 1e-2);
  // Only x and y are compared, since a screen point carries no depth.
  const Vec3 back = camera.screenToWorld(c.screenPoint);
  EXPECT_NEAR(back.x, c.world.x, 1e-3);
  EXPECT_NEAR(back.y, c.world.y, 1e-3);
  // The orthographic size is half the visible height, and the width follows from the aspect of the
  // viewport's pixels, not of the whole screen.
  EXPECT_NEAR(camera.viewMax().y - camera.viewMin().y, 2 * c.orthographicSize, 1e-3);
  EXPECT_NEAR(camera.viewMax().x - camera.viewMin().x, 2 * c.orthographicSize * camera.aspect(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraMaths,
    ::testing::Values(
        CameraCase{"centre", {2000, 1080}, {0, 0, 1, 1}, 5.4f, {0, 0, -10}, {0, 0, 0}, {1000, 540}, {0, 0, 2000, 1080}},
        CameraCase{"top right corner",
                   {2000, 1080},
                   {0, 0, 1, 1},
                   5.4f,
                   {0, 0, -10},
                   {10, 5.4f, 0},
                   {2000, 0},
                   {0, 0, 2000, 1080}},
        CameraCase{"moved camera", {400, 200}, {0, 0, 1, 1}, 10, {3, -2, 0}, {5, 0, 0}, {220, 80}, {0, 0, 400, 200}},
        // A square screen letterboxed to a 2000:1080 band: a = 2, b = 1.08, height 0.54, y 0.23.
        CameraCase{"letterbox centre",
                   {1000, 1000},
                   {0, 0.23f, 1, 0.54f},
                   5.4f,
                   {},
                   {0, 0, 0},
                   {500, 500},
                   {0, 230, 1000, 540}},
        CameraCase{"letterbox band top",
                   {1000, 1000},
                   {0, 0.23f, 1, 0.54f},
                   5.4f,
                   {},
                   {-10, 5.4f, 0},
                   {0, 230},
                   {0, 230, 1000, 540}},
        CameraCase{"viewport in the lower right quarter",
                   {800, 400},
                   {0.5f, 0, 0.5f, 0.5f},
                   1,
                   {},
                   {0, -1, 0},
                   {600, 400},
                   {400, 200, 400, 200}}));

TEST(SortingLayers, DefaultComesFirstUnlessPlacedAndUnknownNamesWarnOnceAndResolveToNothing) {
  LogCapture log;
  SortingLayers layers;
  EXPECT_EQ(layers.find("Default"), 0);
  // A list without "Default" gets it put in front, which moves the given names up by one. A list
  // that names it keeps its own order, so "Back" takes index 0 below.
  layers.set({"Back", "Model", "ModelOnUI"});
  EXPECT_THAT(layers.names(), ::testing::ElementsAre("Default", "Back", "Model", "ModelOnUI"));
  layers.set({"Back", "Default", "Front"});
  EXPECT_EQ(layers.find("Back"), 0);
  EXPECT_EQ(layers.find("Front"), 2);
  EXPECT_EQ(layers.find("Nope"), -1);
  EXPECT_EQ(layers.resolve("Nope"), -1);
  EXPECT_EQ(layers.resolve("Nope"), -1);
  // One find and two resolves of the same unknown name give a single warning in all.
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

// Two overlapping sprites, the first created before the second, and which of them must end up on
// top.
struct OrderCase {
  const char* name;
  const char* firstLayer;
  int firstOrder;
  const char* secondLayer;
  int secondOrder;
  bool firstOnTop;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class DrawOrder : public OffscreenWorld, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, LaterLayerThenHigherOrderThenLaterCreationIsOnTop) {
  const OrderCase& c = GetParam();
  render().sortingLayers().set({"Default", "Back", "Front"});
  // At 10 pixels per unit with the world origin at pixel (100, 50), the sprites cover x 80..120
  // and 90..130. Pixel 105 is in both and shows world x 0.5, the point the hit test asks for
  // below.
  auto& first = sprite("First", {0, 0}, {4, 4}, red);
  auto& second = sprite("Second", {1, 0}, {4, 4}, green);
  first.setSortingLayerName(c.firstLayer);
  first.sortingOrder = c.firstOrder;
  second.setSortingLayerName(c.secondLayer);
  second.sortingOrder = c.secondOrder;
  t->frames(1);
  EXPECT_PRED2(sameColor, at(105, 50), c.firstOnTop ? red : green);
  auto hits = render().spritesAt({0.5f, 0});
  // Stops the test here if the count is wrong, as hits[0] must exist for the next check.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], c.firstOnTop ? &first : &second);
}

// The layer is compared first, so order 0 in "Front" beats order 50 in "Back". The order counts
// only within one layer, and creation only when both are equal.
INSTANTIATE_TEST_SUITE_P(Cases, DrawOrder,
                         ::testing::Values(OrderCase{"later layer wins", "Front", 0, "Back", 50, true},
                                           OrderCase{"earlier layer loses", "Back", 50, "Front", -5, false},
                                           OrderCase{"higher order wins", "Back", 3, "Back", 2, true},
                                           OrderCase{"same order: created later wins", "Back", 0, "Back", 0, false}));

TEST_F(OffscreenWorld, UnknownLayerWarnsOnceAndDrawsNothing) {
  auto& a = sprite("A", {0, 0}, {2, 2}, red);
  auto& b = sprite("B", {5, 0}, {2, 2}, red);
  a.setSortingLayerName("Missing");
  b.setSortingLayerName("Missing");
  t->frames(2);
  // Two sprites over two frames share the one warning, because they name the same missing layer.
  EXPECT_EQ(t->warnings().size(), 1u);
  EXPECT_PRED2(sameColor, at(100, 50), black);
  // A sprite whose layer does not resolve is left out of hit tests as well as drawing, so what
  // cannot be seen cannot be hit.
  EXPECT_TRUE(render().spritesAt({0, 0}).empty());
}

TEST_F(OffscreenWorld, SpritesInsideMasksShowOnlyThere) {
  auto& mask = t->create("Mask").addComponent<SpriteMask>();
  mask.transform().setPosition({-2, 0});
  mask.size = {4, 2};  // pixels x 60..100, y 40..60
  // Covers pixels x 60..140 and y 10..90, more than the mask on three sides. Pixel (110, 50) is
  // therefore in the sprite but right of the mask, and (80, 35) in the sprite but above it.
  auto& inside = sprite("Inside", {0, 0}, {8, 8}, red);
  inside.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  // Keeps the default mask interaction and lies outside the mask, which shows that a mask leaves
  // other sprites alone.
  sprite("Free", {6, 0}, {2, 2}, green);
  t->frames(1);
  EXPECT_PRED2(sameColor, at(80, 50), red);
  EXPECT_PRED2(sameColor, at(110, 50), black);
  EXPECT_PRED2(sameColor, at(80, 35), black);
  EXPECT_PRED2(sameColor, at(160, 50), green);

  mask.gameObject().setActive(false);  // no mask: nothing of it shows
  t->frames(1);
  EXPECT_PRED2(sameColor, at(80, 50), black);
}

TEST_F(OffscreenWorld, InactiveDisabledAndDestroyedSpritesAreNotDrawn) {
  auto& a = sprite("A", {-5, 0}, {2, 2}, red);
  auto& b = sprite("B", {0, 0}, {2, 2}, red);
  auto& c = sprite("C", {5, 0}, {2, 2}, red);
  a.gameObject().setActive(false);
  b.setEnabled(false);
  // Unlike the other two, this sprite goes away through its object's destruction, which must have
  // taken effect by the time the frame is drawn.
  t->engine().destroy(c.gameObject());
  t->frames(1);
  // The three pixels are the sprites' centres: world x -5, 0 and 5 at 10 pixels per unit around x
  // 100.
  EXPECT_PRED2(sameColor, at(50, 50), black);
  EXPECT_PRED2(sameColor, at(100, 50), black);
  EXPECT_PRED2(sameColor, at(150, 50), black);
}

TEST_F(OffscreenWorld, CameraViewportLetterboxesTheWorld) {
  camera->viewport = {0, 0.25f, 1, 0.5f};  // pixels y 25..75, orthographic size 5 over 50 pixels
  camera->background = {0, 0, 1, 1};
  sprite("Red", {0, 0}, {2, 2}, red);  // 2 units = 10 pixels now
  t->frames(1);
  EXPECT_PRED2(sameColor, at(100, 10), black);               // the bar above
  EXPECT_PRED2(sameColor, at(100, 90), black);               // the bar below
  EXPECT_PRED2(sameColor, at(10, 30), (Color{0, 0, 1, 1}));  // the band's background
  EXPECT_PRED2(sameColor, at(100, 50), red);
  // The sprite covers y 45..55 at 5 pixels per unit. Were the scale still taken from the full
  // screen, it would reach y 60 and this pixel would be red.
  EXPECT_PRED2(sameColor, at(100, 57), (Color{0, 0, 1, 1}));
}

TEST_F(OffscreenWorld, PassesRunInOrderWorldUnderTheLightsOverlayAbove) {
  std::vector<std::string> calls;
  // The passes are added out of order on purpose: the stage and then the number decide when they
  // run, not the order of the calls. The returned id is what removePass takes.
  const int late = render().addPass(RenderPass::Overlay, 5, [&](Renderer&) { calls.push_back("overlay 5"); });
  render().addPass(RenderPass::Overlay, -1, [&](Renderer&) { calls.push_back("overlay -1"); });
  render().addPass(RenderPass::World, 10, [&](Renderer&) { calls.push_back("world"); });
  // Order 0 puts this pass ahead of the other world pass, so the exception comes first and the
  // later passes must still run.
  render().addPass(RenderPass::World, 0, [&](Renderer&) { throw std::runtime_error("broken pass"); });
  t->frames(1);
  EXPECT_THAT(calls, ::testing::ElementsAre("world", "overlay -1", "overlay 5"));
  // Counted before the second frame, because the throwing pass stays registered.
  EXPECT_EQ(t->errors().size(), 1u);
  render().removePass(late);
  calls.clear();
  t->frames(1);
  EXPECT_THAT(calls, ::testing::ElementsAre("world", "overlay -1"));
}

TEST(WorldBounds, CoverTheScaledAndTurnedRectangle) {
  TestEngine t;
  auto& s = t.create("S").addComponent<SpriteRenderer>();
  s.size = {4, 2};
  s.transform().setPosition({10, 5, 0});
  s.transform().setLocalScale({0.5f, 2, 1});  // 2 × 4
  // Half extents of 1 and 2 around (10, 5) give x 9..11 and y 3..7.
  EXPECT_EQ(s.worldBounds(), (Bounds{{9, 3, 0}, {11, 7, 0}}));
  s.transform().setLocalEulerAngles({0, 0, 90});  // 4 × 2 once turned
  const Bounds b = s.worldBounds();
  // After the turn the rectangle spans x 8..12 and y 4..6. The tolerance absorbs the rounding of
  // the rotation.
  EXPECT_NEAR(b.min.x, 8, 1e-4);
  EXPECT_NEAR(b.max.y, 6, 1e-4);
  EXPECT_TRUE(s.containsWorldPoint({11.9f, 5.9f}));
  // This point was inside before the turn, so the hit test has to follow the rotation.
  EXPECT_FALSE(s.containsWorldPoint({10.5f, 6.5f}));
}

TEST(WorldHits, TopmostFirstAndOnlyWithAPicture) {
  TestEngine t;
  RenderSystem& render = RenderSystem::of(t.engine());
  render.sortingLayers().set({"Default", "Top"});
  auto make = [&](const char* name, Vec3 at, const char* layer) -> SpriteRenderer& {
    auto& s = t.create(name).addComponent<SpriteRenderer>();
    s.transform().setPosition(at);
    s.setSortingLayerName(layer);
    s.setSprite("Test/white");
    return s;
  };
  auto& top = make("Top", {0.2f, 0}, "Top");
  auto& bottom = make("Bottom", {0, 0}, "Default");
  auto& far = make("Far", {5, 0}, "Top");
  auto& blank = make("Blank", {0, 0}, "Top");
  // Created last in the top layer, this sprite would head the list of hits if a missing picture
  // did not exclude it.
  blank.sprite = nullptr;
  // The point lies in both sprites; the layer puts top first although bottom was created later.
  EXPECT_THAT(render.spritesAt({0.1f, 0}), ::testing::ElementsAre(&top, &bottom));
  EXPECT_THAT(render.spritesAt({5, 0.4f}), ::testing::ElementsAre(&far));
  EXPECT_TRUE(render.spritesAt({2.5f, 0}).empty());
}

TEST(MainCamera, TaggedFirstThenFirstEnabled) {
  TestEngine t;
  RenderSystem& render = RenderSystem::of(t.engine());
  EXPECT_EQ(render.mainCamera(), nullptr);
  auto& plain = t.create("Plain").addComponent<Camera>();
  auto& tagged = t.create("Tagged").addComponent<Camera>();
  tagged.gameObject().setTag("MainCamera");
  // The tag outweighs creation order: the tagged camera is the second one made.
  EXPECT_EQ(render.mainCamera(), &tagged);
  tagged.setEnabled(false);
  // A disabled camera is passed over even with the tag, so the choice falls back to the first
  // enabled one.
  EXPECT_EQ(render.mainCamera(), &plain);
}

}  // namespace
}  // namespace engine
