/*
 * Runs coroutine tasks owned by a component and checks in which frame and order they resume, and
 * what ends them early. Tasks write steps stamped with the frame count into a journal; the tests
 * advance the engine frame by frame and compare the entries. Starting a task runs it at once up to
 * its first wait, so steps can appear at frame 0, before any frame has run. A task that was ended
 * shows as entries that stop coming and a running count that falls back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "support/test_engine.h"

using engine::AsyncOperation;
using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::Task;
using engine::TaskHandle;
using engine::TestEngine;
using ::testing::ElementsAre;

namespace {

// Owner of the tasks under test; the journal lists the steps tasks reached, with the frame number.
struct Runner : Component {
  explicit Runner(std::vector<std::string>& j) : journal(j) {}
  std::vector<std::string>& journal;
  void note(const std::string& what) { journal.push_back(what + "@" + std::to_string(engine().time().frameCount)); }

  // Passes through n waits between its two notes. With n = 0 it never suspends and is finished as
  // soon as it is started.
  Task frames(int n) {
    note("begin");
    for (int i = 0; i < n; ++i) co_await engine::nextFrame();
    note("end");
  }
  Task seconds(double s) {
    co_await engine::waitSeconds(s);
    note("waited");
  }
  // Keeps a reference to the caller's flag across its suspension, so the flag has to outlive the
  // task.
  Task until(const bool& flag) {
    co_await engine::waitUntil([&flag] { return flag; });
    note("condition");
  }
  Task child(bool fail) {
    note("child");
    // Suspends before it can fail, so the exception arises in a later frame and not during the
    // start.
    co_await engine::nextFrame();
    if (fail) throw std::runtime_error("child failed");
    note("child done");
  }
  Task parent(bool childFails) {
    try {
      // An exception from the child comes out of this co_await, as from an ordinary call, and
      // "parent done" follows either way.
      co_await child(childFails);
    } catch (const std::exception& e) {
      note(std::string("caught ") + e.what());
    }
    note("parent done");
  }
  // Has no end of its own, so any halt in its ticks comes from outside.
  Task forever() {
    for (;;) {
      co_await engine::nextFrame();
      note("tick");
    }
  }
  Task failing() {
    co_await engine::nextFrame();
    throw std::runtime_error("task broke");
  }
  Task endOfFrame() {
    co_await engine::endOfFrame();
    note("end of frame");
  }
  // Marks where the component updates fall in a frame, which lets tests place task steps before or
  // after them.
  void update() override { note("update"); }
};

class Tasks : public ::testing::Test {
 protected:
  Tasks() : object(t.create("Runner")), runner(object.addComponent<Runner>(journal)) {}
  // Journal entries other than the component's own updates.
  std::vector<std::string> steps() const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const auto& j : journal)
      if (j.rfind("update", 0) != 0) out.push_back(j);
    return out;
  }
  // The order of these members matters: the runner needs the object, the object needs the engine,
  // and the component keeps a reference to the journal, which therefore has to be built first and
  // destroyed last.
  std::vector<std::string> journal;
  TestEngine t;
  GameObject& object;
  Runner& runner;
};

TEST_F(Tasks, WaitsForFrames) {
  // Moves the count to 1 first, so the stamps show real frame numbers: begin at 1, three waits,
  // end at 4.
  t.frames(1);
  TaskHandle h = runner.startTask(runner.frames(3));
  EXPECT_TRUE(h.running());
  t.frames(3);
  EXPECT_THAT(steps(), ElementsAre("begin@1", "end@4"));
  EXPECT_FALSE(h.running());
  EXPECT_EQ(t->tasks().runningCount(), 0u);
}

TEST_F(Tasks, NextFrameResumesAfterTheUpdates) {
  runner.startTask(runner.frames(1));
  t.frames(1);
  EXPECT_THAT(journal, ElementsAre("begin@0", "update@1", "end@1"));
}

TEST_F(Tasks, WaitsForSeconds) {
  runner.startTask(runner.seconds(0.5));
  // The numbers fit a step of 1/60 second: 29 frames make about 0.483, and the 30th reaches 0.5.
  t.frames(29);
  EXPECT_TRUE(steps().empty());
  t.frames(1);
  EXPECT_THAT(steps(), ElementsAre("waited@30"));
}

TEST_F(Tasks, WaitsForAConditionTestedEachFrame) {
  bool flag = false;
  runner.startTask(runner.until(flag));
  t.frames(5);
  EXPECT_TRUE(steps().empty());
  flag = true;
  t.frames(1);
  EXPECT_THAT(steps(), ElementsAre("condition@6"));

  journal.clear();
  // No frame is run after this start, so the step must come from the start itself, still stamped
  // 6.
  runner.startTask(runner.until(flag));
  EXPECT_THAT(steps(), ElementsAre("condition@6")) << "a condition already true goes on at once";
}

TEST_F(Tasks, NestedTaskRunsToItsEndOrPassesItsFailureUp) {
  runner.startTask(runner.parent(false));
  t.frames(1);
  runner.startTask(runner.parent(true));
  t.frames(1);
  // The parent goes on in the same frame in which its child ends, with no extra frame for the
  // handover.
  EXPECT_THAT(steps(), ElementsAre("child@0", "child done@1", "parent done@1", "child@1", "caught child failed@2",
                                   "parent done@2"));
  // A failure the parent caught does not count as a task failure, so nothing is logged.
  EXPECT_TRUE(t.errors().empty());
}

TEST_F(Tasks, EndOfFrameResumesAfterTheOtherSteps) {
  // Started first but expected last, so the kind of wait decides the order here and not the order
  // of starting.
  runner.startTask(runner.endOfFrame());
  runner.startTask(runner.frames(1));
  t.frames(1);
  EXPECT_THAT(journal, ElementsAre("begin@0", "update@1", "end@1", "end of frame@1"));
}

// One way to end a task. The callback receives everything a case might need, and each case uses
// only its part.
struct StopCase {
  const char* name;
  std::function<void(TestEngine&, GameObject&, Runner&, TaskHandle&)> stop;
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class TaskStops : public Tasks, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TaskStops, NoFurtherSteps) {
  TaskHandle h = runner.startTask(runner.forever());
  t.frames(2);
  GetParam().stop(t, object, runner, h);
  // Taken after the stop, since a case may run a frame of its own in which the task still ticks;
  // only later steps would be wrong.
  const auto before = steps();
  EXPECT_FALSE(h.running());
  t.frames(3);
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(t->tasks().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskStops,
                         ::testing::Values(StopCase{"ByHandle", [](auto&, auto&, auto&, TaskHandle& h) { h.stop(); }},
                                           StopCase{"ByDeactivatingTheOwner",
                                                    [](auto&, GameObject& o, auto&, auto&) { o.setActive(false); }},
                                           StopCase{"ByDeactivatingAParent",
                                                    [](TestEngine& t, GameObject& o, auto&, auto&) {
                                                      GameObject& parent = t.create("Parent");
                                                      // The owner itself is never switched off here; it
                                                      // becomes inactive only through its new parent.
                                                      o.setParent(&parent);
                                                      parent.setActive(false);
                                                    }},
                                           StopCase{"ByStopAll",
                                                    [](auto&, auto&, Runner& r, auto&) { r.stopAllTasks(); }},
                                           StopCase{"ByDestroyingTheOwner",
                                                    [](TestEngine& t, GameObject& o, auto&, auto&) {
                                                      t->destroy(o);
                                                      // destroy() takes effect during the frame, so one
                                                      // must pass before the handle is checked.
                                                      t.frames(1);
                                                    }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Tasks, DisablingTheComponentKeepsItsTasks) {
  TaskHandle h = runner.startTask(runner.forever());
  // Unlike deactivating the object, disabling the component stops its updates but leaves its tasks
  // running.
  runner.setEnabled(false);
  t.frames(2);
  EXPECT_TRUE(h.running());
  EXPECT_THAT(steps(), ElementsAre("tick@1", "tick@2"));
}

TEST_F(Tasks, InactiveOwnerStartsNothing) {
  object.setActive(false);
  // The body is not entered at all: not even "begin" is written, and the returned handle is
  // already not running.
  TaskHandle h = runner.startTask(runner.frames(1));
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(steps().empty());
  EXPECT_THAT(t.warnings(), ElementsAre("Task not started: \"Runner\" is inactive"));
}

TEST_F(Tasks, FailingTaskIsLoggedAndEndedWhileOthersGoOn) {
  TaskHandle failing = runner.startTask(runner.failing());
  runner.startTask(runner.frames(2));
  t.frames(2);
  EXPECT_FALSE(failing.running());
  EXPECT_THAT(t.errors(), ElementsAre("Exception in task of \"Runner\": task broke"));
  // The other task wakes in the same frame as the failure and still reaches its end one frame
  // later.
  EXPECT_THAT(steps(), ElementsAre("begin@0", "end@2"));
}

TEST_F(Tasks, TaskStoppingItselfOrDestroyingItsOwnerEndsCleanly) {
  TaskHandle self;
  // Handed over as a callable and not as a finished call. A lambda coroutine's captures live in
  // the closure, not in the coroutine frame, so the closure has to last as long as the task.
  self = runner.startTask([&]() -> Task {
    co_await engine::nextFrame();
    self.stop();
    // Stopping does not unwind the code that is running: the task carries on to its next co_await
    // and is never resumed from there.
    runner.note("after stop");
    co_await engine::nextFrame();
    runner.note("never");
  });
  t.frames(3);
  EXPECT_THAT(steps(), ElementsAre("after stop@1"));

  Handle<GameObject> owner = object;
  runner.startTask([this]() -> Task {
    co_await engine::nextFrame();
    t->destroyImmediate(object);
    co_await engine::nextFrame();
  });
  t.frames(2);
  EXPECT_TRUE(owner.missing());
  EXPECT_EQ(t->tasks().runningCount(), 0u);
}

TEST_F(Tasks, ConditionStoppingItsTaskOrDestroyingItsOwnerEndsItWithoutResuming) {
  const std::vector<std::pair<const char*, std::function<void(TaskHandle&, GameObject&)>>> cases = {
      {"stop", [](TaskHandle& h, GameObject&) { h.stop(); }},
      {"destroy owner", [this](TaskHandle&, GameObject& owner) { t->destroyImmediate(owner); }},
  };
  for (const auto& [name, act] : cases) {
    SCOPED_TRACE(name);
    // Each case gets a fresh owner, because one of them destroys it.
    Handle<GameObject> owner = t.create("Owner");
    auto& r = owner->addComponent<Runner>(journal);
    bool now = false;
    TaskHandle h;
    h = r.startTask([&, act = act]() -> Task {
      co_await engine::waitUntil([&] {
        // The condition ends its own task and then returns true. That result must not resume the
        // coroutine, whose handle is stopped or whose owner is gone by then.
        if (now) act(h, r.gameObject());
        return now;
      });
      r.note("resumed");
    });
    t.frames(1);
    now = true;
    t.frames(2);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(steps().empty());
    // After the "stop" case the owner still exists and is removed here; after the other the handle
    // is already empty.
    if (owner) t->destroyImmediate(*owner);
  }
}

TEST_F(Tasks, FailureAfterDestroyingItsOwnerIsStillLogged) {
  runner.startTask([this]() -> Task {
    co_await engine::nextFrame();
    // The log entry below still names "Runner", so the name has to remain available after the
    // owner is gone.
    t->destroyImmediate(object);
    throw std::runtime_error("broke after");
  });
  t.frames(2);
  EXPECT_THAT(t.errors(), ElementsAre("Exception in task of \"Runner\": broke after"));
  EXPECT_EQ(t->tasks().runningCount(), 0u);
}

TEST_F(Tasks, AwaitsAnAsynchronousOperationCompletedOnAnotherThread) {
  AsyncOperation<int> answer;
  AsyncOperation<> failure;
  int got = 0;
  // The operation is captured by copy while the result goes out by reference. Copies share one
  // state: completing the thread's copy wakes this one.
  runner.startTask([&, answer]() -> Task { got = co_await answer; });
  runner.startTask([&, failure]() -> Task {
    try {
      co_await failure;
    } catch (const std::exception& e) {
      runner.note(e.what());
    }
  });
  t.frames(2);
  EXPECT_EQ(got, 0);
  // Joined at once, so both operations are complete before the next frame and the outcome does not
  // depend on timing.
  std::thread([answer, failure]() mutable {
    answer.complete(42);
    failure.fail(std::make_exception_ptr(std::runtime_error("refused")));
  }).join();
  // Completion alone does not run the tasks; they resume within this frame, hence the stamp 3.
  t.frames(1);
  EXPECT_EQ(got, 42);
  EXPECT_THAT(steps(), ElementsAre("refused@3"));
}

TEST_F(Tasks, ManyWaitAtOnce) {
  std::vector<TaskHandle> handles;
  for (int i = 1; i <= 200; ++i) handles.push_back(runner.startTask(runner.frames(i % 7)));
  // Waits range from 0 to 6 frames. The 28 multiples of 7 up to 200 wait for none and end while
  // starting, which leaves 172 running.
  EXPECT_EQ(t->tasks().runningCount(), 200u - 200 / 7);
  t.frames(6);
  EXPECT_EQ(t->tasks().runningCount(), 0u);
  // Two notes from each of the 200 tasks.
  EXPECT_EQ(steps().size(), 400u);
}

}  // namespace
