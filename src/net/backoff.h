#pragma once

#include <chrono>
#include <functional>

namespace net {

// Delays between reconnection attempts. The first delay doubles after each failed attempt, is
// varied at random by up to `jitter` times itself either way, and only then capped, so no delay
// is ever above the maximum (the order socket.io's JavaScript client uses). With the defaults
// 1 s, 5 s and 0.5: 0.5-1.5 s, 1-3 s, 2-5 s, then 4-5 s and from the fifth attempt on 5 s.
// One owner at a time; not for use from several threads at once.
class Backoff {
 public:
  // One number from [0, 1] per delay; values outside are clamped.
  using RandomSource = std::function<double()>;

  // An empty random source gives a generator seeded from the system. A jitter outside [0, 1]
  // is clamped.
  Backoff(std::chrono::milliseconds first, std::chrono::milliseconds max, double jitter = 0.5,
          RandomSource random = {});

  // The delay before attempt n (0 for the first reconnection), with one number drawn from the
  // random source r: min(first * 2^n * (1 + jitter * (2r - 1)), max), in whole milliseconds.
  std::chrono::milliseconds delayFor(unsigned attempt);
  // The delay before the next attempt; counts that attempt.
  std::chrono::milliseconds next();
  // Attempts counted since construction or the last reset.
  unsigned attempts() const { return attempts_; }
  // After a successful connection (or a fresh start): the next delay is the first one again.
  void reset() { attempts_ = 0; }

 private:
  std::chrono::milliseconds first_;
  std::chrono::milliseconds max_;
  double jitter_;
  RandomSource random_;
  unsigned attempts_ = 0;
};

}  // namespace net
