/*
 * Passes a component's requests on to its game object and engine; only stopAllTasks() tests
 * gameObject_ for null, so the component must be attached before the others are used.
 */
#include "engine/component.h"

#include "engine/engine.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

Engine& Component::engine() const { return gameObject_->engine(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool enabled) { engine().setComponentEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && !destroyed() && gameObject_->activeInHierarchy();
}

TaskHandle Component::startTask(Task task) {
  Engine& e = engine();
  // Refuses silently during destruction or teardown; tested before the inactive case, which logs a
  // warning.
  if (destroyed() || destroyRequested_ || e.tearingDown_) return {};
  if (!gameObject_->activeInHierarchy()) {
    Log::warning("Task not started: \"" + gameObject_->path() + "\" is inactive");
    return {};
  }
  return e.tasks().start(*this, std::move(task));
}

void Component::stopAllTasks() {
  if (gameObject_) engine().tasks().stopAllOf(*this);
}

}  // namespace engine
