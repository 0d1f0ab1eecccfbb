/*
 * A click passes through setIsOn() to setIsOnWithoutNotify(), so the state and the checkmark are
 * already updated when the listeners run.
 */
#include "engine/ui/toggle.h"

#include "engine/game_object.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (on == on_) return;
  setIsOnWithoutNotify(on);
  onValueChanged.invoke(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  on_ = on;
  show();
}

void Toggle::show() {
  if (GameObject* mark = checkmark.get()) mark->setActive(on_);
}

void Toggle::pointerClick(const PointerData&) {
  if (isInteractable()) setIsOn(!on_);
}

}  // namespace engine
