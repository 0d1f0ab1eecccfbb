/*
 * Stacks child rectangles in a column or a row and ties layout components to their RectTransform.
 * Enabled controllers are registered with the UI system. A group's arrange collects its children
 * with their wanted sizes, returns early if these and the settings match the last pass, and
 * otherwise places them from a running edge. The row and column branches do the same work with the
 * axes exchanged.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

float alignFactor(HAlign a) { return a == HAlign::Left ? 0.0f : a == HAlign::Center ? 0.5f : 1.0f; }
float alignFactor(VAlign a) { return a == VAlign::Bottom ? 0.0f : a == VAlign::Middle ? 0.5f : 1.0f; }

}  // namespace

void LayoutElement::awake() { RectTransform::of(gameObject()).layoutElement_ = this; }

void LayoutElement::onDestroy() {
  // The slot may already belong to a newer element, which must stay linked.
  if (auto* rt = gameObject().getComponent<RectTransform>(); rt && rt->layoutElement_ == this)
    rt->layoutElement_ = nullptr;
}

void LayoutController::awake() { RectTransform::of(gameObject()).layoutGroup_ = this; }

void LayoutController::onEnable() {
  // Children may have been moved while the group was off, which the comparison in arrange does not
  // see, so the next pass must place them again.
  arranged_ = false;
  UiSystem::of(engine()).add(*this);
}

void LayoutController::onDisable() {
  if (UiSystem* ui = engine().findSubsystem<UiSystem>()) ui->remove(*this);
}

void LayoutController::onDestroy() {
  if (auto* rt = gameObject().getComponent<RectTransform>(); rt && rt->layoutGroup_ == this) rt->layoutGroup_ = nullptr;
}

void LayoutController::forceRebuild() {
  // Gets this controller past the no-change test in arrange.
  arranged_ = false;
  UiSystem::of(engine()).layout();
}

const LayoutElement* LayoutController::elementOf(const RectTransform& child) {
  const LayoutElement* e = child.layoutElement_;
  // A disabled element counts as none, so the child falls back to its own size.
  return e && e->isActiveAndEnabled() ? e : nullptr;
}

void LayoutGroup::collect(std::vector<Entry>& out) const {
  out.clear();
  const GameObject& self = gameObject();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.child(i);
    if (!child.activeInHierarchy() || child.destroyRequested()) continue;
    auto* rt = child.getComponent<RectTransform>();
    if (!rt) continue;
    Vec2 size = rt->sizeDelta;
    if (const LayoutElement* e = elementOf(*rt)) {
      if (e->ignoreLayout) continue;
      const float w = e->preferredWidth >= 0 ? e->preferredWidth : size.x;
      const float h = e->preferredHeight >= 0 ? e->preferredHeight : size.y;
      // With no preferred width, a child 80 wide and a minimum of 100 gets 100; the unset minimum
      // of -1 does not raise an ordinary size.
      size = {std::max(w, e->minWidth), std::max(h, e->minHeight)};
    }
    out.push_back({rt, size});
  }
}

bool LayoutGroup::arrange(bool force) {
  collect(scratch_);
  const Settings settings{padding, spacing, childHAlign, childVAlign, expandCross, fitContent};
  // Entries include the sizes, so a resized child triggers a new pass, but one that was only moved
  // does not.
  if (!force && arranged_ && scratch_ == last_ && settings == lastSettings_) return false;
  place(scratch_);
  std::swap(last_, scratch_);
  lastSettings_ = settings;
  arranged_ = true;
  return true;
}

void LayoutGroup::place(const std::vector<Entry>& entries) {
  // Total length along the axis with gaps only between children: heights 40 and 60 with spacing 10
  // make 110.
  float inner = 0;
  for (const Entry& e : entries) inner += vertical_ ? e.size.y : e.size.x;
  if (!entries.empty()) inner += spacing * static_cast<float>(entries.size() - 1);
  const Padding& p = padding;

  if (vertical_) {
    const float t = alignFactor(childVAlign);
    // The top edge of the stack relative to the anchor, y up. Centred without padding, a total of
    // 110 starts at 55.
    float top = t == 1 ? -p.top : t == 0 ? p.bottom + inner : (p.bottom - p.top) / 2 + inner / 2;
    const float a = alignFactor(childHAlign);
    for (const Entry& e : entries) {
      auto& rt = const_cast<RectTransform&>(*e.child);
      float x;
      if (expandCross) {
        rt.anchorMin = {0, t};
        rt.anchorMax = {1, t};
        // With anchors at both sides sizeDelta is added to the parent's width, so the negative
        // padding insets the child.
        rt.sizeDelta = {-(p.left + p.right), e.size.y};
        // Shifts the pivot for uneven padding: left 10, right 30 and pivot 0.5 give 10 - 20 = -10,
        // the centre of the inset area.
        x = p.left - rt.pivot.x * (p.left + p.right);
      } else {
        rt.anchorMin = rt.anchorMax = {a, t};
        rt.sizeDelta = e.size;
        // Each case sets the child's edge or centre against the padding and then adds the distance
        // to its pivot.
        x = a == 0   ? p.left + rt.pivot.x * e.size.x
            : a == 1 ? -p.right - (1 - rt.pivot.x) * e.size.x
                     : (p.left - p.right) / 2 + (rt.pivot.x - 0.5f) * e.size.x;
      }
      // Continuing the 110 example with centred pivots, the 40-high child sits at 55 - 20 = 35;
      // the next top is 5, so the 60-high one sits at -25.
      rt.setAnchoredPosition({x, top - (1 - rt.pivot.y) * e.size.y});
      top -= e.size.y + spacing;
    }
    // Only the height is written, so the width stays under the control of whoever set it.
    if (fitContent) RectTransform::of(gameObject()).sizeDelta.y = p.top + p.bottom + inner;
    return;
  }

  const float a = alignFactor(childHAlign);
  // The row's left edge relative to the anchor; it moves right by each child's width plus the
  // spacing.
  float left = a == 0 ? p.left : a == 1 ? -p.right - inner : (p.left - p.right) / 2 - inner / 2;
  const float t = alignFactor(childVAlign);
  for (const Entry& e : entries) {
    auto& rt = const_cast<RectTransform&>(*e.child);
    float y;
    if (expandCross) {
      rt.anchorMin = {a, 0};
      rt.anchorMax = {a, 1};
      rt.sizeDelta = {e.size.x, -(p.top + p.bottom)};
      // The vertical form of the padding shift: bottom 10, top 30 and pivot 0.5 give -10.
      y = p.bottom - rt.pivot.y * (p.top + p.bottom);
    } else {
      rt.anchorMin = rt.anchorMax = {a, t};
      rt.sizeDelta = e.size;
      y = t == 1   ? -p.top - (1 - rt.pivot.y) * e.size.y
          : t == 0 ? p.bottom + rt.pivot.y * e.size.y
                   : (p.bottom - p.top) / 2 + (rt.pivot.y - 0.5f) * e.size.y;
    }
    rt.setAnchoredPosition({left + rt.pivot.x * e.size.x, y});
    left += e.size.x + spacing;
  }
  // An empty group shrinks to just its padding, since inner is then 0.
  if (fitContent) RectTransform::of(gameObject()).sizeDelta.x = p.left + p.right + inner;
}

}  // namespace engine
