#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/object.h"
#include "engine/task.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Behaviour attached to a game object. Override the hooks; the engine calls them in this order:
// awake (once, when the object is first active), onEnable (each time the component becomes
// active and enabled), start (once, before the first update), update (every frame while active
// and enabled), onDisable (each time it stops being active and enabled, also before destruction),
// onDestroy (once, at destruction, if it was awake). An exception escaping a hook is logged and
// the frame goes on.
class Component : public Object {
 public:
  Component() = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;
  // The name of the object it sits on.
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Starts a task owned by this component and runs it up to its first wait. It stops when the
  // component is destroyed or its object deactivated. Not started (empty handle, a warning) while
  // the object is inactive.
  TaskHandle startTask(Task task);
  // Starts a task from a callable returning Task (a lambda coroutine); the callable, with its
  // captures, lives as long as the task.
  template <class F>
  requires std::is_invocable_r_v<Task, F&> TaskHandle startTask(F f) {
    return startTask(detail::runStored(std::move(f)));
  }
  void stopAllTasks();
  int runningTaskCount() const { return taskCount_; }

  // Same as on the game object.
  template <class T>
  T* getComponent() const;

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class TaskScheduler;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool awakeDeferred_ = false;
  bool destroyRequested_ = false;
  std::size_t updateSlot_ = 0;
  int taskCount_ = 0;
};

}  // namespace engine
