#pragma once

#include "engine/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

// Fires onClick when clicked while interactable.
class Button final : public Selectable {
 public:
  Signal<> onClick;

  void pointerClick(const PointerData&) override;
};

}  // namespace engine
