#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_playback.h"

namespace engine {

// Runs an AnimatorController on its object's subtree: each frame it takes at most one transition
// whose conditions hold (any-state transitions first, then the current state's, in the order they
// were added), then plays the current state's clip on. Showing the object starts again from the
// entry state; the parameters keep their values. Unknown parameters and states log a warning.
class Animator : public ClipPlayback {
 public:
  // Throws std::invalid_argument for a null controller or one without states.
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  explicit Animator(AnimatorController controller);

  const AnimatorController& controller() const { return *controller_; }

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  // Jumps to a state and plays its clip from the beginning; while the object is hidden, the state
  // it starts from when shown.
  void play(std::string_view state);
  const std::string& currentState() const { return controller_->states()[state_].name; }
  bool isInState(std::string_view state) const { return currentState() == state; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  int parameter(std::string_view name, ParameterKind kind) const;
  bool holds(const AnimatorController::Transition& transition) const;
  void enter(std::size_t state);
  bool stateFinished() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<int> values_;
  std::size_t state_ = 0;
  std::optional<std::size_t> startState_;
};

}  // namespace engine
