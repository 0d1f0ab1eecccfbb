#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace engine {

class Engine;
class GameObject;
class InputField;
class LayoutController;
class RectTransform;
class ScrollRect;

// The UI of one engine (Engine::subsystem): its canvases, layout, drawing, pointer hits and the
// selected input field. Layout runs after the updates of every frame (LateUpdate), before drawing and
// before pointer input is handled, and whenever asked; it needs no renderer. The canvases are drawn
// with every frame: world-space ones in the world pass (over the sprites), screen-space ones in the
// overlay pass.
class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  static UiSystem& of(Engine& engine);

  // Output pixels per canvas unit of a screen-space canvas on a screen of that size.
  static float screenScale(const Canvas& canvas, ScreenSize screen);

  // Layout groups that changed (innermost first), list positions, then every rectangle; once more
  // for groups whose arrangement depends on their own size when that size changed.
  void layout();
  // Draws the canvases of one mode, in sorting order, each tree in hierarchy order.
  void draw(Renderer& renderer, RenderMode mode);

  struct Hit {
    GameObject* object = nullptr;  // the topmost graphic under the point
    Canvas* canvas = nullptr;
    explicit operator bool() const { return object != nullptr; }
  };
  // The topmost graphic under a screen point (output pixels), as drawn: screen-space canvases over
  // world-space ones, later over earlier; outside masks, under groups that let hits through and on
  // graphics that are not raycast targets nothing is hit.
  Hit raycast(Vec2 screen);

  InputField* selected() const { return selected_.get(); }
  // Selects a field (or none): the previous one ends its edit, the new one gets the text input.
  void setSelected(InputField* field);

  // Registration by the components themselves while they are enabled.
  void add(Canvas& canvas);
  void remove(Canvas& canvas);
  void add(LayoutController& group);
  void remove(LayoutController& group);
  void add(ScrollRect& list);
  void remove(ScrollRect& list);

 private:
  void placeCanvas(Canvas& canvas, ScreenSize screen);
  void placeChildren(RectTransform& parent, Canvas& canvas);
  void drawNode(RectTransform& rt, Renderer& renderer, const Canvas& canvas, float alpha, const RectF* clip);
  void hitNode(RectTransform& rt, Vec2 point, Canvas& canvas, Hit& best);

  Engine& engine_;
  int hook_ = 0;
  int worldPass_ = 0, overlayPass_ = 0;
  std::vector<Canvas*> canvases_;
  std::vector<LayoutController*> groups_;
  std::vector<std::pair<int, LayoutController*>> groupOrder_;
  std::vector<ScrollRect*> lists_;
  Handle<InputField> selected_;
  std::vector<TextRun> runs_;
};

}  // namespace engine
