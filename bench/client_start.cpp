// From process start to the sign-in screen's first drawn frame: the client executable is started
// under SDL's offscreen video driver (unless SDL_VIDEODRIVER says otherwise) and timed from just
// before it is spawned to the moment its log line "First frame drawn after N ms" arrives (it writes
// that line once, right after its first present). Best of several rounds after one warm-up start;
// the client's own figure (from entering main) is printed beside it.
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

extern char** environ;

namespace {

constexpr int kRounds = 10;
constexpr double kTargetMs = 200;
constexpr const char* kLine = "First frame drawn after ";

struct Start {
  double wallMs = 0;    // spawn to the line
  double clientMs = 0;  // the client's own figure, from entering main
};

Start startOnce() {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char* argv[] = {const_cast<char*>(MAFIA_CLIENT_PATH), const_cast<char*>("--frames"), const_cast<char*>("3"), nullptr};
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, MAFIA_CLIENT_PATH, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (failed != 0) throw std::runtime_error(std::string("cannot start ") + MAFIA_CLIENT_PATH);

  Start result;
  std::string output;
  char chunk[4096];
  bool seen = false;
  for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) > 0;) {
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
  if (!seen) throw std::runtime_error("the client wrote no \"" + std::string(kLine) + "...\" line:\n" + output);
  return result;
}

}  // namespace

int main() {
  try {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    startOnce();  // warm-up: the executable and assets in the page cache
    Start best{1e9, 1e9};
    for (int round = 0; round < kRounds; ++round) {
      const Start s = startOnce();
      best.wallMs = std::min(best.wallMs, s.wallMs);
      best.clientMs = std::min(best.clientMs, s.clientMs);
    }
    std::printf("process start to the sign-in screen's first drawn frame (SDL_VIDEODRIVER=%s), best of %d\n",
                std::getenv("SDL_VIDEODRIVER"), kRounds);
    std::printf("spawn to first frame: %.1f ms (target < %.0f ms): %s\n", best.wallMs, kTargetMs,
                best.wallMs < kTargetMs ? "met" : "missed");
    std::printf("main to first frame, as the client logs it: %.0f ms\n", best.clientMs);
    return best.wallMs < kTargetMs ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "client_start: " << e.what() << '\n';
    return 2;
  }
}
