#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class ParameterKind { Bool, Integer, Trigger };

// A state machine picking clips from bool, integer and trigger parameters, built in code:
//   controller.addBool("walk").addState("Idle", idle).addState("Walk", walk);
//   controller.addTransition("Idle", "Walk").whenTrue("walk");
//   controller.addTransition("Walk", "Idle").whenFalse("walk");
// The first state added is the entry state. Naming an undeclared parameter or state throws
// std::invalid_argument: the machine is code, so a typo is caught when it is built.
class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    ParameterKind kind;
    int initial;  // bools as 0/1
  };
  struct Condition {
    enum class Op { IsTrue, IsFalse, Equals, NotEquals, Greater, Less };
    std::size_t parameter;  // index into parameters()
    Op op;
    int value;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: the state shows nothing
  };
  // Taken when every condition holds (and, with afterEnd, once the state's clip played through).
  class Transition {
   public:
    Transition& whenTrue(std::string_view parameter);
    Transition& whenFalse(std::string_view parameter);
    Transition& whenEquals(std::string_view parameter, int value);
    Transition& whenNotEquals(std::string_view parameter, int value);
    Transition& whenGreater(std::string_view parameter, int value);
    Transition& whenLess(std::string_view parameter, int value);
    // Set triggers are consumed when the transition is taken.
    Transition& onTrigger(std::string_view parameter);
    // Only once the clip of the state has played to its end (or through one loop).
    Transition& afterEnd();

    int from() const { return from_; }  // -1: from any state
    std::size_t to() const { return to_; }
    bool needsEnd() const { return afterEnd_; }
    const std::vector<Condition>& conditions() const { return conditions_; }

   private:
    friend class AnimatorController;
    Transition(const AnimatorController& owner, int from, std::size_t to) : owner_(&owner), from_(from), to_(to) {}
    Transition& add(std::string_view parameter, Condition::Op op, int value, bool integer);

    const AnimatorController* owner_;
    int from_;
    std::size_t to_;
    bool afterEnd_ = false;
    std::vector<Condition> conditions_;
  };

  AnimatorController& addBool(std::string name, bool initial = false);
  AnimatorController& addInteger(std::string name, int initial = 0);
  AnimatorController& addTrigger(std::string name);
  AnimatorController& addState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
  AnimatorController& addState(std::string name, AnimationClip clip);
  // The returned reference is valid until the next transition is added.
  Transition& addTransition(std::string_view from, std::string_view to);
  // Taken from whichever state is current (except the target itself); checked before the others.
  Transition& addAnyStateTransition(std::string_view to);

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  // Index of a parameter or state; -1 when there is none of that name.
  int parameterIndex(std::string_view name) const;
  int stateIndex(std::string_view name) const;

 private:
  AnimatorController& addParameter(std::string name, ParameterKind kind, int initial);
  std::size_t requireState(std::string_view name) const;

  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
};

}  // namespace engine
