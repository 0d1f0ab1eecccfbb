// The "Game" scene of a 15-citizen match at night (table, figures, lights, panels) drawn in a real
// 2000x1080 window through the SDL backend, frame after frame without waiting: frames per second, and
// the CPU time per frame of all the process's threads (a software rasteriser's included), which
// depends less on what else the machine runs.
// Needs a display; run it under a virtual one: xvfb-run -a ./build/default/bench/bench_game_scene_window
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "engine/backend/sdl_backend.h"
#include "engine/render/render_system.h"
#include "offline_client.h"
#include "support.h"

namespace {

// CPU time of every thread of the process (a software rasteriser's among them), seconds.
double processCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void gameSceneWindow(benchmark::State& state) {
  std::unique_ptr<engine::Backend> backend;
  try {
    backend = std::make_unique<engine::SdlBackend>(engine::SdlBackendOptions{"Mafia duel bench", 2000, 1080});
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  const bench::TempDir data("mafia-bench-window");
  engine::EngineConfig config;
  config.randomSeed = 1;
  config.dataDir = data.path();
  engine::Engine game(std::move(backend), config);
  engine::RenderSystem::of(game);
  SocketIOComponent& link = bench::installClient(game);
  link.receive("connect", "");
  game.step();
  MyParametrs::socket = link;
  MyParametrs::nick = "bob";
  MyParametrs::roomFromServer = json::parse(bench::room);
  game.loadScene("Game");
  for (int i = 0; i < 3; ++i) game.step();
  AllCitizens citizens;
  bench::addNightTable(game, citizens);
  link.receive("nightStart", bench::matchEvents[0][1]);
  for (int i = 0; i < 30; ++i) game.step();
  const double cpuBefore = processCpuSeconds();
  for (auto _ : state) {
    game.backend().pumpEvents();
    game.step();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["cpu_ms"] = (processCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(state.iterations());
  Model::arTargetsOfNight().clear();
  MyParametrs::resetAll();
}
BENCHMARK(gameSceneWindow)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(bench::shortMode() ? 0.05 : 3.0)
    ->Repetitions(bench::rounds(3, 1))
    ->UseRealTime();

}  // namespace
