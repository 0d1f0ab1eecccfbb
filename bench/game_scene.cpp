// The "Game" scene of a 15-citizen match, headless (everything but pixel drawing): the engine's
// frame with the table, figures, lights and panels at the start of a night; and the time from the menu's
// receipt of "gameStart" to the match scene's "gameLoaded" (the frames it took are a counter).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/backend/headless_backend.h"
#include "offline_client.h"

namespace {

struct Client {
  engine::HeadlessBackend* clock = nullptr;
  std::unique_ptr<engine::Engine> game;
  SocketIOComponent* link = nullptr;

  Client() {
    auto backend = std::make_unique<engine::HeadlessBackend>();
    clock = backend.get();
    engine::EngineConfig config;
    config.randomSeed = 1;
    config.dataDir = std::filesystem::temp_directory_path() / "mafia-bench-game-scene";
    std::filesystem::create_directories(config.dataDir);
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
BENCHMARK(gameSceneUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void gameStartToGameLoaded(benchmark::State& state) {
  Client client;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    client.game->loadScene("Menu");
    client.frames(3);
    state.ResumeTiming();
    client.link->receive("gameStart", bench::room);
    frames = 0;
    do {
      client.frames(1);
      ++frames;
    } while (client.game->activeSceneName() != "Game" || MyParametrs::roomFromServer.isObject());
  }
  state.counters["frames"] = frames;
}
BENCHMARK(gameStartToGameLoaded)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
