/*
 * Arranges child rectangles in a grid of equal cells. Each pass collects the children that take
 * part, compares them and the settings with the last pass, and places them only if something
 * differs. Placement works out the columns and rows, aligns the block they form, then writes each
 * child's anchors, size and position. A flexible grid also depends on its own width, which
 * sizeChanged checks after layout.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {
namespace {

float alignFactor(HAlign a) { return a == HAlign::Left ? 0.0f : a == HAlign::Center ? 0.5f : 1.0f; }
float alignFactor(VAlign a) { return a == VAlign::Bottom ? 0.0f : a == VAlign::Middle ? 0.5f : 1.0f; }

// Rounds up for positive b: 7 cells in rows of 3 need (7 + 2) / 3 = 3 rows.
int ceilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

GridLayoutGroup::Settings GridLayoutGroup::settings() const {
  const auto* rt = gameObject().getComponent<RectTransform>();
  // The width stays 0 for fixed constraints, so resizing such a group does not count as a changed
  // setting.
  const float width = constraint == Constraint::Flexible && rt ? rt->width() : 0;
  return {padding,         cellSize,    spacing,     startCorner, constraint,
          constraintCount, childHAlign, childVAlign, fitContent,  width};
}

bool GridLayoutGroup::sizeChanged() const {
  if (!arranged_ || constraint != Constraint::Flexible) return false;
  const auto* rt = gameObject().getComponent<RectTransform>();
  return rt && rt->width() != lastSettings_.width;
}

void GridLayoutGroup::collect(std::vector<const RectTransform*>& out) const {
  out.clear();
  const GameObject& self = gameObject();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.child(i);
    if (!child.activeInHierarchy() || child.destroyRequested()) continue;
    const auto* rt = child.getComponent<RectTransform>();
    if (!rt) continue;
    // A disabled LayoutElement is not returned by elementOf, so its ignoreLayout has no effect.
    if (const LayoutElement* e = elementOf(*rt); e && e->ignoreLayout) continue;
    out.push_back(rt);
  }
}

bool GridLayoutGroup::arrange(bool force) {
  collect(scratch_);
  const Settings now = settings();
  // Compares the children by identity and order, so a reorder triggers a new pass but a change to
  // a child's own size or position does not.
  if (!force && arranged_ && scratch_ == last_ && now == lastSettings_) return false;
  // Must come before place, which reads the width from lastSettings_.
  lastSettings_ = now;
  place(scratch_);
  // Swapping keeps both buffers' storage for later passes.
  std::swap(last_, scratch_);
  arranged_ = true;
  return true;
}

void GridLayoutGroup::place(const std::vector<const RectTransform*>& children) {
  const int n = static_cast<int>(children.size());
  const int count = std::max(1, constraintCount);
  int perRow;  // cells along a row
  if (constraint == Constraint::FixedColumnCount) {
    perRow = count;
  } else if (constraint == Constraint::FixedRowCount) {
    // The row count is an upper limit: 4 children with a count of 3 give 2 per row and so 2 rows.
    perRow = std::max(1, ceilDiv(n, count));
  } else {
    // n cells have only n - 1 gaps, so one spacing is added before dividing: 320 inside, cells of
    // 100 and spacing 10 give 330 / 110 = 3.
    const float inner = lastSettings_.width - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    // A small tolerance so that cells that fit exactly are not lost to rounding.
    perRow = step > 0 ? std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step))) : std::max(1, n);
  }
  // Counts used columns, so 2 children in a 5-column grid are aligned as a block 2 wide.
  columns_ = n == 0 ? 0 : std::min(perRow, n);
  rows_ = n == 0 ? 0 : ceilDiv(n, perRow);
  if (constraint == Constraint::FixedRowCount) rows_ = std::min(rows_, count);

  const float blockW = columns_ > 0 ? columns_ * cellSize.x + (columns_ - 1) * spacing.x : 0;
  const float blockH = rows_ > 0 ? rows_ * cellSize.y + (rows_ - 1) * spacing.y : 0;
  const Padding& p = padding;
  // Children hang from the alignment point of the group's rectangle, so only the flexible column
  // count needs its width.
  const float a = alignFactor(childHAlign), t = alignFactor(childVAlign);
  // Offsets are measured from the anchor point with y up, so right and top padding are negative.
  const float blockLeft = a == 0 ? p.left : a == 1 ? -p.right - blockW : (p.left - p.right) / 2 - blockW / 2;
  const float blockTop = t == 1 ? -p.top : t == 0 ? p.bottom + blockH : (p.bottom - p.top) / 2 + blockH / 2;
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

  for (int i = 0; i < n; ++i) {
    auto& rt = const_cast<RectTransform&>(*children[static_cast<std::size_t>(i)]);
    int col = i % perRow, row = i / perRow;
    // Mirrors the index within the used block: with 3 columns, index 0 goes to column 2, and a
    // part-filled row starts at the right too.
    if (fromRight) col = columns_ - 1 - col;
    if (fromBottom) row = rows_ - 1 - row;
    rt.anchorMin = rt.anchorMax = {a, t};
    rt.sizeDelta = cellSize;
    const float left = blockLeft + static_cast<float>(col) * (cellSize.x + spacing.x);
    const float top = blockTop - static_cast<float>(row) * (cellSize.y + spacing.y);
    // Turns the cell's top left corner into the position of the child's pivot, whatever that pivot
    // is.
    rt.setAnchoredPosition({left + rt.pivot.x * cellSize.x, top - (1 - rt.pivot.y) * cellSize.y});
  }
  if (fitContent) RectTransform::of(gameObject()).sizeDelta.y = p.top + p.bottom + blockH;
}

}  // namespace engine
