/*
 * Places UI objects from a single Place value and builds a panel, a text and a button with it,
 * then compares the rectangles, looks and clicks with hand-worked numbers. Rectangles are in
 * canvas units with y going up, and are read after a layout pass or a frame has run. Clicks go
 * through the test engine and land in the fixture's `clicks` list.
 */
#include "engine/ui/build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui_fixture.h"

using engine::CanvasRect;
using engine::GameObject;
using engine::RectTransform;
using engine::UiSystem;
using ::testing::ElementsAre;
namespace ui = engine::ui;

namespace {

class UiBuild : public UiFixture {};

TEST_F(UiBuild, PlaceSetsAnchorPositionSizeAndPivot) {
  struct Case {
    const char* name;
    ui::Place place;
    CanvasRect expected;  // inside a parent at (100, 100) of 400×200
  };
  const Case cases[] = {
      {"Defaults: centred", {.size = {50, 20}}, {275, 190, 50, 20}},
      {"Top edge, pivot on it",
       {.anchor = {0.5f, 1}, .position = {0, -10}, .size = {50, 20}, .pivot = {0.5f, 1}},
       {275, 270, 50, 20}},
      {"Top edge, centred pivot", {.anchor = {0.5f, 1}, .position = {0, -10}, .size = {50, 20}}, {275, 280, 50, 20}},
      {"Bottom-left corner",
       {.anchor = {0, 0}, .position = {10, 5}, .size = {50, 20}, .pivot = {0, 0}},
       {110, 105, 50, 20}},
  };
  GameObject& parent = box(canvas, "Parent", {100, 100}, {400, 200});
  // One child is placed again for each case, so fields left out must return to their defaults: the
  // third case follows one with pivot y 1, yet its centre is at 300 − 10 and its bottom at 280.
  auto& rt = RectTransform::of(parent.addChild("Child"));
  for (const auto& c : cases) {
    rt.place(c.place);
    UiSystem::of(t.engine()).layout();
    EXPECT_EQ(rt.rect(), c.expected) << c.name;
  }
}

TEST_F(UiBuild, BuildersMakePlacedChildrenWithTheirLook) {
  GameObject& box =
      ui::panel(canvas, "Box", {.anchor = {0, 0}, .size = {600, 400}, .pivot = {0, 0}}, {0.1f, 0.2f, 0.3f, 1});
  // The anchor is the middle of the box's top edge, (300, 400). With the pivot there too, the
  // title starts at x 300 − 250 = 50 and y 400 − 80 = 320.
  engine::Text& title = ui::text(box, "Title", {.anchor = {0.5f, 1}, .size = {500, 80}, .pivot = {0.5f, 1}},
                                 {.fontSize = 52, .color = {1, 0, 0, 1}, .align = engine::HAlign::Left});
  title.setText("Hello");
  engine::Button& ok =
      ui::button(box, "OK", "OK", {.anchor = {0.5f, 0}, .position = {0, 20}, .size = {300, 100}, .pivot = {0.5f, 0}},
                 {.color = {0, 1, 0, 1}, .label = {.fontSize = 40}});
  ok.onClick.connect([this] { clicks.push_back("OK"); });
  t.frames(1);
  EXPECT_EQ(box.getComponent<engine::Image>()->color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(RectTransform::of(title.gameObject()).rect(), (CanvasRect{50, 320, 500, 80}));
  EXPECT_EQ(title.fontSize, 52);
  EXPECT_EQ(title.color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(title.hAlign, engine::HAlign::Left);
  EXPECT_EQ(t.textOf("Canvas/Box/OK"), "OK");
  // The caption fills the button and lets the click through to it.
  EXPECT_EQ(RectTransform::of(*t.tryFind("Canvas/Box/OK/Label")).rect(), (CanvasRect{150, 20, 300, 100}));
  t.click(*t.tryFind("Canvas/Box/OK/Label"));
  t.click(*t.tryFind("Canvas/Box/Title"));  // takes no hits: the box under it does not click
  EXPECT_THAT(clicks, ElementsAre("OK"));
}

}  // namespace
