#pragma once

#include "engine/ui/selectable.h"
#include "engine/signal.h"

namespace engine {

// Fires onClick when clicked while interactable.
class Button final : public Selectable {
 public:
  Signal<> onClick;

  void pointerClick(const PointerData&) override;
};

}  // namespace engine
