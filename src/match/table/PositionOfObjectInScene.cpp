/*
 * Keeps at most one decor object on its slot. addObjectToPlace clears the slot, then copies the
 * template if it lists a place equal to this slot's number; the same serverName again only clears
 * it. The new view stays hidden until a task poses and shows it on the next frame. Taps reach the
 * wardrobe only while the selection mark is active.
 */
#include "match/table/PositionOfObjectInScene.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

void PositionOfObjectInScene::removeObject() {
  if (engine::GameObject* view = view_.get()) engine().destroy(*view);
  view_.reset();
  object_.reset();
}

void PositionOfObjectInScene::addObjectToPlace(const std::shared_ptr<IDekorObject>& dekorObj, bool isInGame) {
  if (!dekorObj) return;
  if (object_ && object_->serverName() == dekorObj->serverName()) {
    removeObject();
    return;
  }
  // The old object goes even when the new one has no place here.
  removeObject();
  const Place* found = nullptr;
  for (const Place& candidate : dekorObj->arPlacesForObjects)
    if (candidate.place == place) {
      found = &candidate;
      break;
    }
  if (!found) return;
  // Copied, because the task reads it a frame later.
  const Place where = *found;
  auto copy = std::make_shared<IDekorObject>(*dekorObj);
  copy->create(isInGame);
  engine::GameObject& view = gameObject().addChild(copy->name);
  auto& renderer = view.addComponent<engine::SpriteRenderer>();
  renderer.sprite = copy->spriteRender;
  // Height is 1 and width follows the picture: 200 by 100 gives 2 by 1.
  if (copy->spriteRender && copy->spriteRender->height() > 0)
    renderer.size = {static_cast<float>(copy->spriteRender->width()) / copy->spriteRender->height(), 1};
  renderer.maskInteraction = copy->maskInteraction;
  renderer.setSortingLayerName("Decor");
  view.setActive(false);
  object_ = copy;
  view_ = &view;
  engine::Handle<engine::GameObject> handle(&view);
  startTask([handle, where]() -> engine::Task {
    co_await engine::nextFrame();
    if (engine::GameObject* v = handle.get()) {
      v->transform().setLocalPosition(where.position);
      v->transform().setLocalEulerAngles(where.rotation);
      v->transform().setLocalScale(where.scale);
      v->setActive(true);
    }
  });
}

void PositionOfObjectInScene::setReadyToSelect(bool isEnableToSelect) {
  if (imageToSelect) imageToSelect->setActive(isEnableToSelect);
}

void PositionOfObjectInScene::onClick() {
  if (wardrobe && imageToSelect && imageToSelect->activeSelf()) wardrobe(*this);
}
