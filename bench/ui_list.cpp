// A 200-row chat list after its data changed: the ListView rebinding its rows against the
// ScrollRect rebuilding them from builders (the old rows destroyed, new ones made). Each iteration
// is the change and one headless frame, so the rebuild's deferred destruction is counted.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "support.h"

namespace {

// Sizes the messages, the ListView's count and the builders alike, so both benchmarks show the
// same number of rows.
constexpr int rowCount = 200;

// A chat row: a background image with the message text in it.
engine::GameObject& makeRow(engine::GameObject& content, const std::string& message) {
  engine::GameObject& row = content.addChild("Row");
  engine::RectTransform::of(row).sizeDelta = {0, 60};
  row.addComponent<engine::Image>();
  // The label has to be the row's first child, because bindRow finds it by index 0.
  engine::GameObject& label = row.addChild("Text");
  engine::RectTransform::of(label).stretch(10, 10, 5, 5);
  label.addComponent<engine::Text>().setText(message);
  return row;
}

// Works only on rows made by makeRow: it takes child 0 and uses its Text without a null check.
void bindRow(engine::GameObject& row, const std::string& message) {
  row.child(0).getComponent<engine::Text>()->setText(message);
}

struct Chat {
  bench::TempDir data{"mafia-bench-ui-list"};
  engine::HeadlessBackend* clock = nullptr;
  std::unique_ptr<engine::Engine> game;
  // Points to an object that belongs to game; each benchmark creates its own kind of list on it.
  engine::GameObject* view = nullptr;
  std::vector<std::string> messages;
  Chat() {
    auto backend = std::make_unique<engine::HeadlessBackend>();
    clock = backend.get();
    engine::EngineConfig config;
    config.randomSeed = 1;
    config.dataDir = data.path();
    game = std::make_unique<engine::Engine>(std::move(backend), config);
    engine::GameObject& canvas = game->createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    view = &canvas.addChild("Chat");
    engine::RectTransform::of(*view).place(
        {.anchor = {1, 0}, .position = {-20, 20}, .size = {600, 500}, .pivot = {1, 0}});
    // Gives change() slots to assign by index; the texts stay empty until its first call.
    messages.resize(rowCount);
  }
  // Shifts the numbers by the round, so every row's text differs from the round before. Row 10 in
  // round 2 reads "player3: message 12", and in round 3 "player3: message 13".
  void change(int round) {
    for (int i = 0; i < rowCount; ++i)
      messages[i] = "player" + std::to_string(i % 7) + ": message " + std::to_string(i + round);
  }
  void frame() {
    clock->advanceClock(1.0 / 60.0);
    game->step();
  }
};

void listViewRebind(benchmark::State& state) {
  Chat chat;
  auto& list = engine::ListView::create(*chat.view);
  // Rows start with no text; the binder fills them in by index. It reads chat.messages when
  // called, so refresh() needs no new data handed to it.
  list.rowFactory = [&](engine::GameObject& content) -> engine::GameObject& { return makeRow(content, ""); };
  list.binder = [&](engine::GameObject& row, std::size_t i) { bindRow(row, chat.messages[i]); };
  // The texts must be in place before setCount, so that a row bound from then on has its message.
  chat.change(0);
  list.setCount(rowCount);
  int round = 0;
  for (auto _ : state) {
    // Counts from 1, as round 0 is already on show.
    chat.change(++round);
    list.refresh();
    chat.frame();
  }
}
BENCHMARK(listViewRebind)->Unit(benchmark::kMicrosecond);

void scrollRectRebuild(benchmark::State& state) {
  Chat chat;
  auto& list = engine::ScrollRect::create(*chat.view);
  // Made once and reused by every rebuild: a builder holds its index and a reference to chat, and
  // looks up the message only when it runs.
  std::vector<engine::ScrollRect::RowBuilder> builders;
  for (int i = 0; i < rowCount; ++i)
    builders.push_back(
        [&chat, i](engine::GameObject& content) -> engine::GameObject& { return makeRow(content, chat.messages[i]); });
  chat.change(0);
  list.rebuild(builders);
  int round = 0;
  for (auto _ : state) {
    chat.change(++round);
    list.rebuild(builders);
    chat.frame();
  }
}
BENCHMARK(scrollRectRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
