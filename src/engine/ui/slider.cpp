/*
 * Every change of value, range or rounding goes through apply(), which makes the value valid,
 * stores it, moves the fill and handle, and fires only when asked and the value differs. Pointer
 * events become a fraction of the rectangle's width and then a setValue().
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void Slider::awake() { showValue(); }

void Slider::setRange(float min, float max) {
  // std::clamp in valid() needs min <= max.
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  apply(value_, false);
}

void Slider::setWholeNumbers(bool whole) {
  whole_ = whole;
  apply(value_, false);
}

float Slider::valid(float value) const {
  // NaN would pass through the clamp, and as it never equals itself each later set would count as
  // a change.
  if (std::isnan(value)) value = min_;
  value = std::clamp(value, min_, max_);
  return whole_ ? std::round(value) : value;
}

void Slider::setValue(float value) { apply(value, true); }

void Slider::setValueWithoutNotify(float value) { apply(value, false); }

void Slider::apply(float value, bool notify) {
  const float v = valid(value);
  const bool changed = v != value_;
  value_ = v;
  // Needed even for an unchanged value: 5 in 0..10 shows at 0.5, but in 0..20 at 0.25.
  showValue();
  if (changed && notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::showValue() {
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = n;
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = n;
}

void Slider::setFromPointer(const PointerData& data) {
  if (!isInteractable()) return;
  auto* rt = gameObject().getComponent<RectTransform>();
  const Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas || rt->rect().w <= 0) return;
  const Vec2 p = canvas->screenToCanvas(data.position);
  // With x = 100 and w = 200, a pointer at 150 gives 0.25, which is 2.5 in a range of 0..10.
  const float fraction = std::clamp((p.x - rt->rect().x) / rt->rect().w, 0.0f, 1.0f);
  setValue(min_ + fraction * (max_ - min_));
}

void Slider::pointerDown(const PointerData& data) { setFromPointer(data); }

void Slider::beginDrag(const PointerData& data) { setFromPointer(data); }

void Slider::drag(const PointerData& data) { setFromPointer(data); }

}  // namespace engine
