/*
 * Checks how rectangles follow from anchors, pivots, scale and screen size, and how vertical and
 * horizontal groups arrange their children. The tests set fields directly, run a layout pass (or
 * call the group's arrange() or forceRebuild()) and then read rectangles in canvas units, y going
 * up from the bottom left. The group tests share a 300 × 1000 list at the canvas origin, so a
 * first row below the top padding of 10 has its top at 990.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

using engine::CanvasRect;
using engine::GameObject;
using engine::HorizontalLayoutGroup;
using engine::LayoutElement;
using engine::RectTransform;
using engine::UiSystem;
using engine::Vec2;
using engine::VerticalLayoutGroup;

namespace {

class RectLayout : public UiFixture {};

TEST_F(RectLayout, AnchorsPivotPositionAndSize) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    CanvasRect expected;  // inside a parent at (100, 100) of 400×200
  };
  // sizeDelta is added to the span between the anchors. With equal anchors it is the size itself;
  // in "Stretch" the span is 400 × 200, so (−20, −40) leaves 380 × 160, centred on (300, 200).
  const Case cases[] = {
      {"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {275, 190, 50, 20}},
      {"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}, {110, 270, 50, 20}},
      {"BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 20}, {450, 100, 50, 20}},
      {"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 120, 380, 160}},
      {"TopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 270, 400, 30}},
  };
  GameObject& parent = box(canvas, "Parent", {100, 100}, {400, 200});
  GameObject& child = parent.addChild("Child");
  auto& rt = RectTransform::of(child);
  for (const auto& c : cases) {
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.sizeDelta = c.sizeDelta;
    rt.setAnchoredPosition(c.position);
    UiSystem::of(t.engine()).layout();
    EXPECT_EQ(rt.rect(), c.expected) << c.name;
  }
}

TEST_F(RectLayout, ScaleAndStretchHelpers) {
  GameObject& parent = box(canvas, "Parent", {0, 0}, {400, 200});
  parent.transform().setLocalScale({2, 2, 1});
  GameObject& child = parent.addChild("Child");
  RectTransform::of(child).stretch(10, 20, 30, 40);
  UiSystem::of(t.engine()).layout();
  // The margins are left, right, bottom, top: 400 − 10 − 20 = 370 by 200 − 30 − 40 = 130. rect()
  // includes the parent's scale of 2, while size() stays in the child's own units.
  EXPECT_EQ(RectTransform::of(child).rect(), (CanvasRect{20, 60, 740, 260}));
  EXPECT_EQ(RectTransform::of(child).size(), (Vec2{370, 130}));
}

TEST_F(RectLayout, ReferenceResolutionScalesToTheScreen) {
  t.backend().setScreenSize({1000, 540});
  GameObject& b = box(canvas, "Box", {1000, 540}, {200, 100});
  UiSystem::of(t.engine()).layout();
  EXPECT_EQ(RectTransform::of(canvas).size(), (Vec2{2000, 1080}));
  // The scale is 0.5, so the box's centre (1100, 590) becomes (550, 295), and flipping y on a 540
  // high screen gives 245.
  EXPECT_EQ(t.screenPointOf(b), (Vec2{550, 245}));
  // A wider screen keeps the reference height half way between fitting width and height.
  t.backend().setScreenSize({2160, 1000});
  UiSystem::of(t.engine()).layout();
  const float s = canvas.getComponent<engine::Canvas>()->pixelsPerUnit();
  // Half way means the geometric mean: 1.08 for the width and about 0.926 for the height give 1,
  // where a plain average would give about 1.003 and miss the tolerance.
  EXPECT_NEAR(s, std::sqrt((2160.0f / 2000) * (1000.0f / 1080)), 1e-5);
}

class Layouts : public UiFixture {
 protected:
  // Must stay declared before `list`: members are initialised in declaration order, and makeList()
  // assigns this one. Placed after it, the nullptr initialiser would run later and wipe the
  // pointer.
  VerticalLayoutGroup* group = nullptr;  // set by makeList
  GameObject& list = makeList();

  GameObject& makeList() {
    GameObject& l = box(canvas, "List", {0, 0}, {300, 1000});
    group = &l.addComponent<VerticalLayoutGroup>();
    // In the order left, right, top, bottom.
    group->padding = {5, 5, 10, 10};
    group->spacing = 4;
    return l;
  }
  GameObject& row(const std::string& name, float height) { return box(list, name, {0, 0}, {100, height}); }
  // Names of the rows from the top down, by their laid-out position.
  std::vector<std::string> topDown() {
    // Tests call topDown() before top(), which runs no layout of its own.
    UiSystem::of(t.engine()).layout();
    std::vector<std::pair<float, std::string>> rows;
    for (GameObject* c : list.children())
      if (c->activeInHierarchy() && !c->destroyRequested())
        rows.emplace_back(-RectTransform::of(*c).rect().y, c->name());
    // The keys are negated y values, so ascending order runs from the top down.
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> names;
    for (auto& [y, n] : rows) names.push_back(n);
    return names;
  }
  float top(GameObject& o) { return RectTransform::of(o).rect().y + RectTransform::of(o).rect().h; }
};

TEST_F(Layouts, VerticalInSiblingOrderWithPaddingAndSpacing) {
  GameObject& a = row("A", 50);
  GameObject& b = row("B", 30);
  GameObject& c = row("C", 20);
  EXPECT_THAT(topDown(), ::testing::ElementsAre("A", "B", "C"));
  EXPECT_EQ(top(a), 1000 - 10);
  EXPECT_EQ(top(b), 1000 - 10 - 50 - 4);
  EXPECT_EQ(top(c), 1000 - 10 - 50 - 4 - 30 - 4);
  EXPECT_EQ(RectTransform::of(a).rect().x, 5);

  c.setAsFirstSibling();
  EXPECT_THAT(topDown(), ::testing::ElementsAre("C", "A", "B"));
  EXPECT_EQ(top(c), 990);
  b.setActive(false);
  a.setAsLastSibling();
  EXPECT_THAT(topDown(), ::testing::ElementsAre("C", "A"));
  // The inactive B takes neither height nor spacing, although it is still a sibling between C and
  // A.
  EXPECT_EQ(top(a), 990 - 20 - 4);
}

TEST_F(Layouts, MinimumAndPreferredHeights) {
  GameObject& a = row("A", 10);
  a.addComponent<LayoutElement>().minHeight = 80;
  GameObject& b = row("B", 10);
  auto& eb = b.addComponent<LayoutElement>();
  eb.preferredHeight = 40;
  GameObject& ignored = row("Ignored", 500);
  ignored.addComponent<LayoutElement>().ignoreLayout = true;
  GameObject& c = row("C", 10);
  UiSystem::of(t.engine()).layout();
  EXPECT_EQ(RectTransform::of(a).height(), 80);
  EXPECT_EQ(RectTransform::of(b).height(), 40);
  // A's minimum raises its 10 to 80 and B's preferred height replaces its 10 with 40. The ignored
  // row of 500 between B and C adds nothing, not even a gap.
  EXPECT_EQ(top(c), 990 - 80 - 4 - 40 - 4);
}

TEST_F(Layouts, FitsItsHeightAndStretchesRows) {
  group->fitContent = true;
  group->expandCross = true;
  row("A", 50);
  GameObject& b = row("B", 30);
  UiSystem::of(t.engine()).layout();
  EXPECT_EQ(RectTransform::of(list).height(), 10 + 50 + 4 + 30 + 10);
  // The row spans the list's width less the side paddings, 300 − 5 − 5 = 290, and as the last row
  // it rests on the bottom padding.
  EXPECT_EQ(RectTransform::of(b).rect(), (CanvasRect{5, 10, 290, 30}));
}

TEST_F(Layouts, RearrangesOnlyWhenSomethingChanged) {
  GameObject& a = row("A", 50);
  row("B", 50);
  EXPECT_TRUE(group->arrange());
  EXPECT_FALSE(group->arrange());
  // Nothing is called on the group to announce this change; arrange() has to notice it by itself.
  RectTransform::of(a).sizeDelta.y = 70;
  EXPECT_TRUE(group->arrange());
  EXPECT_FALSE(group->arrange());
  group->spacing = 0;
  EXPECT_TRUE(group->arrange());
  a.setActive(false);
  EXPECT_TRUE(group->arrange());
  // A moved row is put back by a forced rebuild.
  GameObject& b = *list.findChild("B");
  RectTransform::of(b).setAnchoredPosition({0, 0});
  group->forceRebuild();
  // With A inactive, B is the first row and belongs at 1000 − 10.
  EXPECT_EQ(top(b), 990);
}

TEST_F(Layouts, NestedGroupsFitInnermostFirst) {
  group->fitContent = true;
  GameObject& inner = box(list, "Inner", {0, 0}, {100, 0});
  auto& innerGroup = inner.addComponent<VerticalLayoutGroup>();
  innerGroup.fitContent = true;
  box(inner, "X", {0, 0}, {10, 25});
  box(inner, "Y", {0, 0}, {10, 25});
  GameObject& after = row("After", 10);
  UiSystem::of(t.engine()).layout();
  EXPECT_EQ(RectTransform::of(inner).height(), 50);
  const float height = 10 + 50 + 4 + 10 + 10;
  // The inner list starts at height 0, so fitting the outer one first would give 34 instead of 84.
  EXPECT_EQ(RectTransform::of(list).height(), height);
  EXPECT_EQ(top(after), height - 10 - 50 - 4);
}

TEST_F(Layouts, HorizontalWithAlignment) {
  GameObject& strip = box(canvas, "Strip", {0, 0}, {500, 100});
  auto& h = strip.addComponent<HorizontalLayoutGroup>();
  h.padding = {10, 20, 5, 5};
  h.spacing = 6;
  GameObject& a = box(strip, "A", {0, 0}, {40, 30});
  GameObject& b = box(strip, "B", {0, 0}, {60, 50});
  UiSystem::of(t.engine()).layout();
  // Children start at the top left by default: A's bottom is 100 − 5 − 30 = 65, and B's x is 10 +
  // 40 + 6 = 56.
  EXPECT_EQ(RectTransform::of(a).rect(), (CanvasRect{10, 65, 40, 30}));
  EXPECT_EQ(RectTransform::of(b).rect(), (CanvasRect{56, 45, 60, 50}));
  h.childHAlign = engine::HAlign::Center;
  h.childVAlign = engine::VAlign::Middle;
  UiSystem::of(t.engine()).layout();
  // 106 wide in the 470 between the paddings, starting at 10.
  EXPECT_EQ(RectTransform::of(a).rect(), (CanvasRect{10 + 182, 35, 40, 30}));
  h.childHAlign = engine::HAlign::Right;
  UiSystem::of(t.engine()).layout();
  // B's right edge meets the right padding: 500 − 20.
  EXPECT_EQ(RectTransform::of(b).rect().x + 60, 480);
}

}  // namespace
