/*
 * Computes the rectangles of all registered canvases, draws their trees and finds the object under
 * a point. layout() runs in late update and again at the start of draw() and raycast(), so both
 * read current rectangles. placeCanvas() sets a canvas's scale and offset, then placeChildren()
 * walks down writing size, scale, rotation and rectangle into each RectTransform; drawNode() and
 * hitNode() walk the same tree and read them. The registration lists hold raw pointers, so a
 * component has to be removed before it dies.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

bool on(const Component* c) { return c && c->isActiveAndEnabled(); }

// An object waiting to be destroyed is left out, with its subtree, while it still hangs in the
// tree.
bool shown(const GameObject& o) { return o.activeInHierarchy() && !o.destroyRequested(); }

bool overlaps(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Rectangles that do not meet give a size of 0, not a negative one: 0..10 and 20..30 give x = 20,
// w = 0.
RectF intersection(const RectF& a, const RectF& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const float r = std::min(a.x + a.w, b.x + b.w), t = std::min(a.y + a.h, b.y + b.h);
  return {x, y, std::max(0.0f, r - x), std::max(0.0f, t - y)};
}

int depthOf(const GameObject& o) {
  int depth = 0;
  for (const GameObject* p = o.parent(); p; p = p->parent()) ++depth;
  return depth;
}

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  hook_ = engine.addFrameHook(FramePhase::LateUpdate, [this] { layout(); });
  RenderSystem& rendering = RenderSystem::of(engine);
  worldPass_ = rendering.addPass(RenderPass::World, 1000, [this](Renderer& r) { draw(r, RenderMode::WorldSpace); });
  overlayPass_ = rendering.addPass(RenderPass::Overlay, 0, [this](Renderer& r) { draw(r, RenderMode::ScreenSpace); });
}

// The frame hook and both passes capture this, so they must not outlive the system.
UiSystem::~UiSystem() {
  engine_.removeFrameHook(hook_);
  // Made before this system, the rendering is destroyed after it.
  if (RenderSystem* rendering = engine_.findSubsystem<RenderSystem>()) {
    rendering->removePass(worldPass_);
    rendering->removePass(overlayPass_);
  }
}

UiSystem& UiSystem::of(Engine& engine) { return engine.subsystem<UiSystem>(); }

void UiSystem::add(Canvas& canvas) {
  // A canvas inside another one is laid out and drawn as part of it.
  if (const GameObject* parent = canvas.gameObject().parent(); parent && parent->getComponentInParent<Canvas>()) return;
  addOnce(canvases_, canvas);
}
void UiSystem::remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
void UiSystem::add(LayoutController& group) { addOnce(groups_, group); }
void UiSystem::remove(LayoutController& group) { std::erase(groups_, &group); }
void UiSystem::add(ScrollRect& list) { addOnce(lists_, list); }
void UiSystem::remove(ScrollRect& list) { std::erase(lists_, &list); }

// Blends the width and height ratios by their logarithms, so that doubling and halving weigh the
// same: ratios 2 and 1 with a match of 0.5 give about 1.41, with a match of 0 they give 2. A
// screen without area returns 1, as the logarithm of 0 is not finite and placeCanvas() divides by
// the result.
float UiSystem::screenScale(const Canvas& canvas, ScreenSize screen) {
  if (screen.width <= 0 || screen.height <= 0) return 1;
  const float t = std::clamp(canvas.matchWidthOrHeight, 0.0f, 1.0f);
  const float w = std::log2(screen.width / Canvas::referenceResolution.x);
  const float h = std::log2(screen.height / Canvas::referenceResolution.y);
  return std::exp2(w + (h - w) * t);
}

void UiSystem::layout() {
  // Sorting order, keeping the order of registration among equals (insertion sort: no allocation).
  for (std::size_t i = 1; i < canvases_.size(); ++i)
    for (std::size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder; --j)
      std::swap(canvases_[j - 1], canvases_[j]);

  groupOrder_.clear();
  for (LayoutController* g : groups_) groupOrder_.emplace_back(depthOf(g->gameObject()), g);
  // Deepest first, so a group is arranged after the groups nested in it; the order among equal
  // depths is left open.
  std::sort(groupOrder_.begin(), groupOrder_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [depth, group] : groupOrder_) group->arrange();

  const ScreenSize screen = engine_.backend().screenSize();
  for (Canvas* canvas : canvases_) placeCanvas(*canvas, screen);
  // A group arranged for a size its rectangle no longer has (a grid that fills its width) is
  // arranged again with the new one, and the groups around it with it; bounded, in case of a cycle.
  const auto resized = [this] {
    return std::any_of(groupOrder_.begin(), groupOrder_.end(), [](const auto& g) { return g.second->sizeChanged(); });
  };
  for (int pass = 0; pass < 2 && resized(); ++pass) {
    for (auto& [depth, group] : groupOrder_) group->arrange();
    for (Canvas* canvas : canvases_) placeCanvas(*canvas, screen);
  }

  bool fitted = false;
  // The call stands left of the || so that it runs for every list, even after one has reported a
  // change.
  for (ScrollRect* list : lists_) fitted = list->fitViewport() || fitted;
  if (fitted)
    for (Canvas* canvas : canvases_) placeCanvas(*canvas, screen);
  bool moved = false;
  for (ScrollRect* list : lists_) {
    const RectTransform* content = list->content.get();
    const Vec2 before = content ? content->anchoredPosition() : Vec2{};
    // Clamping comes after the viewports are fitted and placed; the canvases are placed once more
    // only if some content really moved.
    list->clamp();
    moved = moved || (content && content->anchoredPosition() != before);
  }
  if (moved)
    for (Canvas* canvas : canvases_) placeCanvas(*canvas, screen);
}

void UiSystem::placeCanvas(Canvas& canvas, ScreenSize screen) {
  RectTransform& rt = canvas.rectTransform();
  // The root keeps scale 1 because the canvas's own scale goes into k_, the pixels per canvas
  // unit.
  rt.scale_ = {1, 1};
  rt.rotation_ = 0;
  rt.canvas_ = &canvas;
  if (canvas.mode_ == RenderMode::ScreenSpace) {
    const float s = screenScale(canvas, screen);
    // A 2560 x 1440 screen at scale 2 makes a canvas of 1280 x 720 units.
    rt.sizeDelta = {screen.width / s, screen.height / s};
    canvas.k_ = s;
    // offset_ is the screen position of the canvas's bottom left corner; screen y grows downwards,
    // hence the full height.
    canvas.offset_ = {0, static_cast<float>(screen.height)};
    canvas.visible_ = true;
  } else {
    const Camera* camera = Camera::main(engine_);
    canvas.visible_ = camera && camera->showsAnything();
    // The children keep their old rectangles here, which is why draw() and raycast() test visible_
    // first.
    if (!canvas.visible_) return;
    const float unit = canvas.transform().lossyScale().x;
    const Vec3 at = canvas.transform().position();
    // The object's position marks the pivot: with pivot 0.5, width 200 and unit 0.01 the left edge
    // lies 1 world unit to its left.
    const Vec3 bottomLeft{at.x - rt.pivot.x * rt.sizeDelta.x * unit, at.y - rt.pivot.y * rt.sizeDelta.y * unit, at.z};
    canvas.k_ = unit / camera->unitsPerPixel();
    canvas.offset_ = camera->worldToScreen(bottomLeft);
  }
  rt.size_ = rt.sizeDelta;
  rt.rect_ = {0, 0, rt.size_.x, rt.size_.y};
  placeChildren(rt, canvas);
}

void UiSystem::placeChildren(RectTransform& parent, Canvas& canvas) {
  const GameObject& object = parent.gameObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.child(i);
    if (!shown(child)) continue;
    auto* rt = child.getComponent<RectTransform>();
    // A child without a RectTransform ends the walk for everything below it, in drawing and hit
    // testing too.
    if (!rt) continue;
    const Vec2 span{(rt->anchorMax.x - rt->anchorMin.x) * parent.size_.x,
                    (rt->anchorMax.y - rt->anchorMin.y) * parent.size_.y};
    // In a parent 400 wide, anchors 0.25 and 0.75 span 200, and a sizeDelta of -20 leaves 180.
    // With pivot 0.5 the reference point is 200; an anchored position of 10 puts the pivot at 210
    // and, at scale 1, the left edge at 120.
    rt->size_ = span + rt->sizeDelta;
    const Vec2 reference{(rt->anchorMin.x + (rt->anchorMax.x - rt->anchorMin.x) * rt->pivot.x) * parent.size_.x,
                         (rt->anchorMin.y + (rt->anchorMax.y - rt->anchorMin.y) * rt->pivot.y) * parent.size_.y};
    const Vec2 pivotLocal = reference + rt->anchoredPosition();
    const Vec3 local = child.transform().localScale();
    // Scale multiplies down the tree but stays out of size_, so children anchor to the unscaled
    // size and only rect_ is scaled.
    rt->scale_ = {parent.scale_.x * local.x, parent.scale_.y * local.y};
    rt->rotation_ = parent.rotation_ + child.transform().localEulerAngles().z;
    const Vec2 pivotCanvas{parent.rect_.x + pivotLocal.x * parent.scale_.x,
                           parent.rect_.y + pivotLocal.y * parent.scale_.y};
    const float w = rt->size_.x * rt->scale_.x, h = rt->size_.y * rt->scale_.y;
    CanvasRect r{pivotCanvas.x - rt->pivot.x * w, pivotCanvas.y - rt->pivot.y * h, w, h};
    // A negative scale gives a negative size; x = 100, w = -40 becomes x = 60, w = 40, as
    // overlaps() expects.
    if (r.w < 0) r.x += r.w, r.w = -r.w;
    if (r.h < 0) r.y += r.h, r.h = -r.h;
    rt->rect_ = r;
    rt->canvas_ = &canvas;
    placeChildren(*rt, canvas);
  }
}

void UiSystem::draw(Renderer& renderer, RenderMode mode) {
  layout();
  for (Canvas* canvas : canvases_)
    if (canvas->mode_ == mode && canvas->visible_) drawNode(canvas->rectTransform(), renderer, *canvas, 1, nullptr);
}

void UiSystem::drawNode(RectTransform& rt, Renderer& renderer, const Canvas& canvas, float alpha, const RectF* clip) {
  if (on(rt.group_)) alpha *= rt.group_->alpha;
  if (alpha <= 0) return;
  const RectF screen = canvas.toScreen(rt.rect_);
  // Only the graphic is skipped outside the clip, since children may reach beyond their parent. A
  // rotated one is always drawn, because its upright rectangle does not tell where it ends up.
  if (Graphic* g = rt.graphic_; on(g) && (!clip || rt.rotation_ != 0 || overlaps(screen, *clip))) {
    UiDrawContext context{renderer, canvas, screen, rt.rotation_, alpha, canvas.pixelsPerUnit() * rt.scale_.y, runs_};
    g->draw(context);
  }
  const bool masked = on(rt.mask_);
  RectF inner;
  if (masked) {
    // inner narrows through nested masks and serves the overlap test above. The clip is pushed
    // after the node's own graphic, so it applies to the children only, and no path may return
    // before popClip().
    inner = clip ? intersection(*clip, screen) : screen;
    renderer.pushClip(screen);
  }
  const GameObject& object = rt.gameObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.child(i);
    if (!shown(child)) continue;
    if (auto* c = child.getComponent<RectTransform>()) drawNode(*c, renderer, canvas, alpha, masked ? &inner : clip);
  }
  if (masked) renderer.popClip();
}

UiSystem::Hit UiSystem::raycast(Vec2 point) {
  layout();
  Hit best;
  // Hits are gathered in drawing order and a later one replaces an earlier one, so the topmost
  // target wins and screen-space canvases beat world-space ones.
  for (RenderMode mode : {RenderMode::WorldSpace, RenderMode::ScreenSpace})
    for (Canvas* canvas : canvases_)
      if (canvas->mode_ == mode && canvas->visible_) hitNode(canvas->rectTransform(), point, *canvas, best);
  return best;
}

void UiSystem::hitNode(RectTransform& rt, Vec2 point, Canvas& canvas, Hit& best) {
  if (on(rt.group_) && !rt.group_->blocksRaycasts) return;
  const RectF screen = canvas.toScreen(rt.rect_);
  const bool inside = screen.contains(point);
  if (Graphic* g = rt.graphic_; inside && on(g) && g->raycastTarget) best = {&rt.gameObject(), &canvas};
  // Outside a mask the children are cut off and cannot be hit; without a mask they may stick out
  // and are still tested.
  if (!inside && on(rt.mask_)) return;
  const GameObject& object = rt.gameObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.child(i);
    if (!shown(child)) continue;
    if (auto* c = child.getComponent<RectTransform>()) hitNode(*c, point, canvas, best);
  }
}

void UiSystem::setSelected(InputField* field) {
  InputField* old = selected_.get();
  if (old == field) return;
  // Stored before the old field is told, so that lostFocus() already sees the new selection. If it
  // leads to yet another selection, the check below keeps this field from taking the focus.
  selected_ = field;
  if (old) old->lostFocus();
  if (field && selected_.get() == field) {
    field->focused_ = true;
    engine_.backend().startTextInput();
  }
}

}  // namespace engine
