#pragma once

#include <vector>

#include "engine/anim/tintable.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;

// What a graphic gets when it is drawn: the output, its rectangle in output pixels, the alpha of
// the groups above it, and reusable scratch space (no allocation per frame).
struct UiDrawContext {
  Renderer& renderer;
  const Canvas& canvas;
  RectF rect;
  float rotation = 0;
  float alpha = 1;
  float pixelsPerUnit = 1;  // output pixels per unit of the graphic's own (scaled) rectangle
  std::vector<TextRun>& runs;
};

// A drawn UI element filling its RectTransform; one per object. Pointer hits land on graphics whose
// raycastTarget is set. Its colour is what colour and alpha animations drive.
class Graphic : public Component, public Tintable {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  Color tint() const override { return color; }
  void setTint(Color c) override { color = c; }

  RectTransform& rectTransform() const;
  virtual void draw(UiDrawContext& context) = 0;

 protected:
  void awake() override;
  void onDestroy() override;

  static Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
};

}  // namespace engine
