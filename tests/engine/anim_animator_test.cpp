/*
 * Checks an Animator against a small state machine: which state it is in after parameters change,
 * what triggers, moments and state ends do, and how hiding affects it. The tests set parameters on
 * the fixture's animator, run frames so that transitions can be taken, then read the current
 * state. Mistyped names give warnings on a running Animator, while the controller throws for them
 * as it is being built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anim_support.h"
#include "engine/anim/animator.h"

using namespace engine;

namespace {

// A figure's machine: idle, walk, act; deaths by an integer; a one-shot wave by trigger that goes
// back to idle at its end.
std::shared_ptr<const AnimatorController> figureController() {
  // The tests expect a new Animator to be in Idle, the state added first.
  auto c = std::make_shared<AnimatorController>();
  c->addBool("walk").addBool("act").addInteger("dieDay").addTrigger("wave");
  c->addState("Idle", AnimationClip("idle", 1, true))
      .addState("Walk", AnimationClip("walk", 1, true).moment(0.5f, "step"))
      .addState("Act", AnimationClip("act", 1, true))
      .addState("Die1", AnimationClip("die1", 1))
      .addState("Die2", AnimationClip("die2", 1))
      .addState("Wave", AnimationClip("wave", 0.5f));
  // These can be taken from whatever state is current, and neither death has a transition leading
  // out. A value such as 3 matches neither and changes nothing.
  c->addAnyStateTransition("Die1").whenEquals("dieDay", 1);
  c->addAnyStateTransition("Die2").whenEquals("dieDay", 2);
  c->addTransition("Idle", "Walk").whenTrue("walk");
  // With walk false and act true, this transition and the next both hold. The tests expect Act, so
  // the narrower one is added first.
  c->addTransition("Walk", "Act").whenFalse("walk").whenTrue("act");
  c->addTransition("Walk", "Idle").whenFalse("walk");
  c->addTransition("Act", "Walk").whenTrue("walk");
  c->addTransition("Idle", "Wave").onTrigger("wave");
  c->addTransition("Wave", "Idle").afterEnd();
  return c;
}

struct Fixture {
  TestEngine t;
  GameObject& object = t.create("Model");
  Animator& animator = object.addComponent<Animator>(figureController());
};

TEST(Animator, TakesTransitionsFromItsParameters) {
  struct Step {
    void (*set)(Animator&);
    const char* state;
  };
  // The rows build on one another, because parameters keep their values from row to row: "act",
  // set in the third row, takes effect in the fourth, when "walk" is cleared. Reordering or
  // dropping a row changes what the later ones should expect.
  const std::vector<Step> steps = {
      {[](Animator&) {}, "Idle"},
      {[](Animator& a) { a.setBool("walk", true); }, "Walk"},
      {[](Animator& a) { a.setBool("act", true); }, "Walk"},  // still walking
      {[](Animator& a) { a.setBool("walk", false); }, "Act"},
      {[](Animator& a) { a.setBool("walk", true); }, "Walk"},
      {[](Animator& a) { a.setBool("act", false), a.setBool("walk", false); }, "Idle"},
      {[](Animator& a) { a.setInteger("dieDay", 3); }, "Idle"},
      {[](Animator& a) { a.setInteger("dieDay", 2); }, "Die2"},
      {[](Animator& a) { a.setBool("walk", true); }, "Die2"},  // no way out of a death
  };
  Fixture f;
  EXPECT_EQ(f.animator.currentState(), "Idle");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i].set(f.animator);
    f.t.frames(1);
    EXPECT_EQ(f.animator.currentState(), steps[i].state);
  }
  // No warning may appear, which confirms that the rows use parameter names and types the
  // controller knows.
  EXPECT_TRUE(f.t.warnings().empty());
}

TEST(Animator, TriggerIsConsumedAndExitTimeReturns) {
  Fixture f;
  f.animator.setTrigger("wave");
  f.t.frames(1);
  EXPECT_EQ(f.animator.currentState(), "Wave");
  std::vector<std::string> ended;
  f.animator.setEndCallback([&](const std::string& state) { ended.push_back(state); });
  // One second covers the rest of the half-second wave and about half of the idle loop, so "Wave"
  // is the single end reported. A trigger still set would send Idle straight back to Wave.
  f.t.seconds(1);
  EXPECT_EQ(f.animator.currentState(), "Idle");  // the trigger did not fire a second wave
  EXPECT_EQ(ended, std::vector<std::string>{"Wave"});
}

TEST(Animator, MomentsOfTheCurrentStateCallBack) {
  Fixture f;
  int steps = 0;
  f.animator.onMoment("step", [&] { ++steps; });
  f.animator.setBool("walk", true);
  // The next step would come at 3.5 s; the extra 0.1 s past 2.5 leaves room for the frame in which
  // Walk is entered.
  f.t.seconds(2.6);
  EXPECT_EQ(steps, 3);  // at 0.5, 1.5 and 2.5 seconds of walking
}

TEST(Animator, ShowingAgainStartsFromEntryKeepingParameters) {
  Fixture f;
  f.animator.setBool("walk", true);
  f.t.frames(1);
  f.object.setActive(false);
  f.object.setActive(true);
  // The state falls back at once, while "walk" stays true; the next frame therefore takes the
  // transition to Walk again.
  EXPECT_EQ(f.animator.currentState(), "Idle");
  EXPECT_TRUE(f.animator.getBool("walk"));
  f.t.frames(1);
  EXPECT_EQ(f.animator.currentState(), "Walk");
}

TEST(Animator, PlayJumpsToAState) {
  Fixture f;
  // There is no transition from Idle to Act, and no frame has run: play goes there directly.
  f.animator.play("Act");
  EXPECT_EQ(f.animator.currentState(), "Act");
  f.object.setActive(false);
  // A play requested while hidden is kept and takes the place of the entry state on showing.
  f.animator.play("Die1");
  f.object.setActive(true);
  EXPECT_EQ(f.animator.currentState(), "Die1");
}

// Each of the four calls is wrong in its own way: a misspelled parameter, a bool given to an
// integer, an integer given to a bool, and a state that does not exist. Hence four warnings, with
// the values left as they were.
TEST(Animator, UnknownNamesWarnAndChangeNothing) {
  Fixture f;
  f.animator.setBool("wlak", true);
  f.animator.setBool("dieDay", true);  // an integer, not a bool
  f.animator.setInteger("walk", 1);
  f.animator.play("Nowhere");
  EXPECT_FALSE(f.animator.getBool("walk"));
  EXPECT_EQ(f.animator.getInteger("dieDay"), 0);
  EXPECT_EQ(f.animator.currentState(), "Idle");
  EXPECT_EQ(f.t.warnings().size(), 4u);
}

TEST(AnimatorController, RejectsMistakesWhenBuilt) {
  AnimatorController c;
  c.addBool("walk").addInteger("n").addTrigger("go").addState("A").addState("B");
  // A repeated state or parameter name is refused, and so is a transition to an undeclared state.
  EXPECT_THROW(c.addState("A"), std::invalid_argument);
  EXPECT_THROW(c.addBool("walk"), std::invalid_argument);
  EXPECT_THROW(c.addTransition("A", "C"), std::invalid_argument);
  EXPECT_THROW(c.addTransition("A", "B").whenTrue("run"), std::invalid_argument);
  // This and the next three use parameters that exist but have the wrong type for the condition: a
  // trigger, for one, can't be tested with whenTrue.
  EXPECT_THROW(c.addTransition("A", "B").whenEquals("walk", 1), std::invalid_argument);
  EXPECT_THROW(c.addTransition("A", "B").whenTrue("n"), std::invalid_argument);
  EXPECT_THROW(c.addTransition("A", "B").whenTrue("go"), std::invalid_argument);
  EXPECT_THROW(c.addTransition("A", "B").onTrigger("walk"), std::invalid_argument);
  // A controller without states offers nothing to start in, so the Animator's constructor refuses
  // it.
  EXPECT_THROW(Animator(std::make_shared<const AnimatorController>()), std::invalid_argument);
}

}  // namespace
