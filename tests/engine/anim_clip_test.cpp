/*
 * Checks clip data and its effect on a scene: how curves are sampled between and outside their
 * keys, which input a clip refuses, and how each kind of curve reaches objects below the
 * Animation. The first tests sample or build clips directly. The others play a clip in a test
 * engine, step to a known time and read back transforms, colours and active flags.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "anim_support.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "ui_recording_renderer.h"

using namespace engine;

namespace {

TEST(AnimationCurve, SamplesLinearlyAndHoldsOutsideItsKeys) {
  AnimationClip clip("c", 3);
  // Keys are put in time order whatever order they are given in; before the first and after the
  // last, the nearest key's value holds.
  clip.position("", {{2, {10, 0, 0}}, {0, {0, 0, 0}}, {1, {10, 20, 0}}});  // given out of order
  // An active curve does not blend: it keeps a key's value until the next key is reached, so 0.999
  // still reads as off and 1 as on.
  clip.active("", {{0, false}, {1, true}, {2, false}});
  const AnimationCurve& position = clip.curves()[0];
  const AnimationCurve& active = clip.curves()[1];
  struct Case {
    float t;
    float x, y;
    float on;
  };
  // Position runs straight between keys. At 0.25 it is a quarter of the way to (10, 20), giving
  // 2.5 and 5; at 1.5, y is halfway from 20 back to 0, giving 10.
  const Case cases[] = {
      {-1, 0, 0, 0},  {0, 0, 0, 0},      {0.25f, 2.5f, 5, 0}, {0.999f, 9.99f, 19.98f, 0},
      {1, 10, 20, 1}, {1.5f, 10, 10, 1}, {2, 10, 0, 0},       {5, 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const auto p = position.sample(c.t);
    EXPECT_NEAR(p[0], c.x, 1e-4);
    EXPECT_NEAR(p[1], c.y, 1e-4);
    EXPECT_EQ(active.sample(c.t)[0], c.on);
  }
}

TEST(AnimationCurve, SingleKeyIsConstant) {
  AnimationClip clip("c", 1);
  clip.scale("", {{0.5f, {2, 3, 1}}});
  // Sampled before, on and after the key; index 1 is y.
  for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(clip.curves()[0].sample(t)[1], 3);
}

TEST(AnimationClip, RejectsBadData) {
  EXPECT_THROW(AnimationClip("c", -1), std::invalid_argument);
  AnimationClip clip("c", 1);
  EXPECT_THROW(clip.position("", {}), std::invalid_argument);
  // A moment must lie between 0 and the clip's length. Both ends are allowed, as the moment at 1
  // below shows.
  EXPECT_THROW(clip.moment(1.5f, "late"), std::invalid_argument);
  EXPECT_THROW(clip.moment(-0.1f, "early"), std::invalid_argument);
  clip.moment(0.5f, "b").moment(0.25f, "a").moment(1, "c");
  ASSERT_EQ(clip.moments().size(), 3u);
  // Moments are sorted by time as well: "a" at 0.25 was added second but comes first.
  EXPECT_EQ(clip.moments()[0].name, "a");
  EXPECT_EQ(clip.moments()[2].name, "c");
}

// Every property applied to the objects of the subtree, halfway through a one-second clip.
TEST(AnimationClip, DrivesEachPropertyOfTheSubtree) {
  TestEngine t;
  GameObject& root = t.create("Root");
  GameObject& child = root.addChild("Child");
  GameObject& leaf = child.addChild("Leaf");
  // The rotation curve below sets z alone, so nonzero x and y reveal whether it overwrites them.
  child.transform().setLocalEulerAngles({10, 20, 0});
  auto& childTint = child.addComponent<SpriteRenderer>();
  auto& leafTint = leaf.addComponent<SpriteRenderer>();
  // A colour other than white shows that the alpha curve leaves red, green and blue alone.
  leafTint.color = {0.2f, 0.4f, 0.6f, 1};
  AnimationClip clip("all", 1);
  // Paths start at the object holding the Animation: an empty path is that object itself, and
  // "Child/Leaf" goes down two levels.
  clip.position("", {{0, {0, 0, 0}}, {1, {4, -2, 0}}})
      .rotation("Child", {{0, 0}, {1, 90}})
      .eulerAngles("Child/Leaf", {{0, {0, 0, 0}}, {1, {0, 180, 360}}})
      .scale("Child/Leaf", {{0, {1, 1, 1}}, {1, {3, 3, 1}}})
      .color("Child", {{0, Color::black()}, {1, {1, 0, 1, 0}}})
      .alpha("Child/Leaf", {{0, 1}, {1, 0}})
      .active("Child/Leaf", {{0, true}, {0.5f, false}});
  auto& animation = root.addComponent<Animation>();
  animation.addClip(clip);
  ASSERT_TRUE(animation.play("all"));
  // Two quarter-second frames land exactly on 0.5, so the expected values are midpoints: 180
  // becomes 90, and a scale from 1 to 3 becomes 2.
  stepBy(t, 0.25);
  stepBy(t, 0.25);

  EXPECT_EQ(root.transform().localPosition(), Vec3(2, -1, 0));
  EXPECT_EQ(child.transform().localEulerAngles(), Vec3(10, 20, 45));  // z only
  EXPECT_EQ(leaf.transform().localEulerAngles(), Vec3(0, 90, 180));
  EXPECT_EQ(leaf.transform().localScale(), Vec3(2, 2, 1));
  EXPECT_EQ(childTint.color, (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(leafTint.color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));  // alpha only
  // The leaf is switched off in the same frame that sets its halfway pose and alpha, and still
  // receives those values.
  EXPECT_FALSE(leaf.activeSelf());
  EXPECT_TRUE(t.warnings().empty());
}

// Colour and alpha keyframes drive every drawn component: UI images and texts (tagged runs fading
// with the text) and world sprites.
TEST(AnimationClip, ColourKeyframesTintImagesTextsAndSprites) {
  // Each case supplies a function that adds one kind of drawn component and returns it as
  // Tintable, so the same checks serve the three kinds.
  struct Case {
    const char* name;
    std::function<Tintable&(GameObject&)> add;
  };
  const std::vector<Case> cases = {
      {"image", [](GameObject& o) -> Tintable& { return o.addComponent<Image>(); }},
      {"text",
       [](GameObject& o) -> Tintable& {
         auto& text = o.addComponent<Text>();
         text.setText("<color=#00FF00>go</color>");
         return text;
       }},
      {"sprite", [](GameObject& o) -> Tintable& { return o.addComponent<SpriteRenderer>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    GameObject& canvas = t.create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& drawn = canvas.addChild("Drawn");
    Tintable& tint = c.add(drawn);
    auto& animation = canvas.addComponent<Animation>();
    animation.addClip(AnimationClip("red", 1).color("Drawn", {{0, Color::white()}, {1, {1, 0, 0, 1}}}));
    animation.addClip(AnimationClip("fade", 1).alpha("Drawn", {{0, 1}, {1, 0.25f}}));
    ASSERT_TRUE(animation.play("red"));
    // Three half-second frames run past the end of the one-second clip, so the last key's colour
    // is what remains.
    stepsOf(t, 0.5, 3);
    EXPECT_EQ(tint.tint(), (Color{1, 0, 0, 1}));
    ASSERT_TRUE(animation.play("fade"));
    stepsOf(t, 0.5, 3);
    // Red comes from the clip played before; "fade" changes alpha alone and must not bring white
    // back.
    EXPECT_EQ(tint.tint(), (Color{1, 0, 0, 0.25f}));
    if (drawn.getComponent<Text>()) {
      RecordingRenderer r;
      UiSystem::of(t.engine()).draw(r, RenderMode::ScreenSpace);
      ASSERT_EQ(r.calls.size(), 1u);
      // The tagged run keeps the green of its tag rather than the red tint, but takes over the
      // text's alpha of 0.25.
      EXPECT_NE(r.calls[0].find("[go|rgba(0,1,0,0.25)]"), std::string::npos) << r.calls[0];
    }
    EXPECT_TRUE(t.warnings().empty());
  }
}

TEST(AnimationClip, MissingTargetsAreSkippedWithOneWarning) {
  TestEngine t;
  GameObject& root = t.create("Root");
  root.addChild("Plain");  // no tintable component
  auto& animation = root.addComponent<Animation>();
  // Two of the three curves have no usable target: "Nowhere" is not a child, and "Plain" has
  // nothing to tint. The curve for the root still has to work.
  animation.addClip(AnimationClip("c", 1)
                        .position("Nowhere", {{0, {1, 1, 1}}})
                        .alpha("Plain", {{0, 0}})
                        .position("", {{0, {5, 0, 0}}}));
  animation.play("c");
  // Playing again must not repeat the warning; a single one names both targets.
  animation.play("c");
  t.frames(3);
  EXPECT_EQ(root.transform().localPosition(), Vec3(5, 0, 0));
  ASSERT_EQ(t.warnings().size(), 1u);
  EXPECT_NE(t.warnings()[0].find("\"Nowhere\", \"Plain\""), std::string::npos);
}

}  // namespace
