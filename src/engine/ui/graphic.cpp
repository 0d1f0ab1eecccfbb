/*
 * Links a graphic to its object's RectTransform, which has room for one: the last to awake takes
 * the slot.
 */
#include "engine/ui/graphic.h"

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectTransform::of(gameObject()); }

void Graphic::awake() {
  RectTransform& rt = rectTransform();
  if (rt.graphic_ && rt.graphic_ != this)
    Log::warning("\"" + gameObject().path() + "\" has two UI graphics; only the last one is drawn");
  rt.graphic_ = this;
}

void Graphic::onDestroy() {
  // Clears the slot only if it still points here, so destroying a replaced graphic leaves its
  // successor linked.
  if (auto* rt = gameObject().getComponent<RectTransform>(); rt && rt->graphic_ == this) rt->graphic_ = nullptr;
}

}  // namespace engine
