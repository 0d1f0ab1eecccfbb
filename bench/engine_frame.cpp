// Frame overhead of the engine: 1,000 objects each with a component, and 100 tasks waiting a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless_backend.h"
#include "engine/engine.h"
#include "support.h"

namespace {

// Measures a bare engine frame: a scene of 1,000 child objects that each turn a little in update,
// while a tenth of them also resume a coroutine once a frame. The scene is registered and loaded
// before timing starts, and the loop then only advances the clock and steps.
struct Spinner : engine::Component {
  float angle = 0;
  void update() override {
    // At 1/60 s a frame this adds 1.5 degrees; the angle is not wrapped.
    angle += 90.0f * static_cast<float>(engine().time().deltaTime);
    transform().setLocalEulerAngles({0, 0, angle});
  }
};

struct Ticker : engine::Component {
  long long ticks = 0;
  engine::Task tick() {
    // The loop has no exit, so the task stays alive and suspends at co_await each time round.
    for (;;) {
      co_await engine::nextFrame();
      ++ticks;
    }
  }
};

void engineFrame(benchmark::State& state) {
  auto backend = std::make_unique<engine::HeadlessBackend>();
  engine::HeadlessBackend& clock = *backend;
  const bench::TempDir data("mafia-bench-engine-frame");
  engine::EngineConfig config;
  config.randomSeed = 1;
  config.dataDir = data.path();
  engine::Engine game(std::move(backend), config);
  game.registerScene("Bench", [](engine::Engine& e) {
    engine::GameObject& root = e.createObject("Root");
    for (int i = 0; i < 1000; ++i) {
      engine::GameObject& o = root.addChild("Object" + std::to_string(i));
      o.addComponent<Spinner>();
      // Picks objects 0, 10, 20 up to 990, hence 100 tasks.
      if (i % 10 == 0) {
        auto& ticker = o.addComponent<Ticker>();
        ticker.startTask(ticker.tick());
      }
    }
  });
  game.loadScene("Bench");
  for (auto _ : state) {
    clock.advanceClock(1.0 / 60.0);
    game.step();
  }
  state.counters["tasks"] = static_cast<double>(game.tasks().runningCount());
}
BENCHMARK(engineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
