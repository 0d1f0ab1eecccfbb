/*
 * Sets a rectangle's anchors, pivot, size and offset, with the offset stored in the transform's
 * local position.
 */
#include "engine/ui/rect_transform.h"

#include "engine/game_object.h"

namespace engine {

RectTransform& RectTransform::of(GameObject& object) {
  if (auto* rt = object.getComponent<RectTransform>()) return *rt;
  return object.addComponent<RectTransform>();
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::setAnchoredPosition(Vec2 position) {
  const Vec3 old = transform().localPosition();
  // Keeps z, which the 2D position does not cover.
  transform().setLocalPosition({position.x, position.y, old.z});
}

void RectTransform::place(const ui::Place& place) {
  anchorMin = anchorMax = place.anchor;
  pivot = place.pivot;
  sizeDelta = place.size;
  setAnchoredPosition(place.position);
}

void RectTransform::stretch(float left, float right, float bottom, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
  // With a centred pivot the offset is half the difference of the margins: left 10 and right 30
  // give a sizeDelta of −40 and an x of −10.
  setAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
}

float RectTransform::intendedWidth() const {
  const float span = anchorMax.x - anchorMin.x;
  if (span == 0) return sizeDelta.x;
  const GameObject* parent = gameObject().parent();
  const RectTransform* up = parent ? parent->getComponent<RectTransform>() : nullptr;
  if (!up) return size_.x;
  // Recurses up through the parents: a full span of a 400 wide parent with a sizeDelta of −40
  // gives 360.
  return span * up->intendedWidth() + sizeDelta.x;
}

}  // namespace engine
