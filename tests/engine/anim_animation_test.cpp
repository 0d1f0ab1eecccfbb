/*
 * Checks when an Animation calls back for the moments and the end of a clip, and what it plays
 * after being hidden and shown. Most tests use a fixture whose callbacks write name and engine
 * time into a journal; they step frames of chosen length and compare the journal with the expected
 * entries. Frame lengths given to the step helpers are binary fractions such as 0.125 or 0.3125,
 * which add up without rounding, so a moment can lie exactly on a frame boundary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_support.h"
#include "engine/anim/animation.h"

using namespace engine;

namespace {

// An object with an Animation whose moments and end are written into a journal.
struct Fixture {
  // Members are initialised in this order, and each reference is taken from the member before it,
  // so the order must stay. The callbacks keep a pointer to the fixture, which therefore must not
  // be moved.
  TestEngine t;
  GameObject& object = t.create("Banner");
  Animation& animation = object.addComponent<Animation>();
  std::vector<std::string> journal;

  // Each name is captured as a bare pointer, so pass string literals. The end callback is
  // installed even for an empty list, which is how a test listens for the end alone.
  void listen(std::initializer_list<const char*> moments) {
    for (const char* name : moments)
      animation.onMoment(name, [this, name] { journal.push_back(std::string(name) + "@" + now()); });
    animation.setEndCallback([this](const std::string& clip) { journal.push_back("end:" + clip + "@" + now()); });
  }
  // Engine time rounded to whole milliseconds: 0.3125 s is 312.5 and becomes "313".
  std::string now() { return std::to_string(static_cast<int>(t->time().time * 1000 + 0.5)); }
};

TEST(AnimationMoments, FireOnceInTheFrameThatReachesThem) {
  struct Case {
    const char* what;
    bool loop;
    std::vector<double> frames;
    std::vector<std::string> expected;
  };
  // A moment carries the time of the frame that reaches it, not its own. In the second case the
  // frames end at 0.125, 0.4375, 0.75 and 1.0625, so "half" at 0.5 is journaled at 750. In the
  // last case the fourth frame goes from 0.9375 to 1.25 and yields the old loop's "last" before
  // the new loop's "start". Loops journal no end.
  const std::vector<Case> cases = {
      {"one shot, moments on frame boundaries",
       false,
       {0.25, 0.25, 0.25, 0.25, 0.25},
       {"start@250", "half@500", "last@1000", "end:clip@1000"}},
      {"one shot, a frame spans several moments",
       false,
       {0.125, 0.3125, 0.3125, 0.3125},
       {"start@125", "half@750", "last@1063", "end:clip@1063"}},
      {"loop, each moment every loop",
       true,
       {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25},
       {"start@250", "half@500", "last@1000", "start@1250", "half@1500", "last@2000", "start@2250"}},
      {"loop, a frame across the wrap",
       true,
       {0.3125, 0.3125, 0.3125, 0.3125},
       {"start@313", "half@625", "last@1250", "start@1250"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.animation.addClip(AnimationClip("clip", 1, c.loop).moment(0, "start").moment(0.5f, "half").moment(1, "last"));
    f.listen({"start", "half", "last"});
    // play itself does not fire the moment at 0; it comes with the first frame, hence "start@250".
    f.animation.play("clip");
    for (double frame : c.frames) stepBy(f.t, frame);
    EXPECT_EQ(f.journal, c.expected);
  }
}

TEST(AnimationMoments, OneShotEndsOnceAndKeepsItsLastPose) {
  Fixture f;
  f.animation.addClip(AnimationClip("grow", 0.5f).scale("", {{0, {1, 1, 1}}, {0.5f, {2, 2, 2}}}));
  f.listen({});
  f.animation.play("grow");
  EXPECT_TRUE(f.animation.isPlaying("grow"));
  // Eight frames make one second, twice the clip's length, which leaves room for a second end to
  // show up if there were one.
  stepsOf(f.t, 0.125, 8);
  EXPECT_EQ(f.journal, std::vector<std::string>{"end:grow@500"});
  EXPECT_FALSE(f.animation.isPlaying());
  EXPECT_EQ(f.object.transform().localScale(), Vec3(2, 2, 2));
}

TEST(AnimationMoments, CallbackThatPlaysAnotherClipStopsTheRest) {
  Fixture f;
  f.animation.addClip(AnimationClip("a", 1).moment(0.25f, "switch").moment(0.25f, "after"));
  f.animation.addClip(AnimationClip("b", 1));
  f.listen({"after"});
  // Both moments of "a" fall due in the same frame. Once the first starts "b", the one still
  // waiting belongs to a clip that no longer plays and must be dropped.
  f.animation.onMoment("switch", [&] { f.animation.play("b"); });
  f.animation.play("a");
  stepBy(f.t, 0.25);
  EXPECT_TRUE(f.animation.isPlaying("b"));
  stepsOf(f.t, 0.125, 16);
  // "b" starts at 0.25 s and lasts one second, hence 1250.
  EXPECT_EQ(f.journal, std::vector<std::string>{"end:b@1250"});  // neither "after" nor the end of "a"
}

TEST(AnimationMoments, FailingCallbackIsLoggedAndPlayGoesOn) {
  Fixture f;
  f.animation.addClip(AnimationClip("a", 0.5f).moment(0.25f, "bad").moment(0.25f, "good"));
  f.listen({"good"});
  // The exception must not leave the frame: it becomes one logged error that holds its text and
  // the moment's name, and "good", due in the same frame, still runs.
  f.animation.onMoment("bad", [] { throw std::runtime_error("broken handler"); });
  f.animation.play("a");
  stepsOf(f.t, 0.125, 8);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"good@250", "end:a@500"}));
  ASSERT_EQ(f.t.errors().size(), 1u);
  EXPECT_NE(f.t.errors()[0].find("broken handler"), std::string::npos);
  EXPECT_NE(f.t.errors()[0].find("\"bad\""), std::string::npos);
}

TEST(AnimationMoments, DestroyingTheObjectInACallbackIsSafe) {
  Fixture f;
  f.animation.addClip(AnimationClip("a", 1).moment(0.25f, "kill").moment(0.25f, "after"));
  f.listen({"after"});
  // The object goes away while its own Animation is still calling back. From here on the test uses
  // just the engine and the journal, because f.object and f.animation no longer refer to anything
  // live.
  f.animation.onMoment("kill", [&] { f.t->destroyImmediate(f.object); });
  f.animation.play("a");
  f.t.seconds(2);
  EXPECT_TRUE(f.journal.empty());
  EXPECT_EQ(f.t.tryFind("Banner"), nullptr);
}

TEST(Animation, UnknownClipWarnsOnceAndChangesNothing) {
  Fixture f;
  f.animation.addClip(AnimationClip("a", 1).position("", {{0, {0, 0, 0}}, {1, {1, 0, 0}}}));
  f.animation.play("a");
  EXPECT_FALSE(f.animation.play("Dya"));
  ASSERT_EQ(f.t.warnings().size(), 1u);
  EXPECT_NE(f.t.warnings()[0].find("\"Dya\""), std::string::npos);
  EXPECT_TRUE(f.animation.isPlaying("a"));
  // With no clips at all, play returns false as well, and frames pass with nothing to animate.
  Fixture empty;
  EXPECT_FALSE(empty.animation.play("a"));
  empty.t.frames(5);
  EXPECT_FALSE(empty.animation.isPlaying());
}

TEST(Animation, ShowingAgainRestartsTheClipThatWasPlaying) {
  Fixture f;
  f.animation.addClip(AnimationClip("pulse", 1, true).position("", {{0, {0, 0, 0}}, {1, {8, 0, 0}}}));
  f.animation.play("pulse");
  stepBy(f.t, 0.25);
  stepBy(f.t, 0.25);
  // The clip moves 8 units in one second, so half a second gives 4.
  EXPECT_EQ(f.object.transform().localPosition(), Vec3(4, 0, 0));
  f.object.setActive(false);
  stepBy(f.t, 0.25);
  EXPECT_FALSE(f.animation.isPlaying());
  f.object.setActive(true);
  EXPECT_TRUE(f.animation.isPlaying("pulse"));
  // Showing starts the clip from its beginning and applies that pose at once, before a frame has
  // run. Resuming would have left x at 4.
  EXPECT_EQ(f.object.transform().localPosition(), Vec3(0, 0, 0));
  stepBy(f.t, 0.25);
  EXPECT_EQ(f.object.transform().localPosition(), Vec3(2, 0, 0));
}

TEST(Animation, WhatPlaysWhenShown) {
  // Each case begins with "a" playing and the object hidden; the function then runs while it is
  // still hidden, for the stop cases too. Lambdas without captures convert to the plain function
  // pointer.
  struct Case {
    const char* what;
    void (*before)(Fixture&);  // with the object hidden
    const char* playing;       // after showing, "" for nothing
  };
  const Case cases[] = {
      {"asked for while hidden", [](Fixture& f) { f.animation.play("b"); }, "b"},
      {"stopped before hiding", [](Fixture& f) { f.animation.stop(); }, ""},
      {"default clip, nothing to restart",
       [](Fixture& f) {
         // Without this stop "a" would be restarted, and the default clip would not get its turn.
         f.animation.stop();
         f.animation.setDefaultClip("b");
       },
       "b"},
      {"restart wins over the default", [](Fixture& f) { f.animation.setDefaultClip("b"); }, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.animation.addClip(AnimationClip("a", 1, true)).addClip(AnimationClip("b", 1, true));
    f.animation.play("a");
    f.object.setActive(false);
    c.before(f);
    f.object.setActive(true);
    EXPECT_EQ(f.animation.isPlaying(), *c.playing != '\0');
    if (*c.playing) {
      EXPECT_TRUE(f.animation.isPlaying(c.playing));
    }
  }
}

TEST(Animation, OneShotThatEndedDoesNotReplayOnShow) {
  Fixture f;
  f.animation.addClip(AnimationClip("door", 0.25f).moment(0.25f, "puff"));
  f.listen({"puff"});
  f.animation.play("door");
  // Half a second is twice the clip's length, so it has ended before the object is hidden, and
  // nothing is left to restart.
  stepsOf(f.t, 0.125, 4);
  f.object.setActive(false);
  f.object.setActive(true);
  stepsOf(f.t, 0.125, 4);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"puff@250", "end:door@250"}));
}

TEST(Animation, ParentHiddenAlsoRestarts) {
  TestEngine t;
  GameObject& panel = t.create("Panel");
  GameObject& star = panel.addChild("Star");
  auto& animation = star.addComponent<Animation>();
  animation.addClip(AnimationClip("spin", 1).rotation("", {{0, 0}, {1, 360}}));
  animation.play("spin");
  stepBy(t, 0.25);
  // Star's own active flag is not touched; it is hidden through its parent. No frame runs between
  // hiding and showing, so the restart can't depend on one.
  panel.setActive(false);
  panel.setActive(true);
  // The star had turned 90 degrees after a quarter of the clip; zero here shows the restart.
  EXPECT_EQ(star.transform().localEulerAngles().z, 0);
  EXPECT_DOUBLE_EQ(animation.clipTime(), 0);
}

}  // namespace
