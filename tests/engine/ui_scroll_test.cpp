#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Handle;
using engine::RectTransform;
using engine::ScrollRect;
using ::testing::ElementsAre;

namespace {

class ScrollList : public UiFixture {
 protected:
  GameObject& view = box(canvas, "Chat", {100, 100}, {400, 500});
  ScrollRect& list = ScrollRect::create(view);
  std::vector<std::string> events;

  void SetUp() override {
    list.onBeginDrag.connect([this] { events.push_back("begin"); });
    list.onEndDrag.connect([this] { events.push_back("end"); });
  }

  static ScrollRect::RowBuilder row(std::string name, float height) {
    return [name, height](GameObject& content) -> GameObject& {
      GameObject& r = content.addChild(name);
      RectTransform::of(r).sizeDelta = {0, height};
      r.addComponent<engine::Image>();
      return r;
    };
  }
  void rows(int count, float height = 100) {
    std::vector<ScrollRect::RowBuilder> builders;
    for (int i = 0; i < count; ++i) builders.push_back(row("Row" + std::to_string(i), height));
    list.rebuild(builders);
  }
  float offset() { return list.content->anchoredPosition().y; }
};

TEST_F(ScrollList, RebuildReplacesTheRowsInOrder) {
  rows(3);
  std::vector<Handle<GameObject>> old;
  for (GameObject* r : list.content->gameObject().children()) old.emplace_back(r);
  rows(2, 50);
  EXPECT_EQ(list.contentHeight(), 100);  // the old rows are out of the layout at once
  t.frames(1);
  for (auto& h : old) EXPECT_TRUE(h.missing());
  std::vector<std::string> names;
  for (GameObject* r : list.content->gameObject().children()) names.push_back(r->name());
  EXPECT_THAT(names, ElementsAre("Row0", "Row1"));
  EXPECT_EQ(RectTransform::of(*list.content->gameObject().findChild("Row1")).rect().y, 100 + 500 - 100);
}

TEST_F(ScrollList, AFailingRowBuilderIsLoggedAndLeftOut) {
  std::vector<ScrollRect::RowBuilder> builders{
      row("A", 100), [](GameObject&) -> GameObject& { throw std::runtime_error("bad row"); }, row("B", 100)};
  list.rebuild(builders);
  EXPECT_EQ(list.contentHeight(), 200);
  EXPECT_EQ(t.errors().size(), 1u);
}

TEST_F(ScrollList, NormalisedPositionZeroIsTheBottom) {
  rows(3);  // fits: 300 in 500
  EXPECT_EQ(list.viewportHeight(), 500);
  EXPECT_EQ(list.verticalNormalizedPosition(), 0);
  rows(10);  // 1000 in 500: 500 to scroll
  EXPECT_EQ(list.contentHeight(), 1000);
  EXPECT_EQ(list.verticalNormalizedPosition(), 1);
  list.setVerticalNormalizedPosition(0);
  EXPECT_EQ(offset(), 500);
  list.setVerticalNormalizedPosition(0.25f);
  EXPECT_EQ(offset(), 375);
  // Moving the content past the end by hand is held at the end after the frame.
  list.content->setAnchoredPosition({0, 900});
  EXPECT_LT(list.verticalNormalizedPosition(), 0);
  t.frames(1);
  EXPECT_EQ(list.verticalNormalizedPosition(), 0);
  // Fewer rows: the position comes back into range.
  rows(6);
  EXPECT_EQ(offset(), 100);
}

// Scrolled to its end, a list shows its last row whole. With wholeRows the view ends in whole rows and
// a third of the next one while the rows do not fit, and keeps the list's full height while they do
// or while not even one row and a third fit.
TEST_F(ScrollList, TheViewEndsInWholeRowsAndTheEndShowsTheLastRowWhole) {
  struct Case {
    bool wholeRows;
    int rows;
    float height, top, spacing, view;
  };
  auto& group = *list.content->gameObject().getComponent<engine::VerticalLayoutGroup>();
  for (const Case c :
       {Case{false, 10, 100, 0, 0, 500}, Case{true, 10, 100, 0, 0, 400 + 100.0f / 3}, Case{true, 5, 100, 0, 0, 500},
        Case{true, 10, 110, 20, 10, 20 + 3 * 120 + 110.0f / 3}, Case{true, 2, 400, 0, 0, 500}}) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows of " + std::to_string(c.height));
    list.wholeRows = c.wholeRows;
    group.padding.top = c.top;
    group.spacing = c.spacing;
    rows(c.rows, c.height);
    EXPECT_NEAR(list.viewportHeight(), c.view, 0.01f);
    EXPECT_EQ(list.viewport->rect().y + list.viewport->height(), 600);  // it hangs from the list's top
    list.setVerticalNormalizedPosition(0);
    engine::UiSystem::of(t.engine()).layout();
    const engine::CanvasRect view = list.viewport->rect();
    const engine::CanvasRect last =
        RectTransform::of(*list.content->gameObject().findChild("Row" + std::to_string(c.rows - 1))).rect();
    EXPECT_GE(last.y, view.y - 0.01f);
    EXPECT_LE(last.y + last.h, view.y + view.h + 0.01f);
    t.frames(1);
  }
}

TEST_F(ScrollList, DragScrollsWithBeginAndEndEvents) {
  rows(10);
  t.drag(screen(300, 300), screen(300, 500), 4);  // finger up by 200: content up by 200
  EXPECT_EQ(offset(), 200);
  EXPECT_THAT(events, ElementsAre("begin", "end"));
  t.drag(screen(300, 300), screen(300, 1000), 4);
  EXPECT_EQ(offset(), 500);
  EXPECT_EQ(list.verticalNormalizedPosition(), 0);
  t.drag(screen(300, 300), screen(300, 305), 1);  // below the threshold: no drag
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(ScrollList, DraggingARowDoesNotClickIt) {
  rows(10);
  GameObject& first = *list.content->gameObject().findChild("Row0");
  auto& b = first.addComponent<engine::Button>();
  int rowClicks = 0;
  b.onClick.connect([&] { ++rowClicks; });
  t.drag(first, {0, -40}, 3);
  EXPECT_EQ(rowClicks, 0);
  EXPECT_EQ(offset(), 40);
  t.click(first);
  EXPECT_EQ(rowClicks, 1);
}

TEST_F(ScrollList, RowsOutsideTheViewTakeNoClicks) {
  rows(10);
  GameObject& last = *list.content->gameObject().findChild("Row9");
  auto& b = last.addComponent<engine::Button>();
  int rowClicks = 0;
  b.onClick.connect([&] { ++rowClicks; });
  t.click(t.screenPointOf(last));  // below the view: masked
  list.setVerticalNormalizedPosition(0);
  t.click(last);
  EXPECT_EQ(rowClicks, 1);
}

}  // namespace
