// Animation cost per frame: 200 figures, each an animator whose looping clip drives position,
// rotation, scale and the tint of a child, with a moment per loop.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/tintable.h"
#include "engine/backend/headless_backend.h"
#include "engine/engine.h"
#include "support.h"

namespace {

// Times one whole engine step of 1/60 s with 200 animated figures that share a single controller.
// The walk flag set on each figure picks its state, and the playing clip then drives the figure
// and, through Tint, the colour kept on its Body child. Setup stays outside the timed loop.
struct Tint : engine::Component, engine::Tintable {
  engine::Color color;
  engine::Color tint() const override { return color; }
  void setTint(engine::Color c) override { color = c; }
};

std::shared_ptr<const engine::AnimatorController> walker() {
  using engine::AnimationClip;
  auto c = std::make_shared<engine::AnimatorController>();
  c->addBool("walk");
  c->addState("Idle",
              AnimationClip("idle", 1, true).scale("", {{0, {1, 1, 1}}, {0.5f, {1.1f, 1.1f, 1}}, {1, {1, 1, 1}}}));
  // The first and last keys of each track are equal, so the loop closes without a jump. The "Body"
  // path and the "step" moment must match the child name and the handler registered in
  // animatedFigures.
  c->addState("Walk", AnimationClip("walk", 0.8f, true)
                          .position("", {{0, {0, 0, 0}}, {0.4f, {0.2f, 0.1f, 0}}, {0.8f, {0, 0, 0}}})
                          .rotation("", {{0, -5}, {0.4f, 5}, {0.8f, -5}})
                          .alpha("Body", {{0, 1}, {0.4f, 0.8f}, {0.8f, 1}})
                          .moment(0.4f, "step"));
  c->addTransition("Idle", "Walk").whenTrue("walk");
  c->addTransition("Walk", "Idle").whenFalse("walk");
  return c;
}

void animatedFigures(benchmark::State& state) {
  auto backend = std::make_unique<engine::HeadlessBackend>();
  // Taken before the pointer is moved into the engine, which owns the backend from then on; valid
  // only while game lives.
  engine::HeadlessBackend& clock = *backend;
  const bench::TempDir data("mafia-bench-anim-sampling");
  engine::EngineConfig config;
  config.randomSeed = 1;
  config.dataDir = data.path();
  engine::Engine game(std::move(backend), config);
  const auto controller = walker();
  long long steps = 0;
  for (int i = 0; i < 200; ++i) {
    engine::GameObject& figure = game.createObject("Figure" + std::to_string(i));
    figure.addChild("Body").addComponent<Tint>();
    auto& animator = figure.addComponent<engine::Animator>(controller);
    animator.onMoment("step", [&steps] { ++steps; });
    // Every fourth figure stays idle: 0, 4, 8 and so on, giving 50 idle and 150 walking.
    animator.setBool("walk", i % 4 != 0);
  }
  for (auto _ : state) {
    // At 1/60 s a step, the 0.8 s walk clip loops about every 48 iterations.
    clock.advanceClock(1.0 / 60);
    game.step();
  }
  benchmark::DoNotOptimize(steps);
}
BENCHMARK(animatedFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
