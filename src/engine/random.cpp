#include "engine/random.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = gen_();
  while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::range(float a, float b) {
  constexpr std::uint64_t steps = 1u << 24;      // float precision
  const std::uint64_t r = gen_() % (steps + 1);  // 0 ..= steps, so both ends can come out
  const double t = static_cast<double>(r) / steps;
  return static_cast<float>(a + (static_cast<double>(b) - a) * t);
}

}  // namespace engine
