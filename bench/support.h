#pragma once
// What the benchmarks share: the short mode (MAFIA_BENCH_SHORT=1, a quick run that shows the
// benchmark still works, its figures no measurement), a temporary folder of their own, and the
// spread of a set of measurements.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace bench {

// True when MAFIA_BENCH_SHORT is set to anything but "0" or nothing.
inline bool shortMode() {
  const char* value = std::getenv("MAFIA_BENCH_SHORT");
  return value && *value && std::string(value) != "0";
}

// full in a real run, quick in the short mode.
inline int rounds(int full, int quick) { return shortMode() ? quick : full; }

// The exit code of a benchmark that checks a target: a missed target fails a real run only; a
// short run's figures are too few and too noisy to judge.
inline int verdict(bool met) { return met || shortMode() ? 0 : 1; }

// A new folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  explicit TempDir(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The least, the median and the greatest of some measurements.
struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;

  static Spread of(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
  }
};

// "median (min-max)" with the given decimals.
inline std::string describe(const Spread& s, int decimals) {
  char text[96];
  std::snprintf(text, sizeof text, "%.*f (%.*f-%.*f)", decimals, s.median, decimals, s.min, decimals, s.max);
  return text;
}

}  // namespace bench
