#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class RenderMode {
  ScreenSpace,  // covers the screen, drawn over the world
  WorldSpace,   // a rectangle in the world at the canvas object, drawn with the world by the camera
};

// The root of a UI tree. A screen-space canvas is laid out at a reference resolution of 2000×1080
// scaled to the screen (between fitting the width and the height by matchWidthOrHeight). A world-space
// canvas is its RectTransform's sizeDelta in canvas units, centred (by its pivot) at the object's world
// position, one canvas unit being localScale.x world units.
class Canvas final : public Component {
 public:
  static constexpr Vec2 referenceResolution{2000, 1080};

  float matchWidthOrHeight = 0.5f;  // 0 fits the width, 1 the height
  int sortingOrder = 0;             // higher draws later (on top), among canvases of the same mode

  RenderMode renderMode() const { return mode_; }
  // Switching to world space keeps the canvas where the main camera shows it now, so that moving
  // the camera afterwards moves over it; switching back makes it cover the screen again.
  void setRenderMode(RenderMode mode);

  RectTransform& rectTransform() const;

  // The mapping to output pixels (y down) found by the last layout; a world-space canvas without a
  // camera is not shown (visible false).
  bool visible() const { return visible_; }
  float pixelsPerUnit() const { return k_; }
  Vec2 canvasToScreen(Vec2 p) const { return {offset_.x + p.x * k_, offset_.y - p.y * k_}; }
  Vec2 screenToCanvas(Vec2 s) const { return {(s.x - offset_.x) / k_, (offset_.y - s.y) / k_}; }
  RectF toScreen(CanvasRect r) const {
    return {offset_.x + r.x * k_, offset_.y - (r.y + r.h) * k_, r.w * k_, r.h * k_};
  }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class UiSystem;

  RenderMode mode_ = RenderMode::ScreenSpace;
  bool visible_ = false;
  Vec2 offset_;
  float k_ = 1;
};

}  // namespace engine
