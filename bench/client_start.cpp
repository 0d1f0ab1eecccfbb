// From process start to the sign-in screen's first drawn frame, beside the same for a bare SDL
// window (bench/start/bare_window.cpp): each executable is started under SDL's offscreen video
// driver (unless SDL_VIDEODRIVER says otherwise) and timed from just before it is spawned to the
// moment its log line "First frame drawn after N ms" arrives (written once, right after its first
// present). The two alternate, after one warm-up start each; the median, least and greatest are
// printed, and the client's own figure (from entering main) beside them. The sound device is the
// machine's own (SDL_AUDIODRIVER as set). Exits with 1 when the client's median is over 4 times the
// bare window's. MAFIA_BENCH_SHORT=1: 3 rounds.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support.h"

extern char** environ;

namespace {

const int kRounds = bench::rounds(21, 3);
constexpr double kTargetRatio = 4;
constexpr auto kGiveUp = std::chrono::seconds(20);
constexpr const char* kLine = "First frame drawn after ";

struct Start {
  double wallMs = 0;    // spawn to the line
  double clientMs = 0;  // the client's own figure, from entering main
};

Start startOnce(const char* program) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>("--frames"), const_cast<char*>("3"), nullptr};
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (failed != 0) throw std::runtime_error(std::string("cannot start ") + program);

  Start result;
  std::string output;
  char chunk[4096];
  bool seen = false;
  // A start that hangs is ended after kGiveUp and reported.
  bool hung = false;
  for (;;) {
    pollfd ready{fds[0], POLLIN, 0};
    const auto left = kGiveUp - (std::chrono::steady_clock::now() - started);
    if (left <= decltype(left)::zero() ||
        ::poll(&ready, 1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count())) == 0) {
      hung = true;
      ::kill(pid, SIGKILL);
      break;
    }
    const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
    if (n <= 0) break;
    output.append(chunk, static_cast<std::size_t>(n));
    if (const auto at = output.find(kLine);
        !seen && at != std::string::npos && output.find('\n', at) != std::string::npos) {
      result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      result.clientMs = std::atof(output.c_str() + at + std::char_traits<char>::length(kLine));
      seen = true;
    }
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (hung) throw std::runtime_error(std::string(program) + " did not end in time:\n" + output);
  if (!seen)
    throw std::runtime_error(std::string(program) + " wrote no \"" + kLine + "...\" line (exit status " +
                             std::to_string(status) + "):\n" + output);
  return result;
}

}  // namespace

int main() {
  try {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    startOnce(MAFIA_BARE_WINDOW_PATH);  // warm-up: the executables and assets in the page cache
    startOnce(MAFIA_CLIENT_PATH);
    std::vector<double> bare, client, clientOwn;
    for (int round = 0; round < kRounds; ++round) {
      bare.push_back(startOnce(MAFIA_BARE_WINDOW_PATH).wallMs);
      const Start s = startOnce(MAFIA_CLIENT_PATH);
      client.push_back(s.wallMs);
      clientOwn.push_back(s.clientMs);
    }
    const auto bareSpread = bench::Spread::of(bare), clientSpread = bench::Spread::of(client);
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    std::printf("process start to the first drawn frame (SDL_VIDEODRIVER=%s, SDL_AUDIODRIVER=%s), %d rounds each\n",
                std::getenv("SDL_VIDEODRIVER"), audio ? audio : "(unset)", kRounds);
    std::printf("%-37s %s\n", "program", "ms: median (min-max)");
    std::printf("%-37s %s\n", "bare SDL window", bench::describe(bareSpread, 1).c_str());
    std::printf("%-37s %s\n", "client, sign-in screen", bench::describe(clientSpread, 1).c_str());
    std::printf("%-37s %s\n", "client, main to frame (its own log)",
                bench::describe(bench::Spread::of(clientOwn), 0).c_str());
    const double ratio = clientSpread.median / bareSpread.median;
    const bool met = ratio <= kTargetRatio;
    std::printf("client / bare window, of the medians = %.2f (target <= %.0f): %s\n", ratio, kTargetRatio,
                met ? "met" : "missed");
    return bench::verdict(met);
  } catch (const std::exception& e) {
    std::cerr << "client_start: " << e.what() << '\n';
    return 2;
  }
}
