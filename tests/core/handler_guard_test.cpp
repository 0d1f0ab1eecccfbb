/*
 * Checks the guard that runs a handler body, catches what it throws and writes one info line
 * instead. The GuardLine kind picks the prefix of that line, and the result tells whether the body
 * ran to its end. guarded turns the same protection into a callable that passes its arguments on.
 */
#include "core/link/HandlerGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log.h"
#include "json/json.h"

namespace {

struct GuardCase {
  GuardLine kind;
  const char* line;
};

TEST(HandlerGuardTest, EachKindWritesItsLineAndStopsTheBody) {
  const GuardCase cases[] = {
      {GuardLine::Err, "ERR - boom"}, {GuardLine::Error, "ERROR!!! - boom"}, {GuardLine::Plain, "boom"}};
  for (const auto& c : cases) {
    engine::LogCapture log;
    int before = 0, after = 0;
    const bool finished = guardHandler(c.kind, [&] {
      ++before;
      throw std::runtime_error("boom");
      ++after;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(before, 1);
    // The counter behind the throw stays at zero: the guard ends the body there and does not
    // resume or repeat it.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(log.texts(engine::LogLevel::Info), std::vector<std::string>{c.line});
  }
}

TEST(HandlerGuardTest, ABodyThatFinishesWritesNothing) {
  engine::LogCapture log;
  EXPECT_TRUE(guardHandler(GuardLine::Err, [] {}));
  EXPECT_TRUE(log.lines().empty());
}

TEST(HandlerGuardTest, CatchesJsonReadsOfNothingAndNonStandardThrows) {
  engine::LogCapture log;
  const json::Value payload = json::Value::null();
  // Reading a number from a field of a null value throws, and the guard reports it like any other
  // exception.
  guardHandler(GuardLine::Err, [&] { (void)payload.field("time").number(); });
  // An int carries no message text, so the line falls back to "unknown failure".
  guardHandler(GuardLine::Error, [] { throw 42; });
  const auto lines = log.texts(engine::LogLevel::Info);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("ERR - ")) << lines[0];
  // The prefix "ERR - " is 6 characters long, so a longer line has some failure text after it.
  EXPECT_GT(lines[0].size(), 6u);
  EXPECT_EQ(lines[1], "ERROR!!! - unknown failure");
}

TEST(HandlerGuardTest, GuardedWrapsAHandlerWithItsArguments) {
  engine::LogCapture log;
  int seen = 0;
  auto handler = guarded(GuardLine::Plain, [&](int value) {
    seen = value;
    if (value < 0) throw std::invalid_argument("negative");
  });
  handler(5);
  // The body stores -1 before it throws, and the exception does not leave the wrapper. The earlier
  // call with 5 writes no line.
  handler(-1);
  EXPECT_EQ(seen, -1);
  EXPECT_EQ(log.texts(engine::LogLevel::Info), std::vector<std::string>{"negative"});
}

}  // namespace
