/*
 * Checks that a key press is reported for one frame only, and that a particle burst plays again
 * whenever its object is shown. The first test records the input state from inside a component's
 * update, where game code would read it; the second toggles an object's active flag and counts the
 * plays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/input/input_system.h"
#include "engine/ui/particle_burst.h"
#include "support/test_engine.h"

using engine::InputEvent;
using engine::InputSystem;
using engine::KeyCode;
using engine::TestEngine;
using engine::Vec2;

namespace {

// Writes down, in its update, whether a key went down in that frame.
class KeyWatcher : public engine::Component {
 public:
  std::vector<bool> seen;

 protected:
  void update() override { seen.push_back(InputSystem::of(engine()).anyKeyDown()); }
};

TEST(Input, AnyKeyDownHoldsForTheFrameOfThePressOnly) {
  TestEngine t;
  auto& watcher = t.create("Watcher").addComponent<KeyWatcher>();
  t.frames(1);
  t.pressKey(KeyCode::Other);
  t.frames(1);
  t.pointerDown({10, 10});
  t.pointerMove({20, 20});
  t.pointerUp({20, 20});
  t.backend().injectInput(InputEvent::textInput("x"));  // text alone is no key press
  t.frames(1);
  // Three entries come from the frames(1) calls and four from the key and pointer helpers, which
  // run frames themselves. The second true is the pointer going down, which counts as a key;
  // moving and releasing it do not.
  EXPECT_THAT(watcher.seen, ::testing::ElementsAre(false, true, false, true, false, false, false));
  EXPECT_FALSE(InputSystem::of(t.engine()).pointerPressed());
  EXPECT_EQ(InputSystem::of(t.engine()).pointerPosition(), (Vec2{20, 20}));
}

TEST(Input, EffectsPlayEachTimeTheyAreShown) {
  TestEngine t;
  engine::GameObject& effect = t.create("particlePlus");
  effect.setActive(false);
  auto& burst = effect.addComponent<engine::ParticleBurst>();
  burst.duration = 0.5f;
  int shown = 0;
  burst.onShown.connect([&] { ++shown; });
  // Adding the component to an inactive object starts nothing.
  EXPECT_EQ(burst.playCount(), 0);
  effect.setActive(true);
  EXPECT_TRUE(burst.isPlaying());
  // Longer than the 0.5 second duration, so the burst has ended by itself before the object is
  // hidden.
  t.seconds(0.6);
  EXPECT_FALSE(burst.isPlaying());
  effect.setActive(false);
  effect.setActive(true);
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_EQ(burst.playCount(), 2);
  EXPECT_EQ(shown, 2);
}

}  // namespace
