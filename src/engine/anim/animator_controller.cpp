#include "engine/anim/animator_controller.h"

#include <stdexcept>

namespace engine {

AnimatorController::Transition& AnimatorController::Transition::add(std::string_view parameter, Condition::Op op,
                                                                    int value, bool integer) {
  const int index = owner_->parameterIndex(parameter);
  if (index < 0) throw std::invalid_argument("no animator parameter \"" + std::string(parameter) + "\"");
  const ParameterKind kind = owner_->parameters()[index].kind;
  if ((kind == ParameterKind::Integer) != integer)
    throw std::invalid_argument("animator parameter \"" + std::string(parameter) + "\" is of another kind");
  conditions_.push_back({static_cast<std::size_t>(index), op, value});
  return *this;
}

AnimatorController::Transition& AnimatorController::Transition::whenTrue(std::string_view parameter) {
  if (const int i = owner_->parameterIndex(parameter); i >= 0 && owner_->parameters()[i].kind == ParameterKind::Trigger)
    throw std::invalid_argument("trigger \"" + std::string(parameter) + "\" goes with onTrigger");
  return add(parameter, Condition::Op::IsTrue, 0, false);
}

AnimatorController::Transition& AnimatorController::Transition::whenFalse(std::string_view parameter) {
  if (const int i = owner_->parameterIndex(parameter); i >= 0 && owner_->parameters()[i].kind == ParameterKind::Trigger)
    throw std::invalid_argument("trigger \"" + std::string(parameter) + "\" goes with onTrigger");
  return add(parameter, Condition::Op::IsFalse, 0, false);
}

AnimatorController::Transition& AnimatorController::Transition::whenEquals(std::string_view parameter, int value) {
  return add(parameter, Condition::Op::Equals, value, true);
}

AnimatorController::Transition& AnimatorController::Transition::whenNotEquals(std::string_view parameter, int value) {
  return add(parameter, Condition::Op::NotEquals, value, true);
}

AnimatorController::Transition& AnimatorController::Transition::whenGreater(std::string_view parameter, int value) {
  return add(parameter, Condition::Op::Greater, value, true);
}

AnimatorController::Transition& AnimatorController::Transition::whenLess(std::string_view parameter, int value) {
  return add(parameter, Condition::Op::Less, value, true);
}

AnimatorController::Transition& AnimatorController::Transition::onTrigger(std::string_view parameter) {
  const int i = owner_->parameterIndex(parameter);
  if (i >= 0 && owner_->parameters()[i].kind != ParameterKind::Trigger)
    throw std::invalid_argument("animator parameter \"" + std::string(parameter) + "\" is not a trigger");
  return add(parameter, Condition::Op::IsTrue, 0, false);
}

AnimatorController::Transition& AnimatorController::Transition::afterEnd() {
  afterEnd_ = true;
  return *this;
}

AnimatorController& AnimatorController::addParameter(std::string name, ParameterKind kind, int initial) {
  if (parameterIndex(name) >= 0) throw std::invalid_argument("animator parameter \"" + name + "\" declared twice");
  parameters_.push_back({std::move(name), kind, initial});
  return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool initial) {
  return addParameter(std::move(name), ParameterKind::Bool, initial ? 1 : 0);
}

AnimatorController& AnimatorController::addInteger(std::string name, int initial) {
  return addParameter(std::move(name), ParameterKind::Integer, initial);
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  return addParameter(std::move(name), ParameterKind::Trigger, 0);
}

AnimatorController& AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip) {
  if (stateIndex(name) >= 0) throw std::invalid_argument("animator state \"" + name + "\" declared twice");
  states_.push_back({std::move(name), std::move(clip)});
  return *this;
}

AnimatorController& AnimatorController::addState(std::string name, AnimationClip clip) {
  return addState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

std::size_t AnimatorController::requireState(std::string_view name) const {
  const int index = stateIndex(name);
  if (index < 0) throw std::invalid_argument("no animator state \"" + std::string(name) + "\"");
  return static_cast<std::size_t>(index);
}

AnimatorController::Transition& AnimatorController::addTransition(std::string_view from, std::string_view to) {
  const auto fromIndex = static_cast<int>(requireState(from));
  transitions_.push_back(Transition(*this, fromIndex, requireState(to)));
  return transitions_.back();
}

AnimatorController::Transition& AnimatorController::addAnyStateTransition(std::string_view to) {
  transitions_.push_back(Transition(*this, -1, requireState(to)));
  return transitions_.back();
}

int AnimatorController::parameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
