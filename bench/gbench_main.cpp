// The main of the Google Benchmark programs: the console report, an exit code of 1 when a
// benchmark reported an error (so that a broken one fails the run), and in the short mode
// (MAFIA_BENCH_SHORT=1) a minimal time per benchmark; those that set their own counts take them
// from bench::rounds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support.h"

namespace {

class FailureWatch : public benchmark::ConsoleReporter {
 public:
  bool failed = false;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failed = failed || run.error_occurred;
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string minTime = "--benchmark_min_time=0.01";
  if (bench::shortMode()) args.insert(args.begin() + 1, minTime.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  FailureWatch reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed ? 1 : 0;
}
