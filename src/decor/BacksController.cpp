/*
 * Uses the sprite on display as the only record of the background in use: apply sets it and
 * isInUse reads its name back.
 */
#include "decor/BacksController.h"

#include "engine/render/sprite_renderer.h"

void BacksController::addSaveBack(const std::string& serverName) {
  for (const auto& back : _arDekorBacks)
    if (back && back->serverName == serverName) apply(*back);
}

bool BacksController::isInUse(const IDekorBack& style) const {
  const engine::SpriteRenderer* shown = _spriteOfBack.get();
  // The path must be formed as in apply, or no button would be marked.
  return shown && shown->sprite && shown->sprite->name() == "Backs/" + style.nameOfSprite;
}

void BacksController::apply(const IDekorBack& style) {
  if (engine::SpriteRenderer* shown = _spriteOfBack.get()) shown->setSprite("Backs/" + style.nameOfSprite);
}
