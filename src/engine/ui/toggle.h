#pragma once

#include "engine/object.h"
#include "engine/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class GameObject;

// A switch: a click flips isOn and fires onValueChanged with the new state. The checkmark object,
// when set, is shown exactly while it is on (from the toggle's start).
class Toggle final : public Selectable {
 public:
  Signal<bool> onValueChanged;
  Handle<GameObject> checkmark;

  bool isOn() const { return on_; }
  // Fires onValueChanged when the state changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void pointerClick(const PointerData&) override;

 protected:
  void start() override { show(); }

 private:
  void show();
  bool on_ = false;
};

}  // namespace engine
