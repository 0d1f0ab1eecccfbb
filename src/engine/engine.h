#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets.h"
#include "engine/async_operation.h"
#include "engine/backend/backend.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/random.h"
#include "engine/task.h"
#include "engine/time.h"

namespace engine {

struct EngineConfig {
  // Empty: the MAFIA_ASSETS_DIR environment variable, else "assets" beside the executable, else the
  // build's assets folder.
  std::filesystem::path assetsDir;
  // Empty: the platform's preferences folder for organisation/application.
  std::filesystem::path dataDir;
  std::string organisation = "MafiaDuel";
  std::string application = "MafiaClient";
  // Empty: a seed from the system's entropy.
  std::optional<std::uint64_t> randomSeed;
};

// Where engine subsystems plug into the frame, besides component updates.
enum class FramePhase {
  Input,       // after the main-thread queue, before the updates
  LateUpdate,  // after the updates and task steps, before end-of-frame tasks
  Render,      // after destruction and scene switch, before the frame is presented
};

// The frame loop and everything that lives in it: objects, scenes, tasks, time, randomness, the
// main-thread queue, assets and the data folder. One frame (step) runs:
//   main-thread queue → Input hooks → start/update → task steps → LateUpdate hooks →
//   end-of-frame tasks → deferred destruction → scene switch → Render hooks → present.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend, EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The most recently created engine still alive, or nullptr.
  static Engine* current();

  Backend& backend() { return *backend_; }
  const Time& time() const { return time_; }
  void setTargetFrameRate(int fps);
  Random& random() { return random_; }
  Assets& assets() { return assets_; }
  // The persistent data folder (exists once the engine is built; empty when the platform has none).
  const std::filesystem::path& dataPath() const { return dataPath_; }

  // Thread-safe: runs the callback on the main thread at the start of the next frame.
  void post(MainThreadQueue::Callback callback) { queue_->post(std::move(callback)); }
  // The queue itself, for producers that may outlive the engine.
  std::shared_ptr<MainThreadQueue> mainThreadQueue() const { return queue_; }

  // Objects.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Runs a builder that creates and wires objects; awake/onEnable of the components it adds run
  // after it returns, in the order they were added. Builds nest: everything wakes when the outermost
  // one ends. Scene builders and Prefab::instantiate run inside one.
  void build(const std::function<void()>& builder);
  // Destruction at the end of the frame (objects with their subtree); immediate variants.
  void destroy(GameObject& object);
  void destroy(Component& component);
  void destroyImmediate(GameObject& object);
  void destroyImmediate(Component& component);
  // Keeps the object's root alive across scene loads.
  void dontDestroyOnLoad(GameObject& object);

  std::vector<GameObject*> rootObjects() const;
  // By path from a root ("Canvas/Panel/Button"); active objects only unless asked.
  GameObject* find(std::string_view path, bool includeInactive = false) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    for (const auto& root : roots_)
      if (!root->visit(includeInactive, [&](const GameObject& o) { return !(found = o.getComponent<T>()); })) break;
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& root : roots_)
      for (T* t : root->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }

  // Scenes. Loading inside a frame switches at its end; outside a frame (start-up, tests) at once.
  // Throws std::out_of_range for a name never registered.
  void registerScene(std::string name, std::function<void(Engine&)> builder);
  bool hasScene(std::string_view name) const;
  void loadScene(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  // Called with the scene's name after its objects are awake, before their start.
  int onSceneLoaded(std::function<void(const std::string&)> listener);
  void removeSceneLoadedListener(int id);

  // Per-frame hooks of engine subsystems (input, animation, rendering, ...).
  int addFrameHook(FramePhase phase, std::function<void()> hook);
  void removeFrameHook(int id);

  TaskScheduler& tasks() { return tasks_; }

  // An engine-wide subsystem (rendering, input, audio, device services), made on first use from
  // T(Engine&) and kept until the engine is destroyed, after all of its objects; subsystems go in
  // the reverse order of their making, so one may use those it made or found in its constructor.
  template <class T>
  T& subsystem() {
    const std::type_index key(typeid(T));
    for (auto& [type, instance] : subsystems_)
      if (type == key) return *static_cast<T*>(instance.get());
    auto instance = std::make_shared<T>(*this);
    T& ref = *instance;
    subsystems_.emplace_back(key, std::move(instance));
    return ref;
  }
  // The subsystem if it was made already, else nullptr.
  template <class T>
  T* findSubsystem() const {
    for (const auto& [type, instance] : subsystems_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(instance.get());
    return nullptr;
  }

  // One frame.
  void step();
  // Frames at the target rate until quit() or the platform asks to quit.
  void run();
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool inFrame() const { return inFrame_; }

  // The failure rule: runs f; an exception escaping it is logged as one error line
  // ("Exception in <what>: <text>") and swallowed. Returns whether f finished normally.
  template <class F>
  bool guarded(std::string_view what, F&& f) noexcept {
    try {
      f();
      return true;
    } catch (...) {
      logFailure(what, std::current_exception());
      return false;
    }
  }
  static void logFailure(std::string_view what, std::exception_ptr error) noexcept;

 private:
  friend class GameObject;
  friend class Component;

  enum class Hook { Awake, OnEnable, Start, Update, OnDisable, OnDestroy };
  struct FrameHook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };

  void callHook(Component& c, Hook hook);
  void attachComponent(GameObject& object, std::unique_ptr<Component> component);
  void wake(Component& c);
  void setComponentEnabled(Component& c, bool enabled);
  void refreshActive(GameObject& object);
  void reparent(GameObject& object, GameObject* parent, bool worldPositionStays);
  std::unique_ptr<GameObject> detach(GameObject& object);
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  void finalize(GameObject& object);
  static void collectSubtree(GameObject& object, std::vector<Handle<GameObject>>& out);
  void unregister(Component& c);
  void processDestroyQueue();
  void switchScene(const std::string& name);
  void runHooks(FramePhase phase);
  void updateComponents();

  std::unique_ptr<Backend> backend_;
  Time time_;
  Random random_;
  Assets assets_;
  std::filesystem::path dataPath_;
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  TaskScheduler tasks_{time_};

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> updateList_;  // every live component in creation order; null = removed
  std::size_t removedFromUpdateList_ = 0;
  int buildDepth_ = 0;
  std::vector<Handle<Component>> pendingAwake_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<std::unique_ptr<GameObject>> objectGraveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;

  std::vector<std::pair<std::string, std::function<void(Engine&)>>> scenes_;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneLoadedListeners_;
  std::vector<FrameHook> frameHooks_;
  int nextListenerId_ = 1;

  double lastClock_ = 0;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
  // Last member: destroyed first, while the frame hooks they may remove still exist.
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> subsystems_;
};

}  // namespace engine
