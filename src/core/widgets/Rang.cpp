/*
 * Draws a rating as a badge with four stars, either at once through setRang or in the middle of an
 * animation. For the animated way, updtaeMMRAfterAnim must come first: it only stores the registry
 * and the rating, and animEventToChangeRang later applies them and compares the ranks to choose an
 * effect.
 */
#include "core/widgets/Rang.h"

#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/particle_burst.h"

void Rang::setRang(SPRITES& sprites, int mmr) {
  _mmr = mmr;
  // Integer division: mmr 7 gives rank 2 with 3 stars, and mmr 8 gives rank 3 with none.
  _rang = mmr / 4 + 1;
  const engine::Sprite badge = sprites.getRang(_rang);
  _imageRang->setSprite(badge);
  // Decided by the name of the badge received, not by the rank number, so that badge has all its
  // stars lit whatever mmr % 4 is.
  const bool top = SPRITES::nameOf(badge) == MAXRANG;
  for (std::size_t i = 0; i < _allStars.size(); ++i) {
    const bool lit = top || static_cast<int>(i) < mmr % 4;
    _allStars[i]->setSprite(sprites.starsOfRang.at(lit ? 1 : 0));
  }
}

void Rang::updtaeMMRAfterAnim(SPRITES& sprites, int mmr) {
  _SPRITES = sprites;
  _newMMrAfteAnim = mmr;
}

void Rang::animEventToChangeRang() {
  // Read before setRang overwrites it. Going from mmr 7 to 8 raises the rank from 2 to 3 and plays
  // the plus effect; 8 to 9 stays at rank 3 and plays nothing.
  const int before = _rang;
  setRang(*_SPRITES, _newMMrAfteAnim);
  if (_rang > before) replay(_particlePlus);
  else if (_rang < before) replay(_particleMinus);
}

void Rang::replay(const engine::Handle<engine::GameObject>& effect) {
  if (engine::GameObject* object = effect.get()) {
    // Switching off first makes the next call a real activation even if the effect is still active
    // from an earlier change.
    object->setActive(false);
    object->setActive(true);
  }
}

Rang& Rang::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("Rang");
  engine::RectTransform::of(root).place({.size = {160, 200}});
  auto& rang = root.addComponent<Rang>();
  engine::GameObject& badge = root.addChild("Badge");
  engine::RectTransform::of(badge).place({.anchor = {0.5f, 1}, .size = {160, 160}, .pivot = {0.5f, 1}});
  rang._imageRang = ui::image(badge, engine::Color::white());
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& star = root.addChild("Star" + std::to_string(i));
    // The stars sit at x = -60, -20, 20 and 60, centred under the badge with 2 units between them.
    engine::RectTransform::of(star).place({.anchor = {0.5f, 0},
                                           .position = {-60.0f + 40.0f * static_cast<float>(i), 20},
                                           .size = {38, 38},
                                           .pivot = {0.5f, 0}});
    rang._allStars.push_back(ui::image(star, engine::Color::white()));
  }
  for (const char* name : {"Plus", "Minus"}) {
    engine::GameObject& effect = root.addChild(name);
    effect.addComponent<engine::ParticleBurst>();
    effect.setActive(false);
    (std::string(name) == "Plus" ? rang._particlePlus : rang._particleMinus) = effect;
  }
  return rang;
}
