// The "Game" scene of a 15-citizen match, headless (everything but pixel drawing): the engine's
// frame with the table, figures, lights and panels at the start of a night; and the time from the menu's
// receipt of "gameStart" to the match scene's "gameLoaded" (the frames it took are a counter).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless_backend.h"
#include "offline_client.h"
#include "support.h"

namespace {

struct Client {
  bench::TempDir data{"mafia-bench-game-scene"};
  engine::HeadlessBackend* clock = nullptr;
  std::unique_ptr<engine::Engine> game;
  SocketIOComponent* link = nullptr;

  Client() {
    auto backend = std::make_unique<engine::HeadlessBackend>();
    clock = backend.get();
    engine::EngineConfig config;
    config.randomSeed = 1;
    config.dataDir = data.path();
    game = std::make_unique<engine::Engine>(std::move(backend), config);
    link = &bench::installClient(*game);
    link->receive("connect", "");
    frames(1);
    MyParametrs::socket = *link;
    MyParametrs::nick = "bob";
  }
  ~Client() { MyParametrs::resetAll(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advanceClock(1.0 / 60.0);
      game->step();
    }
  }
};

void gameSceneUpdate(benchmark::State& state) {
  Client client;
  MyParametrs::roomFromServer = json::parse(bench::room);
  client.game->loadScene("Game");
  client.frames(3);
  AllCitizens citizens;
  bench::addNightTable(*client.game, citizens);
  client.link->receive("nightStart", bench::matchEvents[0][1]);
  client.frames(60);  // the night's banner is up, the figures are on their way
  for (auto _ : state) client.frames(1);
  Model::arTargetsOfNight().clear();
}
BENCHMARK(gameSceneUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(bench::rounds(5, 1))->ReportAggregatesOnly(true);

void gameStartToGameLoaded(benchmark::State& state) {
  Client client;
  const auto frame = [&] { client.frames(1); };
  try {
    // A first match once, untimed: it opens the hint panel, which is tapped away.
    client.game->loadScene("Menu");
    client.frames(3);
    bench::startMatch(*client.game, *client.link, frame);
    int frames = 0;
    for (auto _ : state) {
      state.PauseTiming();
      client.game->loadScene("Menu");
      client.frames(3);
      state.ResumeTiming();
      frames = bench::startMatch(*client.game, *client.link, frame);
    }
    state.counters["frames"] = frames;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(gameStartToGameLoaded)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::rounds(10, 1))
    ->Repetitions(bench::rounds(3, 1))
    ->ReportAggregatesOnly(true);

}  // namespace
