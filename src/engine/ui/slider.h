#pragma once

#include "engine/object.h"
#include "engine/signal.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

// A horizontal slider over its own rectangle: pressing or dragging sets the value from the pointer's
// position. The value stays within the range (and on whole numbers when asked); onValueChanged fires
// with every change made by the player or by setValue. The fill's right edge and the handle follow
// the value.
class Slider final : public Selectable, public DragTarget {
 public:
  Signal<float> onValueChanged;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Sets the range (swapped when given backwards) and brings the value into it without firing.
  void setRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool whole);

  float value() const { return value_; }
  void setValue(float value);
  void setValueWithoutNotify(float value);
  // The value as a fraction of the range, 0..1.
  float normalizedValue() const;

  void pointerDown(const PointerData& data) override;
  void beginDrag(const PointerData& data) override;
  void drag(const PointerData& data) override;

 protected:
  void awake() override;

 private:
  float valid(float value) const;
  void apply(float value, bool notify);
  void setFromPointer(const PointerData& data);
  void showValue();

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace engine
