/*
 * Tests the engine's frame loop: the order of its phases, its clock, the queue of callbacks posted
 * to the main thread, and how it survives exceptions. It also covers the random generator. Counter
 * is the common probe: it counts its updates and runs a callback inside them, so a test can throw
 * or note the order from within a frame. Frames run when a test calls frames(), seconds(), step()
 * or run(), so what was posted or hooked beforehand waits until then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <thread>

#include "support/test_engine.h"

using engine::Component;
using engine::FramePhase;
using engine::Task;
using engine::TestEngine;
using ::testing::ElementsAre;

namespace {

struct Counter : Component {
  int updates = 0;
  std::function<void(Counter&)> onUpdate;
  void update() override {
    // Counted before the callback runs, so an update that throws still counts.
    ++updates;
    if (onUpdate) onUpdate(*this);
  }
};

// One way to fail inside a frame: arrange sets it up before the first frame, and logged is the
// exact error text expected.
struct FailureCase {
  const char* name;
  std::function<void(TestEngine&, Counter&)> arrange;
  const char* logged;
  // Found by GoogleTest through argument lookup, so a failing case prints its name and not its raw
  // bytes.
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, AreLoggedAndTheNextFrameRuns) {
  TestEngine t;
  Counter& counter = t.create("Counter").addComponent<Counter>();
  GetParam().arrange(t, counter);
  t.frames(3);
  // All three updates happen, so the failure costs neither its own frame nor the later ones. The
  // single error expected below also means that it is not repeated.
  EXPECT_EQ(counter.updates, 3);
  EXPECT_EQ(t->time().frameCount, 3);
  EXPECT_THAT(t.errors(), ElementsAre(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Failures,
    ::testing::Values(FailureCase{"Update",
                                  [](TestEngine&, Counter& c) {
                                    c.onUpdate = [](Counter& self) {
                                      // Throws in the first update only; the later two show that
                                      // the component is still being updated.
                                      if (self.updates == 1) throw std::runtime_error("bad update");
                                    };
                                  },
                                  "Exception in update of \"Counter\": bad update"},
                      FailureCase{"TaskStep",
                                  [](TestEngine&, Counter& c) {
                                    c.startTask([]() -> Task {
                                      co_await engine::nextFrame();
                                      throw std::runtime_error("bad step");
                                    });
                                  },
                                  "Exception in task of \"Counter\": bad step"},
                      FailureCase{
                          "PostedCallback",
                          [](TestEngine& t, Counter&) { t->post([] { throw std::runtime_error("bad callback"); }); },
                          "Exception in a posted callback: bad callback"},
                      FailureCase{"WaitCondition",
                                  [](TestEngine&, Counter& c) {
                                    c.startTask([]() -> Task {
                                      co_await engine::nextFrame();
                                      // The first check returns false and the second throws.
                                      // Checking a failed condition again would throw again and
                                      // log a second error, so the task has to end there.
                                      co_await engine::waitUntil([calls = 0]() mutable -> bool {
                                        if (++calls > 1) throw std::runtime_error("bad condition");
                                        return false;
                                      });
                                    });
                                  },
                                  "Exception in wait condition of a task of \"Counter\": bad condition"},
                      FailureCase{"NonStandardException", [](TestEngine& t, Counter&) { t->post([] { throw 7; }); },
                                  "Exception in a posted callback: unknown exception"}),
    [](const auto& info) { return info.param.name; });

TEST(MainThreadQueue, RunsPostsInOrderAtTheStartOfTheNextFrame) {
  std::vector<std::string> order;
  TestEngine t;
  Counter& counter = t.create("Counter").addComponent<Counter>();
  counter.onUpdate = [&](Counter&) { order.push_back("update"); };
  t->post([&] {
    order.push_back("first");
    // Posted while the queue is being run, so it waits for the next frame. Otherwise a callback
    // that posts itself again could keep one frame from ending.
    t->post([&] { order.push_back("posted meanwhile"); });
  });
  t->post([&] { order.push_back("second"); });
  EXPECT_TRUE(order.empty());
  t.frames(1);
  EXPECT_THAT(order, ElementsAre("first", "second", "update"));
  t.frames(1);
  EXPECT_THAT(order, ElementsAre("first", "second", "update", "posted meanwhile", "update"));
}

TEST(MainThreadQueue, KeepsEachThreadsOrder) {
  TestEngine t;
  constexpr int threads = 4, perThread = 500;
  // Needs no lock: the workers only post, and the callbacks that write here run later, in the
  // frame on this thread.
  std::vector<std::pair<int, int>> received;
  std::vector<std::thread> workers;
  for (int w = 0; w < threads; ++w)
    workers.emplace_back([&, w, queue = t->mainThreadQueue()] {
      for (int i = 0; i < perThread; ++i) queue->post([&received, w, i] { received.emplace_back(w, i); });
    });
  // All posts are in the queue before the frame starts, so one frame must deliver the full 2000.
  for (auto& worker : workers) worker.join();
  t.frames(1);
  ASSERT_EQ(received.size(), static_cast<std::size_t>(threads * perThread));
  // Holds the index expected next from each worker. Posts of different workers may mix freely, but
  // each worker's own must arrive as 0, 1, 2 and so on.
  std::vector<int> next(threads, 0);
  for (auto [w, i] : received) EXPECT_EQ(i, next[w]++);
}

TEST(Frame, PhasesRunInOrder) {
  std::vector<std::string> order;
  TestEngine t;
  // Hooks are added out of phase order, so the result shows that the phase decides and not the
  // order of adding.
  t->addFrameHook(FramePhase::Render, [&] { order.push_back("render"); });
  t->addFrameHook(FramePhase::LateUpdate, [&] { order.push_back("late"); });
  const int input = t->addFrameHook(FramePhase::Input, [&] { order.push_back("input"); });
  Counter& counter = t.create("Counter").addComponent<Counter>();
  counter.onUpdate = [&](Counter&) { order.push_back("update"); };
  counter.startTask([&]() -> Task {
    // Resumes twice per frame, once after the updates and once after the late hooks, and never
    // finishes by itself.
    for (;;) {
      co_await engine::nextFrame();
      order.push_back("task");
      co_await engine::endOfFrame();
      order.push_back("end of frame");
    }
  });
  t->post([&] { order.push_back("posted"); });
  t.frames(1);
  EXPECT_THAT(order, ElementsAre("posted", "input", "update", "task", "late", "end of frame", "render"));
  // The second frame lacks "posted", since a callback runs once, and "input", since its hook is
  // removed.
  order.clear();
  t->removeFrameHook(input);
  t.frames(1);
  EXPECT_THAT(order, ElementsAre("update", "task", "late", "end of frame", "render"));
}

TEST(Frame, TimeFollowsTheClockWithinTheLongestFrame) {
  TestEngine t;
  t.frames(2);
  EXPECT_DOUBLE_EQ(t->time().deltaTime, TestEngine::frameTime);
  EXPECT_NEAR(t->time().time, 2 * TestEngine::frameTime, 1e-12);
  // A 5 s stall is cut to maxDeltaTime, so a long pause does not reach the game as one huge step.
  t.backend().advanceClock(5);
  t->step();
  EXPECT_DOUBLE_EQ(t->time().deltaTime, t->time().maxDeltaTime);
  EXPECT_EQ(t->time().targetFrameRate, 60);
  t.seconds(1);
  // Two frames at the start, one long one, and 60 for the second just run make 63.
  EXPECT_EQ(t->time().frameCount, 63);
}

TEST(Frame, RunStopsOnQuitOrWhenThePlatformAsks) {
  TestEngine t;
  t->addFrameHook(FramePhase::Input, [&] {
    // The quit comes early in frame 5, and no sixth frame begins.
    if (t->time().frameCount == 5) t->quit();
  });
  t->run();
  EXPECT_EQ(t->time().frameCount, 5);

  TestEngine other;
  // Asked for before run(), so not even one frame is run.
  other.backend().requestQuit();
  other->run();
  EXPECT_EQ(other->time().frameCount, 0);
}

TEST(Random, SameSeedSameSequence) {
  engine::Random a(7), b(7);
  // Integer and float draws alternate, so the two generators must stay in step across both kinds.
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
    ASSERT_EQ(a.range(-1.0f, 1.0f), b.range(-1.0f, 1.0f));
  }
}

TEST(Random, IntegerRangeExcludesTheUpperBound) {
  engine::Random r(3);
  std::set<int> seen;
  // A thousand draws from three values make it practically certain that each turns up, so the set
  // shows both ends of the range.
  for (int i = 0; i < 1000; ++i) seen.insert(r.range(2, 5));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  // An empty or reversed range returns its first bound: both (4, 4) and (4, 1) give 4.
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(4, 1), 4);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(r.range(-3, -2), -3);
}

TEST(Random, FloatRangeStaysWithinBothBounds) {
  engine::Random r(5);
  float low = 10, high = -10;
  for (int i = 0; i < 5000; ++i) {
    const float v = r.range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // Staying in bounds is not enough: 5000 draws should also come within 0.01 of either end.
  EXPECT_LT(low, -0.99f);
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
  // Reversed float bounds still give a value between them, unlike the integer form.
  const float reversed = r.range(3.0f, 1.0f);
  EXPECT_TRUE(reversed >= 1.0f && reversed <= 3.0f);
}

}  // namespace
