/*
 * Checks when component hooks run, from creation through activation to destruction, and what
 * happens when a hook destroys objects or throws. Most tests attach Recorder components that write
 * their hook calls to a shared journal, then compare the whole journal, so a missing, repeated or
 * misplaced call fails. Awake and onEnable run while an object is being set up, whereas start and
 * update need a frame, which is why the tests step frames explicitly. Two parameterised suites run
 * a list of actions against a fixed scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "recorder.h"
#include "support/test_engine.h"

using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::TestEngine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Journal = std::vector<std::string>;

namespace {

struct HookOrderCase {
  const char* name;
  std::function<void(TestEngine&, GameObject&, Recorder&)> act;
  Journal expected;  // after the first two frames
  // GoogleTest finds this friend by argument-dependent lookup and prints the case name instead of
  // the raw bytes of the struct.
  friend void PrintTo(const HookOrderCase& c, std::ostream* os) { *os << c.name; }
};

class HookOrder : public ::testing::TestWithParam<HookOrderCase> {};

TEST_P(HookOrder, FollowsTheLifecycle) {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  TestEngine t;
  GameObject& object = t.create("Object");
  Recorder& recorder = object.addComponent<Recorder>(journal, "r");
  // Two frames take the recorder past awake, onEnable, start and its first updates. Clearing the
  // journal afterwards leaves only what the action causes.
  t.frames(2);
  journal.clear();
  GetParam().act(t, object, recorder);
  EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, HookOrder,
                         ::testing::Values(HookOrderCase{"Deactivate",
                                                         [](TestEngine& t, GameObject& o, Recorder&) {
                                                           // The frame after the switch shows that an inactive
                                                           // object gets no update.
                                                           o.setActive(false), t.frames(1);
                                                         },
                                                         {"r.onDisable"}},
                                           HookOrderCase{"Reactivate",
                                                         [](TestEngine& t, GameObject& o, Recorder&) {
                                                           // Coming back gives onEnable but no second awake or
                                                           // start, as those run once in a component's life.
                                                           o.setActive(false);
                                                           o.setActive(true);
                                                           t.frames(1);
                                                         },
                                                         {"r.onDisable", "r.onEnable", "r.update"}},
                                           HookOrderCase{"DisableComponent",
                                                         [](TestEngine& t, GameObject&, Recorder& r) {
                                                           r.setEnabled(false);
                                                           // This frame passes while the component is disabled,
                                                           // so it adds no update. None follows the re-enabling
                                                           // either, since no further frame is run.
                                                           t.frames(1);
                                                           r.setEnabled(true);
                                                         },
                                                         {"r.onDisable", "r.onEnable"}},
                                           HookOrderCase{"DeactivateParent",
                                                         [](TestEngine& t, GameObject& o, Recorder&) {
                                                           GameObject& parent = t.create("Parent");
                                                           // Moving under an active parent writes nothing to
                                                           // the journal; the two entries come from toggling
                                                           // the parent, which reaches the child although its
                                                           // own flag is unchanged.
                                                           o.setParent(&parent);
                                                           parent.setActive(false);
                                                           parent.setActive(true);
                                                         },
                                                         {"r.onDisable", "r.onEnable"}},
                                           HookOrderCase{"Destroy",
                                                         [](TestEngine& t, GameObject& o, Recorder&) {
                                                           // An object waiting to be destroyed gets no further
                                                           // update. The second frame shows that its hooks are
                                                           // not run again.
                                                           t->destroy(o);
                                                           t.frames(1);
                                                           t.frames(1);
                                                         },
                                                         {"r.onDisable", "r.onDestroy"}},
                                           HookOrderCase{"DestroyInactive",
                                                         [](TestEngine& t, GameObject& o, Recorder&) {
                                                           // The onDisable comes from this call, and the
                                                           // destruction does not repeat it. The onDestroy
                                                           // still runs because the component has been awake.
                                                           o.setActive(false);
                                                           t->destroyImmediate(o);
                                                         },
                                                         {"r.onDisable", "r.onDestroy"}}),
                         [](const auto& info) { return info.param.name; });

TEST(Lifecycle, CreationRunsAwakeAndOnEnableThenStartBeforeTheFirstUpdate) {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  TestEngine t;
  GameObject& object = t.create("Object");
  object.addComponent<Recorder>(journal, "a");
  object.addComponent<Recorder>(journal, "b");
  EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable", "b.awake", "b.onEnable"));
  t.frames(2);
  // Start is not a separate pass over all components: each one starts directly before its own
  // first update, so a has already updated when b starts.
  EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable", "b.awake", "b.onEnable", "a.start", "a.update", "b.start",
                                   "b.update", "a.update", "b.update"));
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenFirstActivated) {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  TestEngine t;
  GameObject& parent = t.create("Parent");
  parent.setActive(false);
  GameObject& child = t.create("Child", &parent);
  child.addComponent<Recorder>(journal, "c");
  t.frames(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag stays true under an inactive parent; only the combined state is false.
  EXPECT_TRUE(child.activeSelf());
  parent.setActive(true);
  t.frames(1);
  EXPECT_THAT(journal, ElementsAre("c.awake", "c.onEnable", "c.start", "c.update"));
}

TEST(Lifecycle, BuildDefersAwakeUntilTheBuilderHasWiredEverything) {
  struct Reader : Component {
    Handle<GameObject> target;
    std::string seen;
    // Records what awake could see at that moment, so the test can tell an early call from a
    // deferred one.
    void awake() override { seen = target ? target->name() : "missing"; }
  };
  TestEngine t;
  Reader* reader = nullptr;
  // Outside build, addComponent would run awake at once, before target is set on the next line,
  // and seen would be "missing".
  t->build([&] {
    reader = &t.create("Reader").addComponent<Reader>();
    reader->target = t.create("Target");
  });
  EXPECT_EQ(reader->seen, "Target");
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  struct Killer : Component {
    Handle<GameObject> victim;
    bool victimAliveAfterDestroy = false;
    void update() override {
      if (!victim) return;
      engine().destroy(*victim);
      // Read directly after the destroy call, while the frame is still running, to show that the
      // handle remains valid until the frame ends.
      victimAliveAfterDestroy = !victim.missing();
    }
  };
  Journal journal;  // outlives the engine, whose teardown still writes to it
  TestEngine t;
  GameObject& victim = t.create("Victim");
  victim.addComponent<Recorder>(journal, "v");
  t.create("Child", &victim);
  Killer& killer = t.create("Killer").addComponent<Killer>();
  killer.victim = victim;
  // Taken before the frame, because the child goes with its parent and could not be found by path
  // afterwards.
  Handle<GameObject> child = t.find("Victim/Child");
  t.frames(1);
  EXPECT_TRUE(killer.victimAliveAfterDestroy);
  EXPECT_TRUE(killer.victim.missing());
  EXPECT_TRUE(child.missing());
  EXPECT_EQ(t.tryFind("Victim"), nullptr);
  // The single v.update is there because Victim was created before Killer and so updated earlier
  // in the same frame.
  EXPECT_THAT(journal, ElementsAre("v.awake", "v.onEnable", "v.start", "v.update", "v.onDisable", "v.onDestroy"));
}

TEST(Lifecycle, DestroyImmediateAndComponentDestroy) {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  TestEngine t;
  GameObject& object = t.create("Object");
  Handle<Recorder> first = object.addComponent<Recorder>(journal, "a");
  Handle<Recorder> second = object.addComponent<Recorder>(journal, "b");
  t->destroy(*first);
  EXPECT_EQ(object.getComponent<Recorder>(), second.get()) << "pending destruction is gone for lookups";
  // The component is already skipped by lookups, but it exists until the frame ends, so its handle
  // still resolves.
  EXPECT_FALSE(first.missing());
  t.frames(1);
  EXPECT_TRUE(first.missing());
  // Drops the hooks of the first component, leaving the journal to show that destroying the object
  // runs only those of the second.
  journal.clear();
  t->destroyImmediate(object);
  EXPECT_TRUE(second.missing());
  EXPECT_THAT(journal, ElementsAre("b.onDisable", "b.onDestroy"));
  EXPECT_TRUE(t->rootObjects().empty());
}

TEST(Lifecycle, ObjectDestroyingItselfInAwakeNeverStarts) {
  struct SelfDestroyer : Component {
    explicit SelfDestroyer(bool& started) : started_(started) {}
    // Runs inside addComponent. The deferred destroy keeps the component alive until the end of
    // the frame, so the reference returned there can still be put in a handle.
    void awake() override { engine().destroy(gameObject()); }
    void start() override { started_ = true; }
    bool& started_;
  };
  // Declared before the engine because the component keeps a reference to it.
  bool started = false;
  TestEngine t;
  Handle<SelfDestroyer> c = t.create("Copy").addComponent<SelfDestroyer>(started);
  t.frames(1);
  EXPECT_TRUE(c.missing());
  EXPECT_FALSE(started);
}

// What a hook of a destruction does to the objects being destroyed. The scene: "P" (recorder p)
// with a child "C" (recorder c, then the hook) holding an inactive "G" (recorder g, never awake).
struct DestructionHookCase {
  const char* name;
  // Path of the object to destroy: "P" takes the whole tree, "P/C" starts at the child.
  const char* destroyed;
  // Runs in the middle of the destruction, when C is being disabled.
  std::function<void(TestEngine&, GameObject& c, Journal&)> inOnDisableOfC;
  Journal expected;   // after the destruction and one frame
  const char* error;  // fragment of the one error line expected, or nullptr
  friend void PrintTo(const DestructionHookCase& c, std::ostream* os) { *os << c.name; }
};

class DestructionHooks : public ::testing::TestWithParam<DestructionHookCase> {};

TEST_P(DestructionHooks, RunOnceAndWakeNothing) {
  struct Hook : Component {
    std::function<void()> act;
    // Calling an empty std::function throws, so act has to be set before the component is first
    // disabled.
    void onDisable() override { act(); }
  };
  const DestructionHookCase& c = GetParam();
  Journal journal;  // outlives the engine, whose teardown still writes to it
  TestEngine t;
  GameObject& p = t.create("P");
  p.addComponent<Recorder>(journal, "p");
  GameObject& child = t.create("C", &p);
  child.addComponent<Recorder>(journal, "c");
  child.addComponent<Hook>().act = [&] { c.inOnDisableOfC(t, child, journal); };
  GameObject& g = t.create("G", &child);
  // Switched off before its recorder is added, so that recorder never wakes. No g entry may appear
  // in any expected journal, not even when a hook activates G.
  g.setActive(false);
  g.addComponent<Recorder>(journal, "g");
  t.frames(1);
  journal.clear();
  t->destroyImmediate(t.find(c.destroyed));
  // One more frame, so that anything the hook left waiting to start or update would show up in the
  // journal.
  t.frames(1);
  EXPECT_THAT(journal, ElementsAreArray(c.expected));
  // Objects made or moved by the hook must be gone too. In the "P/C" case the root disappears
  // because the hook destroys it.
  EXPECT_TRUE(t->rootObjects().empty());
  if (c.error) {
    ASSERT_EQ(t.errors().size(), 1u);
    EXPECT_THAT(t.errors()[0], ::testing::HasSubstr(c.error));
  } else {
    EXPECT_TRUE(t.errors().empty());
  }
}

// Destroying P disables the whole tree from the top and only then runs the onDestroy hooks, hence
// p, c, p, c. Components added on the way leave no "late" entry. In the last case C is already
// being destroyed when its hook destroys P, so C finishes first and its hooks are not run twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestructionHooks,
    ::testing::Values(
        DestructionHookCase{"ComponentAdded",
                            "P",
                            [](TestEngine&, GameObject& c, Journal& j) { c.addComponent<Recorder>(j, "late"); },
                            {"p.onDisable", "c.onDisable", "p.onDestroy", "c.onDestroy"},
                            nullptr},
        DestructionHookCase{
            "ChildMade",
            "P",
            [](TestEngine& t, GameObject& c, Journal& j) { t.create("New", &c).addComponent<Recorder>(j, "late"); },
            {"p.onDisable", "c.onDisable", "p.onDestroy", "c.onDestroy"},
            nullptr},
        DestructionHookCase{"InactiveChildShown",
                            "P",
                            [](TestEngine&, GameObject& c, Journal&) { c.child(0).setActive(true); },
                            {"p.onDisable", "c.onDisable", "p.onDestroy", "c.onDestroy"},
                            nullptr},
        DestructionHookCase{"ParentHidden",
                            "P",
                            [](TestEngine&, GameObject& c, Journal&) { c.parent()->setActive(false); },
                            {"p.onDisable", "c.onDisable", "p.onDestroy", "c.onDestroy"},
                            nullptr},
        DestructionHookCase{"MovedOut",
                            "P",
                            [](TestEngine&, GameObject& c, Journal&) { c.setParent(nullptr); },
                            {"p.onDisable", "c.onDisable", "p.onDestroy", "c.onDestroy"},
                            "cannot move"},
        DestructionHookCase{"ParentDestroyedImmediately",
                            "P/C",
                            [](TestEngine& t, GameObject& c, Journal&) { t->destroyImmediate(*c.parent()); },
                            {"c.onDisable", "c.onDestroy", "p.onDisable", "p.onDestroy"},
                            nullptr}));

TEST(Lifecycle, HandleThrowsWhenMissing) {
  TestEngine t;
  // A handle that was never set throws the same error as one whose object has been destroyed.
  Handle<GameObject> empty;
  EXPECT_THROW(empty->name(), engine::MissingReferenceError);
  Handle<GameObject> object = t.create("Object");
  EXPECT_EQ(object->name(), "Object");
  t->destroyImmediate(*object);
  EXPECT_THROW(object->name(), engine::MissingReferenceError);
}

TEST(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    int updates = 0;
    void start() override { throw std::runtime_error("start broke"); }
    void update() override {
      // The counter rises before the throw, so only the first update fails and the second one
      // completes.
      if (++updates == 1) throw std::runtime_error("update broke");
    }
  };
  Journal journal;  // outlives the engine, whose teardown still writes to it
  TestEngine t;
  Thrower& thrower = t.create("Thrower").addComponent<Thrower>();
  t.create("Other").addComponent<Recorder>(journal, "o");
  t.frames(2);
  // Neither the failed start nor the failed update disables the component; it is updated again in
  // the next frame.
  EXPECT_EQ(thrower.updates, 2);
  // The other object gets its full sequence, in the same frames in which Thrower fails.
  EXPECT_THAT(journal, ElementsAre("o.awake", "o.onEnable", "o.start", "o.update", "o.update"));
  EXPECT_THAT(t.errors(), ElementsAre("Exception in start of \"Thrower\": start broke",
                                      "Exception in update of \"Thrower\": update broke"));
}

}  // namespace
