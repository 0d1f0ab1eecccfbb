/*
 * Passes a click to the onClick listeners, testing interactability at the moment of the click.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::pointerClick(const PointerData&) {
  if (isInteractable()) onClick.invoke();
}

}  // namespace engine
