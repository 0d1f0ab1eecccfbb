// A 2000×1080 frame of a world with 200 sprites, 16 point lights and 40 text widgets on a canvas:
//   update — the engine's step without drawing (plain headless backend);
//   render — drawing the frame offscreen with SDL's software renderer;
//   frame  — both, as the offscreen engine runs a step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/backend/headless_backend.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support.h"

namespace {

// Moves its object on a small circle, as animated scenery does.
struct Drift : engine::Component {
  // The angle in radians. It grows by one per second, so a full circle takes about 6.3 seconds.
  float phase = 0;
  engine::Vec3 origin;
  void start() override { origin = transform().position(); }
  void update() override {
    phase += static_cast<float>(engine().time().deltaTime);
    // Placed from the stored origin, not from the last position, so rounding errors don't add up
    // and the object stays within 0.3 of where it started on each axis.
    transform().setPosition(origin + engine::Vec3{0.3f * std::cos(phase), 0.3f * std::sin(phase), 0});
  }
};

// Shows a countdown that changes every second, as the match timers do.
struct Countdown : engine::Component {
  // Must be set before the first update, which uses it unchecked; makeWorld does so right after
  // adding the component.
  engine::Text* text = nullptr;
  void update() override {
    // Runs from 30 down to 1 and never shows 0: 0.5 s gives 30, 29.9 s gives 1, and 30 s starts
    // again at 30.
    const auto left = 30 - static_cast<long long>(engine().time().time) % 30;
    text->setText("<color=#FFD040>Осталось " + std::to_string(left) + " с</color> player name and a longer line");
  }
};

// Members are destroyed in reverse order, so the engine goes before the folder it was given as its
// data folder. The backend pointer does not own; the engine holds the backend.
struct World {
  bench::TempDir data{"mafia-bench-render-frame"};
  std::unique_ptr<engine::Engine> game;
  engine::HeadlessBackend* backend = nullptr;
};

// The fixed seed gives each benchmark the same random layout, so their figures describe one scene.
// Adding or reordering random calls changes that layout and makes older figures hard to compare.
std::unique_ptr<World> makeWorld(bool offscreen) {
  auto world = std::make_unique<World>();
  auto backend = std::make_unique<engine::HeadlessBackend>(engine::ScreenSize{2000, 1080}, offscreen);
  // Taken before the move below, which leaves the local pointer empty.
  world->backend = backend.get();
  engine::EngineConfig config;
  config.randomSeed = 7;
  config.dataDir = world->data.path();
  world->game = std::make_unique<engine::Engine>(std::move(backend), config);
  engine::Engine& e = *world->game;
  auto& render = engine::RenderSystem::of(e);
  render.sortingLayers().set({"Back", "Default", "Front"});

  auto& camera = e.createObject("Main Camera").addComponent<engine::Camera>();
  camera.gameObject().setTag("MainCamera");
  const char* pictures[] = {"Test/wall", "Test/door", "Test/lamp", "Test/star", "Test/white"};
  const char* layers[] = {"Back", "Default", "Front"};
  for (int i = 0; i < 200; ++i) {
    auto& o = e.createObject("Sprite" + std::to_string(i));
    o.transform().setPosition({e.random().range(-9.5f, 9.5f), e.random().range(-5.0f, 5.0f), 0});
    // Every fourth sprite, 50 in all, is turned by a random angle; the others draw no random
    // number here.
    o.transform().setLocalEulerAngles({0, 0, i % 4 == 0 ? e.random().range(0.0f, 360.0f) : 0});
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.setSprite(pictures[i % 5]);
    s.size = {e.random().range(0.5f, 2.5f), e.random().range(0.5f, 2.5f)};
    s.setSortingLayerName(layers[i % 3]);
    s.sortingOrder = i % 7;
    // These are the same 67 sprites that layers[i % 3] puts on "Back", so the translucent ones all
    // lie on that layer.
    s.color = {1, 1, 1, i % 3 == 0 ? 0.8f : 1};
    if (i % 2 == 0) o.addComponent<Drift>();
  }
  auto& global = e.createObject("Global").addComponent<engine::GlobalLight2D>();
  global.color = {0.2f, 0.2f, 0.35f, 1};
  for (int i = 0; i < 16; ++i) {
    auto& l = e.createObject("Light" + std::to_string(i)).addComponent<engine::PointLight2D>();
    // Two rows of eight, with x from -9 to 9 in steps of about 2.57. That is less than the outer
    // radius of 3, so neighbouring lights overlap.
    l.transform().setPosition({-9 + 18.0f * (i % 8) / 7, i < 8 ? 3.0f : -2.0f, 0});
    l.color = {1, 0.8f, 0.5f, 1};
    l.innerRadius = 0.5f;
    l.outerRadius = 3;
    if (i % 4 == 0) {
      l.innerAngle = 60;
      l.outerAngle = 90;
      l.transform().setLocalEulerAngles({0, 0, 180});
    }
  }
  auto& canvas = e.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  for (int i = 0; i < 40; ++i) {
    auto& o = canvas.addChild("Text" + std::to_string(i));
    // Four columns and ten rows, measured from the top left corner. The last text, i = 39, starts
    // at (1490, -965) and ends at (1950, -1065), within 2000 by 1080.
    engine::RectTransform::of(o).place({.anchor = {0, 1},
                                        .position = {20.0f + 490 * (i % 4), -20.0f - 105 * (i / 4)},
                                        .size = {460, 100},
                                        .pivot = {0, 1}});
    auto& text = o.addComponent<engine::Text>();
    text.fontSize = 22;
    text.setText("Игрок " + std::to_string(i) + " <color=#FFCC33>player name and a longer line</color>");
    // Texts 0, 10, 20 and 30 become countdowns, which replace the text set above.
    if (i % 10 == 0) o.addComponent<Countdown>().text = &text;
  }
  return world;
}

// The clock moves by a fixed sixtieth of a second, not by real time, so a slow machine animates
// the same frames as a fast one.
void step(World& w) {
  w.backend->advanceClock(1.0 / 60.0);
  w.game->step();
}

void update(benchmark::State& state) {
  auto world = makeWorld(false);
  // Ten untimed steps keep the first frames' start-up work, such as the start calls, out of the
  // measurement.
  for (int i = 0; i < 10; ++i) step(*world);
  for (auto _ : state) step(*world);
}
BENCHMARK(update)->Unit(benchmark::kMillisecond);

void render(benchmark::State& state) {
  auto world = makeWorld(true);
  for (int i = 0; i < 10; ++i) step(*world);
  auto& system = engine::RenderSystem::of(*world->game);
  // Nothing steps the world here, so the same still picture is drawn each time and only drawing is
  // timed.
  for (auto _ : state) system.draw();
}
BENCHMARK(render)->Unit(benchmark::kMillisecond);

// Differs from update only in the offscreen backend, so the gap between the two is what drawing
// adds to a step.
void frame(benchmark::State& state) {
  auto world = makeWorld(true);
  for (int i = 0; i < 10; ++i) step(*world);
  for (auto _ : state) step(*world);
}
BENCHMARK(frame)->Unit(benchmark::kMillisecond);

}  // namespace
