/*
 * Drives an engine without a window by queuing input on its backend and then stepping frames, so
 * input takes effect through the engine's own loop. Clicks and drags on an object are first turned
 * into a screen point and then follow the same path as raw pointer input. The backend is handed
 * over to the engine, and the pointer kept here is good only while the engine lives.
 */
#include "support/test_engine.h"

#include <algorithm>
#include <random>

#include "engine/input/click_target.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// create_directory returns false when the name is taken, and another is drawn; a real failure
// throws instead of looping. The names do not depend on the engine's seed, so tests with equal
// seeds still get separate folders.
std::filesystem::path freshTempFolder() {
  std::random_device entropy;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate = base / ("mafia-test-" + std::to_string(entropy()) + std::to_string(entropy()));
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
}

}  // namespace

TestEngine::TestEngine(TestEngineOptions options) : dataDir_(freshTempFolder()) {
  auto backend = std::make_unique<HeadlessBackend>(options.screen, options.offscreen);
  // Taken before the move below, which leaves the local pointer empty.
  backend_ = backend.get();
  EngineConfig config;
  config.assetsDir = options.assetsDir;
  config.dataDir = dataDir_;
  config.randomSeed = options.randomSeed;
  engine_ = std::make_unique<Engine>(std::move(backend), config);
}

TestEngine::~TestEngine() {
  // The engine goes first, while its data folder still exists. The error code keeps a failed
  // removal from throwing out of the destructor.
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestEngine::frames(int n) {
  for (int i = 0; i < n; ++i) {
    backend_->advanceClock(frameTime);
    engine_->step();
  }
}

void TestEngine::seconds(double s) {
  // The small margin absorbs rounding in the summed frame times: half a second is 30 frames, and a
  // sum falling just short of it would otherwise cost a 31st.
  const double end = engine_->time().time + s - 1e-9;
  do frames(1);
  while (engine_->time().time < end);
}

GameObject& TestEngine::find(std::string_view path) {
  if (GameObject* o = tryFind(path)) return *o;
  throw std::out_of_range("no object at \"" + std::string(path) + "\"");
}

}  // namespace engine

namespace engine {

void TestEngine::pointerDown(Vec2 screen) {
  backend_->injectInput(InputEvent::pointer(InputEvent::Kind::PointerDown, screen));
  frames(1);
}

void TestEngine::pointerUp(Vec2 screen) {
  backend_->injectInput(InputEvent::pointer(InputEvent::Kind::PointerUp, screen));
  frames(1);
}

void TestEngine::pointerMove(Vec2 screen) {
  backend_->injectInput(InputEvent::pointer(InputEvent::Kind::PointerMove, screen));
  frames(1);
}

// Both events are queued before the one frame, unlike pointerDown followed by pointerUp, which
// takes two.
void TestEngine::click(Vec2 screen) {
  backend_->injectInput(InputEvent::pointer(InputEvent::Kind::PointerDown, screen));
  backend_->injectInput(InputEvent::pointer(InputEvent::Kind::PointerUp, screen));
  frames(1);
}

void TestEngine::click(GameObject& object) { click(screenPointOf(object)); }

void TestEngine::drag(Vec2 from, Vec2 to, int steps) {
  pointerDown(from);
  // Zero or negative steps would divide by zero or skip the movement. With 5 steps from x 0 to 100
  // the pointer visits 20, 40, 60, 80 and 100, seven frames in all with press and release.
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    pointerMove(from + (to - from) * t);
  }
  pointerUp(to);
}

void TestEngine::drag(GameObject& object, Vec2 movement, int steps) {
  // Measured once before the press, so the path stays fixed even if the object follows the
  // pointer.
  const Vec2 from = screenPointOf(object);
  drag(from, from + movement, steps);
}

void TestEngine::type(std::string_view text) {
  if (!UiSystem::of(*engine_).selected()) throw std::logic_error("no input field is selected to type into");
  backend_->injectInput(InputEvent::textInput(std::string(text)));
  frames(1);
}

void TestEngine::pressKey(KeyCode key) {
  backend_->injectInput(InputEvent::keyDown(key));
  frames(1);
}

Vec2 TestEngine::screenPointOf(GameObject& object) {
  if (!object.activeInHierarchy() || object.destroyRequested())
    throw std::logic_error("\"" + object.path() + "\" is not shown");
  // Brings rectangles up to date, so an object created or moved since the last frame gives its
  // present middle.
  UiSystem::of(*engine_).layout();
  // An object without a visible canvas is not refused yet: it may still be a click target in the
  // world.
  if (auto* rt = object.getComponent<RectTransform>(); rt && rt->canvas() && rt->canvas()->visible())
    return rt->canvas()->canvasToScreen(rt->rect().center());
  if (auto* target = object.getComponent<ClickTarget>()) {
    const Camera* camera = Camera::main(*engine_);
    if (!camera || !camera->showsAnything())
      throw std::logic_error("no camera shows the click target \"" + object.path() + "\"");
    const Vec2 center = target->worldBounds().center();
    return camera->worldToScreen({center.x, center.y, 0});
  }
  throw std::logic_error("\"" + object.path() + "\" is neither on a shown canvas nor a click target");
}

std::string TestEngine::textOf(GameObject& object) {
  if (auto* text = object.getComponentInChildren<Text>(true)) return text->plainText();
  throw std::out_of_range("\"" + object.path() + "\" has no text");
}

// An empty fragment matches the first text found.
GameObject* TestEngine::findText(std::string_view fragment) {
  for (Text* text : engine_->findObjectsOfType<Text>())
    if (text->plainText().find(fragment) != std::string::npos) return &text->gameObject();
  return nullptr;
}

}  // namespace engine
