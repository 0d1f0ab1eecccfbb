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
