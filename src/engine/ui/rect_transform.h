#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class LayoutElement;
class LayoutController;
class RectMask;

namespace ui {

// Where a UI object sits in its parent, for RectTransform::place: the anchor point (a fraction of
// the parent's rect), the offset of the object's pivot from it, the size, and the pivot (a fraction
// of the object's own rect). Written with designated initialisers:
//   {.anchor = {0.5f, 1}, .position = {0, -40}, .size = {1300, 200}, .pivot = {0.5f, 1}}
struct Place {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{};
  Vec2 pivot{0.5f, 0.5f};
};

}  // namespace ui

// A rectangle in canvas units, y up, from the bottom left of its canvas.
struct CanvasRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 center() const { return {x + w / 2, y + h / 2}; }
  friend bool operator==(CanvasRect, CanvasRect) = default;
};

// The rectangle of a UI object, relative to its parent's: anchors (fractions of the parent's rect)
// give a reference box; its size is the anchors' span of the parent plus sizeDelta; the pivot
// (a fraction of its own rect) sits at anchoredPosition from the anchors' reference point.
// anchoredPosition is the transform's local position, so moving the transform (an animation) moves
// the rectangle; the transform's local scale scales the rectangle and its children around the pivot.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  // The object's RectTransform, added when it has none.
  static RectTransform& of(GameObject& object);

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);

  // Both anchors at one point of the parent, with a fixed size.
  void place(const ui::Place& place);
  // Anchors over the whole parent, inset by the given margins.
  void stretch(float left = 0, float right = 0, float bottom = 0, float top = 0);

  // Results of the last layout (UiSystem::layout, run every frame and on forced rebuilds):
  // the rectangle in canvas units, its own unscaled size, the rotation in degrees drawn with it.
  CanvasRect rect() const { return rect_; }
  Vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  float rotation() const { return rotation_; }
  // The width its anchors and sizeDelta give it in its parents as they are set now, without a
  // layout (for sizing rows before they are first laid out): a rectangle with both anchors at one
  // x has the width of its sizeDelta; at the top of the tree the last laid-out width is taken.
  float intendedWidth() const;
  // The canvas it was last laid out in; nullptr before its first layout.
  Canvas* canvas() const { return canvas_; }

 private:
  friend class UiSystem;
  friend class Graphic;
  friend class RectMask;
  friend class CanvasGroup;
  friend class LayoutController;
  friend class LayoutElement;

  // The UI components on the same object, registered when they wake.
  Graphic* graphic_ = nullptr;
  RectMask* mask_ = nullptr;
  CanvasGroup* group_ = nullptr;
  LayoutController* layoutGroup_ = nullptr;
  LayoutElement* layoutElement_ = nullptr;

  CanvasRect rect_;
  Vec2 size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine
