#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using engine::CanvasRect;
using engine::GameObject;
using engine::GridLayoutGroup;
using engine::HAlign;
using engine::Padding;
using engine::RectTransform;
using engine::UiSystem;
using engine::VAlign;
using engine::Vec2;
using Corner = GridLayoutGroup::Corner;
using Constraint = GridLayoutGroup::Constraint;

namespace {

void PrintTo(const CanvasRect& r, std::ostream* os) {
  *os << "(" << r.x << "," << r.y << " " << r.w << "x" << r.h << ")";
}

class Grids : public UiFixture {
 protected:
  // A 500 × 400 grid with its bottom-left corner at the canvas origin.
  GameObject& area = box(canvas, "Grid", {0, 0}, {500, 400});
  GridLayoutGroup& grid = area.addComponent<GridLayoutGroup>();

  std::vector<GameObject*> cells(int count) {
    std::vector<GameObject*> out;
    for (int i = 0; i < count; ++i) out.push_back(&box(area, "Cell" + std::to_string(i), {7, 7}, {13, 13}));
    return out;
  }
  static std::vector<CanvasRect> rects(const std::vector<GameObject*>& objects) {
    std::vector<CanvasRect> out;
    for (GameObject* o : objects) out.push_back(RectTransform::of(*o).rect());
    return out;
  }
};

struct GridCase {
  const char* name;
  int count;
  Constraint constraint;
  int constraintCount;
  Vec2 cell, spacing;
  Padding padding;
  Corner corner;
  HAlign h;
  VAlign v;
  int columns, rows;
  std::vector<CanvasRect> expected;  // by child, canvas units from the bottom left
};

TEST_F(Grids, PlacesChildrenInCells) {
  const std::vector<GridCase> cases{
      // 480 inside the padding holds 4 cells of 100 with 10 between them.
      {"flexible with padding and spacing",
       5,
       Constraint::Flexible,
       0,
       {100, 50},
       {10, 5},
       {10, 10, 20, 20},
       Corner::UpperLeft,
       HAlign::Left,
       VAlign::Top,
       4,
       2,
       {{10, 330, 100, 50}, {120, 330, 100, 50}, {230, 330, 100, 50}, {340, 330, 100, 50}, {10, 275, 100, 50}}},
      // Exactly five cells fit the width; filled from the lower right, the block at the bottom right.
      {"flexible exact fit from the lower right",
       6,
       Constraint::Flexible,
       0,
       {100, 40},
       {0, 0},
       {},
       Corner::LowerRight,
       HAlign::Right,
       VAlign::Bottom,
       5,
       2,
       {{400, 0, 100, 40},
        {300, 0, 100, 40},
        {200, 0, 100, 40},
        {100, 0, 100, 40},
        {0, 0, 100, 40},
        {400, 40, 100, 40}}},
      {"two columns from the upper right",
       3,
       Constraint::FixedColumnCount,
       2,
       {100, 100},
       {0, 0},
       {},
       Corner::UpperRight,
       HAlign::Left,
       VAlign::Top,
       2,
       2,
       {{100, 300, 100, 100}, {0, 300, 100, 100}, {100, 200, 100, 100}}},
      // Two rows of three (170 × 110) centred on (250, 200), filled from the lower left.
      {"two rows centred from the lower left",
       5,
       Constraint::FixedRowCount,
       2,
       {50, 50},
       {10, 10},
       {},
       Corner::LowerLeft,
       HAlign::Center,
       VAlign::Middle,
       3,
       2,
       {{165, 145, 50, 50}, {225, 145, 50, 50}, {285, 145, 50, 50}, {165, 205, 50, 50}, {225, 205, 50, 50}}},
      // More columns than children: the block is as wide as the children, here right-aligned.
      {"fixed columns beyond the count",
       2,
       Constraint::FixedColumnCount,
       4,
       {60, 60},
       {5, 5},
       {0, 20, 0, 0},
       Corner::UpperLeft,
       HAlign::Right,
       VAlign::Top,
       2,
       1,
       {{355, 340, 60, 60}, {420, 340, 60, 60}}},
      {"no children",
       0,
       Constraint::Flexible,
       0,
       {100, 100},
       {0, 0},
       {},
       Corner::UpperLeft,
       HAlign::Left,
       VAlign::Top,
       0,
       0,
       {}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (GameObject* o : area.children()) t->destroyImmediate(*o);
    const auto children = cells(c.count);
    grid.constraint = c.constraint;
    grid.constraintCount = c.constraintCount;
    grid.cellSize = c.cell;
    grid.spacing = c.spacing;
    grid.padding = c.padding;
    grid.startCorner = c.corner;
    grid.childHAlign = c.h;
    grid.childVAlign = c.v;
    UiSystem::of(t.engine()).layout();
    EXPECT_EQ(rects(children), c.expected);
    EXPECT_EQ(grid.columns(), c.columns);
    EXPECT_EQ(grid.rows(), c.rows);
  }
}

TEST_F(Grids, SkipsInactiveAndIgnoredChildrenAndFollowsChanges) {
  grid.constraint = Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  auto c = cells(4);
  c[1]->setActive(false);
  c[2]->addComponent<engine::LayoutElement>().ignoreLayout = true;
  UiSystem::of(t.engine()).layout();
  EXPECT_EQ(RectTransform::of(*c[0]).rect(), (CanvasRect{0, 300, 100, 100}));
  EXPECT_EQ(RectTransform::of(*c[3]).rect(), (CanvasRect{100, 300, 100, 100}));
  EXPECT_EQ(RectTransform::of(*c[2]).rect(), (CanvasRect{7, 7, 13, 13}));  // left where it was
  EXPECT_FALSE(grid.arrange());
  c[1]->setActive(true);
  EXPECT_TRUE(grid.arrange());
  UiSystem::of(t.engine()).layout();
  EXPECT_EQ(RectTransform::of(*c[1]).rect(), (CanvasRect{100, 300, 100, 100}));
  EXPECT_EQ(RectTransform::of(*c[3]).rect(), (CanvasRect{0, 200, 100, 100}));
}

TEST_F(Grids, FlexibleColumnsFollowTheWidthInTheSameLayout) {
  auto c = cells(3);
  UiSystem::of(t.engine()).layout();  // the grid's first layout: its width was not known before it
  EXPECT_EQ(grid.columns(), 3);
  RectTransform::of(area).sizeDelta.x = 250;
  UiSystem::of(t.engine()).layout();
  EXPECT_EQ(grid.columns(), 2);
  EXPECT_EQ(RectTransform::of(*c[2]).rect(), (CanvasRect{0, 200, 100, 100}));
}

TEST_F(Grids, FitsItsHeightSoThatAListOfItScrolls) {
  // A grid stretched across a list's content: its width comes from the list, its height from its
  // cells, and the content's from the grid.
  GameObject& view = box(canvas, "Shop", {600, 100}, {400, 300});
  auto& list = engine::ScrollRect::create(view);
  GameObject& items = list.content->gameObject().addChild("Items");
  RectTransform::of(items).sizeDelta = {0, 0};
  auto& g = items.addComponent<GridLayoutGroup>();
  g.fitContent = true;
  g.padding = {0, 0, 10, 10};
  std::vector<GameObject*> c;
  for (int i = 0; i < 13; ++i) c.push_back(&box(items, "Item" + std::to_string(i), {0, 0}, {1, 1}));
  UiSystem::of(t.engine()).layout();
  EXPECT_EQ(g.columns(), 4);
  EXPECT_EQ(g.rows(), 4);
  EXPECT_EQ(list.contentHeight(), 420);
  list.setVerticalNormalizedPosition(0);
  UiSystem::of(t.engine()).layout();
  // Scrolled by 120: the last item's bottom is 10 above the view's bottom.
  EXPECT_EQ(RectTransform::of(*c[12]).rect(), (CanvasRect{600, 110, 100, 100}));
  c[12]->setActive(false);
  t.frames(1);
  EXPECT_EQ(list.contentHeight(), 320);
  EXPECT_EQ(list.content->anchoredPosition().y, 20);  // back in range
}

}  // namespace
