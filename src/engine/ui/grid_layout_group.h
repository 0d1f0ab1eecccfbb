#pragma once

#include <vector>

#include "engine/ui/layout_group.h"

namespace engine {

// Places the active children in a grid of equal cells, in sibling order: along a row from the start
// corner, then row after row away from it. Each child gets the cell size (LayoutElement sizes do
// not apply; ignoreLayout leaves a child out). The column count is fixed, follows from a fixed row
// count, or (flexible) is as many cells as fit the width inside the padding, at least one. The
// block of used cells is aligned inside the padding. With fitContent the group's own height becomes
// the block's plus the padding (its anchors must not stretch vertically), so a grid as a list's
// content scrolls. Like the other groups it lays out again only when something changed.
class GridLayoutGroup final : public LayoutController {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Padding padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // columns or rows for the fixed constraints; below 1 counts as 1
  HAlign childHAlign = HAlign::Left;
  VAlign childVAlign = VAlign::Top;
  bool fitContent = false;

  bool arrange(bool force = false) override;
  bool sizeChanged() const override;

  // Columns and rows of the last arrangement (the cells used, not the capacity).
  int columns() const { return columns_; }
  int rows() const { return rows_; }

 private:
  struct Settings {
    Padding padding;
    Vec2 cell, spacing;
    Corner corner;
    Constraint constraint;
    int count;
    HAlign h;
    VAlign v;
    bool fit;
    float width;  // the own width, for the flexible constraint only
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  Settings settings() const;
  void collect(std::vector<const RectTransform*>& out) const;
  void place(const std::vector<const RectTransform*>& children);

  std::vector<const RectTransform*> last_, scratch_;
  Settings lastSettings_{};
  int columns_ = 0, rows_ = 0;
};

}  // namespace engine
