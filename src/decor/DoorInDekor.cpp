/*
 * Swaps, scales and reads a door's pictures by looking on each part for a sprite renderer and a UI
 * image, so callers need not know how the door is drawn.
 */
#include "decor/DoorInDekor.h"

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

void showPicture(engine::GameObject* part, const engine::Sprite& sprite) {
  if (!part) return;
  if (auto* renderer = part->getComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
  if (auto* image = part->getComponent<engine::Image>()) image->setSprite(sprite);
}

}  // namespace

void DoorInDekor::setDoorSprites(const engine::Sprite& door, const engine::Sprite& ramka) {
  showPicture(_door.get(), door);
  showPicture(_ramka.get(), ramka);
}

void DoorInDekor::resize(float koefOfResize) {
  engine::GameObject* plate = _numberBack.get();
  if (!plate) return;
  if (auto* renderer = plate->getComponent<engine::SpriteRenderer>()) renderer->size = renderer->size * koefOfResize;
  if (auto* rect = plate->getComponent<engine::RectTransform>()) rect->sizeDelta = rect->sizeDelta * koefOfResize;
}

// A sprite renderer is asked before an image; with no door, or neither component on it, the result
// is a null sprite.
engine::Sprite DoorInDekor::doorSprite() const {
  engine::GameObject* door = _door.get();
  if (!door) return nullptr;
  if (auto* renderer = door->getComponent<engine::SpriteRenderer>()) return renderer->sprite;
  if (auto* image = door->getComponent<engine::Image>()) return image->sprite();
  return nullptr;
}
