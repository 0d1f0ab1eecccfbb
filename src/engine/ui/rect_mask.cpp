/*
 * Links masks and canvas groups to their object's RectTransform on waking, adding one if needed,
 * and unlinks them on destruction.
 */
#include "engine/ui/rect_mask.h"

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RectMask::awake() { RectTransform::of(gameObject()).mask_ = this; }

void RectMask::onDestroy() {
  // Clears the link only if it is still its own, so a later mask keeps its place.
  if (auto* rt = gameObject().getComponent<RectTransform>(); rt && rt->mask_ == this) rt->mask_ = nullptr;
}

void CanvasGroup::awake() { RectTransform::of(gameObject()).group_ = this; }

void CanvasGroup::onDestroy() {
  if (auto* rt = gameObject().getComponent<RectTransform>(); rt && rt->group_ == this) rt->group_ = nullptr;
}

}  // namespace engine
