#include "net/backoff.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace net {

Backoff::Backoff(std::chrono::milliseconds first, std::chrono::milliseconds max, double jitter, RandomSource random)
    : first_(std::max(first, std::chrono::milliseconds(0))),
      max_(std::max(max, std::chrono::milliseconds(0))),
      jitter_(std::isnan(jitter) ? 0.0 : std::clamp(jitter, 0.0, 1.0)),
      random_(std::move(random)) {
  if (!random_)
    random_ = [engine = std::mt19937{std::random_device{}()}]() mutable {
      return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    };
}

std::chrono::milliseconds Backoff::delayFor(unsigned attempt) {
  double r = random_();
  r = std::isnan(r) ? 0.5 : std::clamp(r, 0.0, 1.0);
  // 2^30 times any millisecond count stays far inside a double; later attempts are capped anyway.
  const double nominal = static_cast<double>(first_.count()) * std::pow(2.0, std::min(attempt, 30u));
  const double varied = nominal * (1.0 + jitter_ * (2.0 * r - 1.0));
  const double capped = std::min(varied, static_cast<double>(max_.count()));
  return std::chrono::milliseconds(std::llround(capped));
}

std::chrono::milliseconds Backoff::next() { return delayFor(attempts_++); }

}  // namespace net
