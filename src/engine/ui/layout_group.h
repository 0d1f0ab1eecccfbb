#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Sizes a layout group gives a child instead of its own: the larger of its minimum and its preferred
// size (its own size when no preferred one is set, i.e. below 0). ignoreLayout leaves it out.
class LayoutElement final : public Component {
 public:
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  bool ignoreLayout = false;

 protected:
  void awake() override;
  void onDestroy() override;
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  friend bool operator==(Padding, Padding) = default;
};

// A component that places the children of its rectangle. The UI arranges every enabled one with each
// layout, the innermost first, so an outer group sees the fitted sizes of the inner ones.
class LayoutController : public Component {
 public:
  // Lays out every UI tree now, this controller whatever its state.
  void forceRebuild();
  // Arranges the children when something changed (or always with force); true when it did.
  virtual bool arrange(bool force = false) = 0;
  // True when the arrangement used its own rectangle's size and that size has changed in the
  // layout since; the UI then arranges and places once more in the same layout.
  virtual bool sizeChanged() const { return false; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // The child's enabled LayoutElement, if any.
  static const LayoutElement* elementOf(const RectTransform& child);

  bool arranged_ = false;
};

// Places the active children one after another in sibling order, with padding and spacing between
// them; each child keeps its size along the axis (see LayoutElement) and is aligned across it, or
// stretched across it with expandCross. With fitContent the group's own size along the axis becomes
// the children's total (its anchors must not stretch along that axis). It lays out again only when
// its children, their sizes or its settings changed since the last time; forceRebuild does it now.
class LayoutGroup : public LayoutController {
 public:
  Padding padding;
  float spacing = 0;
  HAlign childHAlign = HAlign::Left;
  VAlign childVAlign = VAlign::Top;
  bool expandCross = false;
  bool fitContent = false;

  bool arrange(bool force = false) override;

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Entry {
    const RectTransform* child;
    Vec2 size;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  struct Settings {
    Padding padding;
    float spacing;
    HAlign h;
    VAlign v;
    bool expand, fit;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  void collect(std::vector<Entry>& out) const;
  void place(const std::vector<Entry>& entries);

  bool vertical_;
  std::vector<Entry> last_, scratch_;
  Settings lastSettings_{};
};

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
