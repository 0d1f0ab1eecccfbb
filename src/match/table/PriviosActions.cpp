/*
 * Fills the strip's free entries first, an entry being free while its sprite is unset, then shifts
 * it.
 */
#include "match/table/PriviosActions.h"

void PriviosActions::addAct(const engine::Sprite& sprite) {
  for (auto& entry : arPreviosAct) {
    if (entry && !entry->sprite) {
      entry->sprite = sprite;
      return;
    }
  }
  if (arPreviosAct.size() < 2 || !arPreviosAct[0] || !arPreviosAct[1]) return;
  arPreviosAct[0]->sprite = arPreviosAct[1]->sprite;
  arPreviosAct[1]->sprite = sprite;
}
