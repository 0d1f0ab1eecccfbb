#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/list_view.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Handle;
using engine::ListView;
using engine::RectTransform;
using engine::Text;
using ::testing::ElementsAreArray;

namespace {

// A 400 × 500 list of rows 100 high, each showing one string of `data`.
class RowList : public UiFixture {
 protected:
  GameObject& view = box(canvas, "Chat", {100, 100}, {400, 500});
  ListView& list = ListView::create(view);
  std::vector<std::string> data;
  int made = 0;

  void SetUp() override {
    list.rowFactory = [this](GameObject& content) -> GameObject& {
      GameObject& row = content.addChild("Row" + std::to_string(made++));
      RectTransform::of(row).sizeDelta = {0, 100};
      row.addComponent<Text>();
      return row;
    };
    list.binder = [this](GameObject& row, std::size_t i) { row.getComponent<Text>()->setText(data.at(i)); };
  }
  void show(std::vector<std::string> values) {
    data = std::move(values);
    list.setCount(data.size());
  }
  GameObject& content() { return list.scrollRect->content->gameObject(); }
  // The texts of the shown rows, from the top down by their laid-out position, and the same in
  // sibling order: both must be the data in index order.
  std::vector<std::string> shownTopDown() {
    std::vector<std::pair<float, std::string>> rows;
    for (GameObject* c : content().children())
      if (c->activeInHierarchy()) rows.emplace_back(-RectTransform::of(*c).rect().y, t.textOf(*c));
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> out;
    for (auto& [y, text] : rows) out.push_back(text);
    return out;
  }
  std::vector<std::string> shownInSiblingOrder() {
    std::vector<std::string> out;
    for (GameObject* c : content().children())
      if (c->activeInHierarchy()) out.push_back(t.textOf(*c));
    return out;
  }
  std::vector<GameObject*> rows() {
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < list.count(); ++i) out.push_back(list.row(i));
    return out;
  }
  float offset() { return list.scrollRect->content->anchoredPosition().y; }
};

TEST_F(RowList, NewDataRebindsTheSameRows) {
  show({"a", "b", "c"});
  const auto before = rows();
  show({"x", "y", "z"});
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(made, 3);
  EXPECT_THAT(shownTopDown(), ElementsAreArray({"x", "y", "z"}));
  data[1] = "changed";
  list.refresh();
  EXPECT_EQ(t.textOf(*before[1]), "changed");
  EXPECT_EQ(made, 3);
}

TEST_F(RowList, GrowShrinkGrowReusesRowsInIndexOrder) {
  show({"0", "1", "2", "3", "4"});
  std::vector<Handle<GameObject>> first;
  for (GameObject* r : rows()) first.emplace_back(r);
  show({"a", "b"});
  EXPECT_EQ(list.pooledRows(), 5u);
  EXPECT_EQ(list.scrollRect->contentHeight(), 200);  // hidden rows take no room
  EXPECT_EQ(list.row(2), nullptr);
  t.frames(1);
  for (std::size_t i = 2; i < 5; ++i) {
    ASSERT_FALSE(first[i].missing());  // hidden, not destroyed
    EXPECT_FALSE(first[i]->activeSelf());
  }
  show({"p", "q", "r", "s"});
  EXPECT_EQ(made, 5);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(list.row(i), first[i].get());
  EXPECT_FALSE(first[4]->activeSelf());
  // Past the rows ever made: new ones go right after the last, before nothing else moves.
  GameObject& footer = content().addChild("Footer");
  RectTransform::of(footer).sizeDelta = {0, 50};
  footer.addComponent<Text>().setText("footer");
  show({"1", "2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(made, 7);
  EXPECT_EQ(list.row(6)->siblingIndex(), 6u);
  EXPECT_EQ(content().child(7).name(), "Footer");
  EXPECT_THAT(shownInSiblingOrder(), ElementsAreArray({"1", "2", "3", "4", "5", "6", "7", "footer"}));
  EXPECT_THAT(shownTopDown(), ElementsAreArray({"1", "2", "3", "4", "5", "6", "7", "footer"}));
  // A row destroyed by someone else is made again.
  t->destroyImmediate(*list.row(3));
  show({"1", "2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(made, 8);
  EXPECT_THAT(shownTopDown(), ElementsAreArray({"1", "2", "3", "4", "5", "6", "7", "footer"}));
}

TEST_F(RowList, AChatAtItsEndStaysThere) {
  list.keepAtBottom = true;
  show({"1", "2", "3"});  // fits: 300 in 500
  std::vector<std::string> lines{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  show(lines);
  EXPECT_EQ(offset(), 500);  // at the end of 1000
  lines.push_back("11");
  show(lines);
  EXPECT_EQ(offset(), 600);
  EXPECT_TRUE(list.atEnd());
  // Scrolled up to read: a new message leaves the view where it is.
  list.scrollRect->setVerticalNormalizedPosition(1);
  lines.push_back("12");
  show(lines);
  EXPECT_EQ(offset(), 0);
  EXPECT_FALSE(list.atEnd());
  list.scrollToEnd();
  EXPECT_EQ(offset(), 700);
  // Without keepAtBottom the list stays put.
  list.keepAtBottom = false;
  lines.push_back("13");
  show(lines);
  EXPECT_EQ(offset(), 700);
}

TEST_F(RowList, AFailingBinderOrFactoryIsLoggedAndTheRestGoesOn) {
  list.binder = [this](GameObject& row, std::size_t i) {
    if (i == 1) throw std::runtime_error("bad message");
    row.getComponent<Text>()->setText(data.at(i));
  };
  show({"a", "b", "c"});
  ASSERT_EQ(t.errors().size(), 1u);
  EXPECT_THAT(t.errors()[0], ::testing::HasSubstr("bad message"));
  EXPECT_EQ(t.textOf(*list.row(0)), "a");
  EXPECT_EQ(t.textOf(*list.row(2)), "c");
  EXPECT_TRUE(list.row(1)->activeSelf());

  auto factory = list.rowFactory;
  list.rowFactory = [&, factory](GameObject& content) -> GameObject& {
    if (made == 4) throw std::runtime_error("no row");
    return factory(content);
  };
  show({"a", "x", "c", "d", "e", "f"});
  EXPECT_EQ(t.errors().size(), 3u);  // the binder again, the factory once
  EXPECT_TRUE(t.logged("no row"));
  EXPECT_EQ(list.pooledRows(), 4u);
  EXPECT_EQ(list.row(4), nullptr);
  EXPECT_THAT(shownTopDown(), ElementsAreArray({"a", "", "c", "d"}));  // row 1 was never bound
}

}  // namespace
