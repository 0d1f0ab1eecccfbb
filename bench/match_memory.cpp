// Peak resident memory over a whole match: the client (its own "Menu" and "Game" scenes, its server
// link offline, as bench/offline_client.h sets it up) drawn through the SDL backend at the client's
// window size under SDL's offscreen driver, its menu opened as signed in (link and nick set), then a whole 15-citizen
// match from "gameStart" through a night, a day, chat and smiles to "gameFinish" and its end screens, and back to the
// menu. Game time runs at 60 frames a second without waiting. Each round is a fresh process (fork), which reports its
// VmHWM from /proc/self/status; the best of the rounds is printed beside the target (MAFIA_BENCH_SHORT=1: one
// round). --in-process plays one round without forking (for heaptrack or massif).
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/backend/sdl_backend.h"
#include "engine/render/render_system.h"
#include "offline_client.h"
#include "support.h"

namespace {

const int kRounds = bench::rounds(3, 1);
constexpr double kTargetMb = 80;

// The SDL window with game time that advances one frame per step, so a match plays in seconds.
class SteppedBackend : public engine::SdlBackend {
 public:
  using engine::SdlBackend::SdlBackend;
  double now() override { return clock_; }
  void waitUntil(double) override {}
  void advance() { clock_ += 1.0 / 60.0; }

 private:
  double clock_ = 0;
};

long statusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::char_traits<char>::length(field));
  return -1;
}

// One whole match in this process; returns VmHWM in kB.
long playMatch() {
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
  auto backend = std::make_unique<SteppedBackend>(engine::SdlBackendOptions{"Mafia duel bench", 1000, 540});
  SteppedBackend& clock = *backend;
  const bench::TempDir data("mafia-bench-match-memory");
  engine::EngineConfig config;
  config.randomSeed = 1;
  config.dataDir = data.path();
  engine::Engine game(std::move(backend), config);
  engine::RenderSystem::of(game);
  SocketIOComponent& link = bench::installClient(game);
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance();
      game.backend().pumpEvents();
      game.step();
    }
  };

  game.loadScene("Menu");
  frames(3);
  link.receive("connect", "");
  frames(120);
  MyParametrs::socket = link;  // the signed-in menu, as the match scene's bench opens it
  MyParametrs::nick = "bob";
  game.loadScene("Menu");
  frames(3);

  bench::startMatch(game, link, [&] { frames(1); });
  frames(120);
  for (const auto& [event, payload] : bench::matchEvents) {
    link.receive(event, payload);
    frames(300);
  }
  link.receive("gameFinish", bench::gameFinish());
  frames(600);
  game.loadScene("Menu");
  frames(120);
  Model::arTargetsOfNight().clear();
  MyParametrs::resetAll();
  return statusKb("VmHWM:");
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (argc > 1 && std::string(argv[1]) == "--in-process") {
    // One round in this process, for a memory profiler that does not follow forks.
    const long kb = playMatch();
    std::printf("peak resident memory over a whole match (VmHWM, SDL_VIDEODRIVER=%s), in process: %.1f MB\n",
                std::getenv("SDL_VIDEODRIVER"), kb / 1024.0);
    return kb > 0 ? 0 : 2;
  }
  long best = 0;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    if (::pipe(fds) != 0) return 2;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      long kb = -1;
      try {
        kb = playMatch();
      } catch (const std::exception& e) {
        std::cerr << "match_memory: " << e.what() << '\n';
      }
      const std::string text = std::to_string(kb);
      if (::write(fds[1], text.data(), text.size()) < 0) _exit(2);
      _exit(kb > 0 ? 0 : 2);
    }
    ::close(fds[1]);
    char text[32] = {};
    const ssize_t n = ::read(fds[0], text, sizeof text - 1);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const long kb = n > 0 ? std::atol(text) : -1;
    if (kb <= 0) {
      std::cerr << "match_memory: round " << round + 1 << " failed\n";
      return 2;
    }
    best = best == 0 ? kb : std::min(best, kb);
  }
  const double mb = best / 1024.0;
  std::printf(
      "peak resident memory over a whole match (VmHWM, SDL_VIDEODRIVER=%s), best of %d: %.1f MB "
      "(target < %.0f MB): %s\n",
      std::getenv("SDL_VIDEODRIVER"), kRounds, mb, kTargetMb, mb < kTargetMb ? "met" : "missed");
  return bench::verdict(mb < kTargetMb);
}
