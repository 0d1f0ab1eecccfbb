#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Fires onClick when clicked while interactable.
class Button final : public Selectable {
 public:
  UiEvent<> onClick;

  void pointerClick(const PointerData&) override;
};

}  // namespace engine
