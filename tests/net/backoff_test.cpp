#include "net/backoff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using std::chrono::milliseconds;

// A random source that always gives the same number.
net::Backoff::RandomSource fixed(double r) {
  return [r] { return r; };
}

struct DelayCase {
  double random;
  std::vector<long long> delays;  // ms, for attempts 0, 1, 2, ...
};

TEST(Backoff, DelayForEachAttemptWithAFixedRandom) {
  // 1 s doubling, ±50 %, capped at 5 s after the variation.
  const std::vector<DelayCase> cases = {
      {0.0, {500, 1000, 2000, 4000, 5000, 5000}},   // the lowest of each range
      {0.5, {1000, 2000, 4000, 5000, 5000, 5000}},  // no variation
      {1.0, {1500, 3000, 5000, 5000, 5000, 5000}},  // the highest: capped from the third on
      {0.25, {750, 1500, 3000, 5000, 5000, 5000}},
      {-3.0, {500, 1000, 2000, 4000, 5000, 5000}},  // out of [0, 1]: clamped
      {7.0, {1500, 3000, 5000, 5000, 5000, 5000}},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.random);
    net::Backoff backoff(milliseconds(1000), milliseconds(5000), 0.5, fixed(c.random));
    for (unsigned attempt = 0; attempt < c.delays.size(); ++attempt)
      EXPECT_EQ(backoff.delayFor(attempt).count(), c.delays[attempt]) << "attempt " << attempt;
  }
}

TEST(Backoff, NeverAboveTheMaximumAndNeverBelowHalfTheNominalDelay) {
  // Draws sweep [0, 1]; the lower bound of attempt n is min(1 s * 2^n / 2, 5 s).
  int draw = 0;
  net::Backoff backoff(milliseconds(1000), milliseconds(5000), 0.5, [&] { return (draw++ % 101) / 100.0; });
  const long long lowest[] = {500, 1000, 2000, 4000};
  for (unsigned attempt = 0; attempt < 64; ++attempt) {
    for (int i = 0; i < 101; ++i) {
      const long long ms = backoff.delayFor(attempt).count();
      ASSERT_LE(ms, 5000) << "attempt " << attempt;
      ASSERT_GE(ms, attempt < 4 ? lowest[attempt] : 5000) << "attempt " << attempt;
    }
  }
  // The system's random source keeps to the same bounds.
  net::Backoff system(milliseconds(1000), milliseconds(5000));
  for (int i = 0; i < 200; ++i) {
    const long long ms = system.next().count();
    ASSERT_GE(ms, 500);
    ASSERT_LE(ms, 5000);
  }
}

TEST(Backoff, NextCountsAttemptsAndResetStartsOver) {
  int draws = 0;
  net::Backoff backoff(milliseconds(1000), milliseconds(5000), 0.5, [&] {
    ++draws;
    return 0.5;
  });
  EXPECT_EQ(backoff.next(), milliseconds(1000));
  EXPECT_EQ(backoff.next(), milliseconds(2000));
  EXPECT_EQ(backoff.next(), milliseconds(4000));
  EXPECT_EQ(backoff.attempts(), 3u);
  EXPECT_EQ(draws, 3);  // one draw per delay
  backoff.reset();
  EXPECT_EQ(backoff.attempts(), 0u);
  EXPECT_EQ(backoff.next(), milliseconds(1000));
  EXPECT_EQ(backoff.next(), milliseconds(2000));
}

TEST(Backoff, OtherSettings) {
  // No jitter: plain doubling up to the cap, and no overflow however many attempts fail.
  net::Backoff exact(milliseconds(20), milliseconds(100), 0.0, fixed(1.0));
  const long long expected[] = {20, 40, 80, 100, 100};
  for (unsigned attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(exact.delayFor(attempt).count(), expected[attempt]);
  EXPECT_EQ(exact.delayFor(100000).count(), 100);
  // A maximum below the first delay caps every delay; a jitter above 1 is read as 1.
  net::Backoff low(milliseconds(1000), milliseconds(300), 0.5, fixed(0.0));
  EXPECT_EQ(low.delayFor(0).count(), 300);
  net::Backoff wide(milliseconds(1000), milliseconds(5000), 4.0, fixed(0.0));
  EXPECT_EQ(wide.delayFor(0).count(), 0);
}

}  // namespace
