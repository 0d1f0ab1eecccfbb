// The UI's share of a frame: a screen of 40 text widgets and 200 images, some in a scrolling list
// with a layout group. uiFrameUpdate is a whole headless frame (layout included); uiDrawWalk is
// the drawing walk into a renderer that draws nothing, i.e. the UI's own cost of rendering.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>

#include "engine/backend/headless_backend.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support.h"

namespace {

// Stands in for a real renderer so that only the walk over the widgets costs time. Calls counts
// the fills, sprites and texts; clears and clip changes are left out of it.
class NullRenderer : public engine::Renderer {
 public:
  struct Pic : engine::Picture {
    std::string n = "pic";
    int width() const override { return 64; }
    int height() const override { return 64; }
    const std::string& name() const override { return n; }
  };
  engine::ScreenSize outputSize() const override { return {2000, 1080}; }
  void clear(engine::Color) override {}
  void fillRect(engine::RectF, engine::Color) override { ++calls; }
  void drawSprite(const engine::Picture&, engine::RectF, float, engine::Color) override { ++calls; }
  void drawText(std::span<const engine::TextRun>, engine::RectF, const engine::TextStyle&) override { ++calls; }
  // A zero size for every text, so nothing measured through this renderer has an extent.
  engine::Vec2 measureText(std::span<const engine::TextRun>, float, const engine::TextStyle&) override { return {}; }
  void pushClip(engine::RectF) override {}
  void popClip() override {}
  engine::Sprite picture(std::string_view) override { return std::make_shared<Pic>(); }
  bool savePng(const std::filesystem::path&) override { return false; }
  long long calls = 0;
};

// Puts 150 images and 30 texts straight under the canvas; the 50 chat rows add 10 texts and 40
// images.
void buildScreen(engine::Engine& e) {
  engine::GameObject& canvas = e.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  for (int i = 0; i < 150; ++i) {
    engine::GameObject& o = canvas.addChild("Image" + std::to_string(i));
    auto& rt = engine::RectTransform::of(o);
    // Fills a grid of 15 columns: i = 17 gives column 2, row 1, so position (260, 100). The
    // integer division picks the row, so the cast must stay outside it. Steps of 130 by 100 leave
    // a gap of 10 between images.
    rt.place({.anchor = {0, 0},
              .position = {static_cast<float>(i % 15) * 130, static_cast<float>(i / 15) * 100},
              .size = {120, 90},
              .pivot = {0, 0}});
    o.addComponent<engine::Image>().setSprite("Backs/Back3");
  }
  for (int i = 0; i < 30; ++i) {
    engine::GameObject& o = canvas.addChild("Text" + std::to_string(i));
    engine::RectTransform::of(o).place(
        {.anchor = {0, 1}, .position = {20, -30.0f * i}, .size = {600, 30}, .pivot = {0, 1}});
    o.addComponent<engine::Text>().setText("<color=#FFBE00>player" + std::to_string(i) + ": </color>hello");
  }
  engine::GameObject& chat = canvas.addChild("Chat");
  engine::RectTransform::of(chat).place({.anchor = {1, 0}, .position = {-20, 20}, .size = {600, 500}, .pivot = {1, 0}});
  auto& list = engine::ScrollRect::create(chat);
  for (int i = 0; i < 50; ++i)
    list.addRow([i](engine::GameObject& content) -> engine::GameObject& {
      // The builder holds i by value, so each row keeps its own number whenever the list runs it.
      engine::GameObject& row = content.addChild("Row" + std::to_string(i));
      // At 60 high, 50 rows come to 3000 units against a view of 500, so most of the list lies
      // outside the view.
      engine::RectTransform::of(row).sizeDelta = {0, 60};
      if (i < 10) {
        row.addComponent<engine::Text>().setText("line " + std::to_string(i));
      } else {
        row.addComponent<engine::Image>();
      }
      return row;
    });
}

struct Screen {
  bench::TempDir data{"mafia-bench-ui-frame"};
  // Not owned: it points into the backend that game holds, and is valid only as long as game is.
  engine::HeadlessBackend* clock = nullptr;
  std::unique_ptr<engine::Engine> game;
  Screen() {
    auto backend = std::make_unique<engine::HeadlessBackend>();
    // Taken before the move below, which leaves backend null.
    clock = backend.get();
    engine::EngineConfig config;
    config.randomSeed = 1;
    config.dataDir = data.path();
    game = std::make_unique<engine::Engine>(std::move(backend), config);
    game->registerScene("Bench", buildScreen);
    game->loadScene("Bench");
  }
};

void uiFrameUpdate(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    // The clock moves only when told to, so each step sees one sixtieth of a second pass.
    s.clock->advanceClock(1.0 / 60.0);
    s.game->step();
  }
}
BENCHMARK(uiFrameUpdate)->Unit(benchmark::kMicrosecond);

void uiDrawWalk(benchmark::State& state) {
  // Built before the timed loop, so making the scene is not measured.
  Screen s;
  NullRenderer renderer;
  engine::UiSystem& ui = engine::UiSystem::of(*s.game);
  for (auto _ : state) ui.draw(renderer, engine::RenderMode::ScreenSpace);
  // The counter is divided by the iteration count, so it shows draws per walk: 2000 calls over 10
  // iterations read as 200.
  state.counters["drawCalls"] =
      benchmark::Counter(static_cast<double>(renderer.calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(uiDrawWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
