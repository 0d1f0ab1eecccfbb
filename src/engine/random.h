#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seeded random source of the game. Same seed, same sequence, on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}

  void seed(std::uint64_t seed) { gen_.seed(seed); }

  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);

  // A float in [a, b], both bounds included (the bounds may come in either order).
  float range(float a, float b);

  // A float in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
