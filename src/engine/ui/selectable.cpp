/*
 * A widget reacts only while its own switch is on and the walk from its object to the root meets
 * no enabled group switched off.
 */
#include "engine/ui/selectable.h"

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::isInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (const CanvasGroup* g : o->getComponents<CanvasGroup>())
      if (g->isActiveAndEnabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine
