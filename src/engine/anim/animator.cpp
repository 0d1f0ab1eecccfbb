#include "engine/anim/animator.h"

#include <stdexcept>
#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {
namespace {

const char* kindName(ParameterKind kind) {
  switch (kind) {
    case ParameterKind::Bool: return "bool";
    case ParameterKind::Integer: return "integer";
    case ParameterKind::Trigger: return "trigger";
  }
  return "";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
  if (!controller_ || controller_->states().empty())
    throw std::invalid_argument("an animator needs a controller with at least one state");
  for (const auto& p : controller_->parameters()) values_.push_back(p.initial);
}

Animator::Animator(AnimatorController controller)
    : Animator(std::make_shared<const AnimatorController>(std::move(controller))) {}

int Animator::parameter(std::string_view name, ParameterKind kind) const {
  const int index = controller_->parameterIndex(name);
  if (index >= 0 && controller_->parameters()[index].kind == kind) return index;
  Log::warning("Animator on \"" + gameObject().path() + "\" has no " + kindName(kind) + " parameter \"" +
               std::string(name) + "\"");
  return -1;
}

void Animator::setBool(std::string_view name, bool value) {
  if (const int i = parameter(name, ParameterKind::Bool); i >= 0) values_[i] = value ? 1 : 0;
}

bool Animator::getBool(std::string_view name) const {
  const int i = parameter(name, ParameterKind::Bool);
  return i >= 0 && values_[i] != 0;
}

void Animator::setInteger(std::string_view name, int value) {
  if (const int i = parameter(name, ParameterKind::Integer); i >= 0) values_[i] = value;
}

int Animator::getInteger(std::string_view name) const {
  const int i = parameter(name, ParameterKind::Integer);
  return i >= 0 ? values_[i] : 0;
}

void Animator::setTrigger(std::string_view name) {
  if (const int i = parameter(name, ParameterKind::Trigger); i >= 0) values_[i] = 1;
}

void Animator::resetTrigger(std::string_view name) {
  if (const int i = parameter(name, ParameterKind::Trigger); i >= 0) values_[i] = 0;
}

void Animator::play(std::string_view state) {
  const int index = controller_->stateIndex(state);
  if (index < 0) {
    Log::warning("Animator on \"" + gameObject().path() + "\" has no state \"" + std::string(state) + "\"");
    return;
  }
  if (isActiveAndEnabled()) enter(static_cast<std::size_t>(index));
  else startState_ = static_cast<std::size_t>(index);
}

void Animator::enter(std::size_t state) {
  state_ = state;
  if (const auto& clip = controller_->states()[state].clip) player().start(clip, gameObject());
  else player().stop();
}

bool Animator::stateFinished() const {
  return !controller_->states()[state_].clip || player().completedLoops() > 0 || !player().playing();
}

bool Animator::holds(const AnimatorController::Transition& transition) const {
  if (transition.needsEnd() && !stateFinished()) return false;
  using Op = AnimatorController::Condition::Op;
  for (const auto& c : transition.conditions()) {
    const int v = values_[c.parameter];
    const bool ok = c.op == Op::IsTrue      ? v != 0
                    : c.op == Op::IsFalse   ? v == 0
                    : c.op == Op::Equals    ? v == c.value
                    : c.op == Op::NotEquals ? v != c.value
                    : c.op == Op::Greater   ? v > c.value
                                            : v < c.value;
    if (!ok) return false;
  }
  return true;
}

void Animator::onEnable() { enter(std::exchange(startState_, std::nullopt).value_or(0)); }

void Animator::onDisable() { player().stop(); }

void Animator::update() {
  const auto& transitions = controller_->transitions();
  const AnimatorController::Transition* taken = nullptr;
  for (const auto& t : transitions)
    if (t.from() < 0 && t.to() != state_ && holds(t)) {
      taken = &t;
      break;
    }
  if (!taken)
    for (const auto& t : transitions)
      if (t.from() == static_cast<int>(state_) && holds(t)) {
        taken = &t;
        break;
      }
  if (taken) {
    for (const auto& c : taken->conditions())
      if (controller_->parameters()[c.parameter].kind == ParameterKind::Trigger) values_[c.parameter] = 0;
    enter(taken->to());
  }
  advance(currentState());
}

}  // namespace engine
