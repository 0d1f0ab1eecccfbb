#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/engine.h"
#include "engine/input/input_event.h"

namespace engine {

struct TestEngineOptions {
  ScreenSize screen{2000, 1080};
  std::uint64_t randomSeed = 12345;
  std::filesystem::path assetsDir;  // empty: the build's assets folder
  bool offscreen = false;           // draw frames offscreen (pixel tests, screenshots)
};

// An engine on the headless backend for tests: a fake clock moved one frame (1/60 s) at a time,
// a fresh data folder of its own (removed afterwards) and a capture of every log line.
class TestEngine {
 public:
  static constexpr double frameTime = 1.0 / 60.0;

  explicit TestEngine(TestEngineOptions options = {});
  ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  Engine& engine() { return *engine_; }
  Engine* operator->() { return engine_.get(); }
  HeadlessBackend& backend() { return *backend_; }

  // Runs n frames, moving the clock by one frame time before each.
  void frames(int n = 1);
  // Runs frames until the given game time has passed (at least one frame).
  void seconds(double s);

  GameObject& create(std::string name, GameObject* parent = nullptr) {
    return engine_->createObject(std::move(name), parent);
  }
  void loadScene(std::string_view name) { engine_->loadScene(name); }

  // The object at a path from a root ("Canvas/Panel/Button"), inactive ones included.
  GameObject* tryFind(std::string_view path) { return engine_->find(path, true); }
  // Same, throwing std::out_of_range when missing.
  GameObject& find(std::string_view path);
  // The component of type T on the object at the path; throws when either is missing.
  template <class T>
  T& get(std::string_view path) {
    if (T* t = find(path).getComponent<T>()) return *t;
    throw std::out_of_range("\"" + std::string(path) + "\" has no component " + typeid(T).name());
  }

  // Input through the headless backend, as a player would give it; each call runs one frame.
  // Points are output pixels (y down).
  void pointerDown(Vec2 screen);
  void pointerUp(Vec2 screen);
  void pointerMove(Vec2 screen);
  // Press and release at one point in the same frame.
  void click(Vec2 screen);
  // At the middle of a UI object or a world click target; throws std::logic_error when the object is
  // hidden or has neither.
  void click(GameObject& object);
  void click(std::string_view path) { click(find(path)); }
  // Press at from, move to `to` in steps frames, release there.
  void drag(Vec2 from, Vec2 to, int steps = 5);
  // The same from the middle of an object, by a movement in pixels.
  void drag(GameObject& object, Vec2 movement, int steps = 5);
  // Types into the selected input field (throws std::logic_error when none is selected).
  void type(std::string_view text);
  void pressKey(KeyCode key);
  // The middle of a UI object or world click target on the screen (after laying the UI out).
  Vec2 screenPointOf(GameObject& object);

  // The shown text (tags removed) of the Text on the object, or on its first descendant with one.
  std::string textOf(GameObject& object);
  std::string textOf(std::string_view path) { return textOf(find(path)); }
  // The first active Text whose shown text contains the fragment; nullptr when none.
  GameObject* findText(std::string_view fragment);

  LogCapture& log() { return log_; }
  std::vector<std::string> errors() const { return log_.texts(LogLevel::Error); }
  std::vector<std::string> warnings() const { return log_.texts(LogLevel::Warning); }
  bool logged(std::string_view fragment) const { return log_.contains(fragment); }

  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  LogCapture log_;
  std::filesystem::path dataDir_;
  HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine
