/*
 * Shows an action's sprite in the slot, or clears and hides it; without an image both calls do
 * nothing.
 */
#include "match/widgets/SlotForAction.h"

#include "engine/game_object.h"

void SlotForAction::reset() {
  if (engine::Image* image = _imgAction.get()) {
    image->setSprite(engine::Sprite());
    image->gameObject().setActive(false);
  }
}

void SlotForAction::addAction(engine::Sprite sprite) {
  if (engine::Image* image = _imgAction.get()) {
    image->setSprite(std::move(sprite));
    image->gameObject().setActive(true);
  }
}
