#pragma once

#include "engine/component.h"
#include "engine/ui/pointer.h"

namespace engine {

// Base of the widgets the player operates. interactable is its own switch; isInteractable() also
// needs the component enabled and active and no CanvasGroup above it with interactable off.
class Selectable : public Component, public PointerTarget {
 public:
  bool interactable = true;
  bool isInteractable() const;
};

}  // namespace engine
