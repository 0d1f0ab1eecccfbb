/*
 * Drives the widgets the way a player would, with clicks, drags, keys and typed text from the test
 * engine, and compares the events they fire. Listeners append to journals, so one comparison
 * checks both which events came and in which order. The fixtures go from buttons through groups,
 * masks, toggles, sliders and input fields to click targets in the world, which share the pointer
 * with the UI. Canvas positions count y upwards and screen points downwards; screen() converts
 * from the first to the second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/click_target.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::InputField;
using engine::KeyCode;
using engine::RectMask;
using engine::Slider;
using engine::Toggle;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Buttons : public UiFixture {};

TEST_F(Buttons, ClickFiresEveryListenerInOrder) {
  // The helper already connects a listener that notes the name, so "Ok" comes before the entry of
  // the listener added here.
  Button& ok = button(canvas, "Ok", {100, 100}, {200, 80});
  ok.onClick.connect([this] { clicks.push_back("second"); });
  t.click(ok.gameObject());
  t.click("Canvas/Ok");
  EXPECT_THAT(clicks, ElementsAre("Ok", "second", "Ok", "second"));
}

TEST_F(Buttons, AFailingListenerIsLoggedAndTheOthersRun) {
  Button& ok = button(canvas, "Ok", {100, 100}, {200, 80});
  // The exception stays with its listener: the one connected after it still runs, and the message
  // lands in the error list.
  ok.onClick.connect([]() -> void { throw std::runtime_error("boom"); });
  ok.onClick.connect([this] { clicks.push_back("after"); });
  t.click(ok.gameObject());
  EXPECT_THAT(clicks, ElementsAre("Ok", "after"));
  EXPECT_THAT(t.errors(), ElementsAre(::testing::HasSubstr("boom")));
}

TEST_F(Buttons, NoClickWhenNotInteractableHiddenOrReleasedElsewhere) {
  Button& ok = button(canvas, "Ok", {100, 100}, {200, 80});
  ok.interactable = false;
  t.click(ok.gameObject());
  ok.interactable = true;
  ok.setEnabled(false);
  t.click(ok.gameObject());
  ok.setEnabled(true);
  // A click needs press and release on the same widget; here the release is elsewhere.
  t.pointerDown(screen(150, 150));
  t.pointerUp(screen(900, 900));
  ok.gameObject().setActive(false);
  // A click by position finds no hidden button and does nothing, while the click by object below
  // throws.
  t.click(screen(150, 150));
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THROW(t.click(ok.gameObject()), std::logic_error);
}

TEST_F(Buttons, TopmostInDrawingOrderTakesTheClick) {
  button(canvas, "Under", {100, 100}, {200, 200});
  Button& over = button(canvas, "Over", {150, 150}, {200, 200});
  // Both buttons cover (200,200), and the later sibling is drawn over the earlier one; (120,120)
  // lies on Under alone. As first sibling, Over is drawn before Under and loses the shared point.
  t.click(screen(200, 200));
  t.click(screen(120, 120));
  over.gameObject().setAsFirstSibling();
  t.click(screen(200, 200));
  EXPECT_THAT(clicks, ElementsAre("Over", "Under", "Under"));
}

TEST_F(Buttons, TextOnAButtonPassesTheClickToIt) {
  Button& ok = button(canvas, "Ok", {100, 100}, {200, 80});
  GameObject& label = ok.gameObject().addChild("Label");
  engine::RectTransform::of(label).stretch();
  label.addComponent<engine::Text>().setText("OK");
  t.click(label);
  EXPECT_THAT(clicks, ElementsAre("Ok"));
}

TEST_F(Buttons, AGraphicThatIsNoRaycastTargetLetsClicksThrough) {
  button(canvas, "Ok", {100, 100}, {200, 80});
  // The later sibling covers the button, so as a raycast target it would take the hit.
  GameObject& glass = box(canvas, "Glass", {0, 0}, {1000, 1000});
  glass.getComponent<engine::Image>()->raycastTarget = false;
  t.click(screen(150, 150));
  EXPECT_THAT(clicks, ElementsAre("Ok"));
}

TEST_F(Buttons, CanvasSortingOrderDecidesBetweenCanvases) {
  GameObject& top = t.create("Top");
  top.addComponent<engine::Canvas>().sortingOrder = 5;
  button(top, "OnTop", {100, 100}, {200, 200});
  button(canvas, "Below", {100, 100}, {200, 200});
  t.click(screen(150, 150));
  top.getComponent<engine::Canvas>()->sortingOrder = -1;
  t.click(screen(150, 150));
  EXPECT_THAT(clicks, ElementsAre("OnTop", "Below"));
}

class Groups : public UiFixture {};

TEST_F(Groups, NotInteractableStopsWidgetsButStillTakesTheHit) {
  button(canvas, "Behind", {0, 0}, {1000, 1000});
  GameObject& panel = box(canvas, "Panel", {100, 100}, {400, 400});
  auto& group = panel.addComponent<CanvasGroup>();
  Button& inside = button(panel, "Inside", {10, 10}, {100, 100});
  // The group switches off the button inside it, yet the hit is still taken there, so Behind,
  // which covers the same point, hears nothing.
  group.interactable = false;
  t.click(inside.gameObject());
  EXPECT_THAT(clicks, IsEmpty());
  group.interactable = true;
  t.click(inside.gameObject());
  EXPECT_THAT(clicks, ElementsAre("Inside"));
}

TEST_F(Groups, NotBlockingLetsHitsThroughToWhatIsBelow) {
  button(canvas, "Behind", {0, 0}, {1000, 1000});
  GameObject& panel = box(canvas, "Panel", {100, 100}, {400, 400});
  auto& group = panel.addComponent<CanvasGroup>();
  button(panel, "Inside", {10, 10}, {100, 100});
  // The point lies in Inside, Panel and Behind; with the group out of the way of raycasts the
  // button behind gets it.
  group.blocksRaycasts = false;
  t.click(screen(150, 150));
  group.blocksRaycasts = true;
  t.click(screen(150, 150));
  EXPECT_THAT(clicks, ElementsAre("Behind", "Inside"));
}

TEST_F(Groups, MaskClipsHitsOfItsChildren) {
  GameObject& view = box(canvas, "View", {100, 100}, {200, 200});
  view.addComponent<RectMask>();
  button(view, "Row", {0, 150}, {200, 200});  // half of it sticks out above the view
  button(canvas, "Behind", {0, 0}, {2000, 1080});
  // The view was made before Behind, so it has to be raised to be hit first. The row spans y 250
  // to 450 and the view ends at 300: 280 is in both, while 350 is cut off by the mask and goes to
  // Behind.
  view.setAsLastSibling();
  t.click(screen(150, 280));  // inside the view and the row
  t.click(screen(150, 350));  // the row, outside the view
  EXPECT_THAT(clicks, ElementsAre("Row", "Behind"));
}

class Toggles : public UiFixture {};

TEST_F(Toggles, ClickFlipsAndNotifiesSettingWithoutNotifyDoesNot) {
  GameObject& o = box(canvas, "Switch", {0, 0}, {100, 100});
  GameObject& mark = o.addChild("Mark");
  auto& toggle = o.addComponent<Toggle>();
  toggle.checkmark = mark;
  std::vector<bool> changes;
  toggle.onValueChanged.connect([&](bool on) { changes.push_back(on); });
  t.frames(1);
  EXPECT_FALSE(mark.activeSelf());
  t.click(o);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark.activeSelf());
  t.click(o);
  // Turns it on without an event, so the journal has true and false from the two clicks and the
  // last false from setIsOn(false). The click on the toggle that is not interactable adds nothing.
  toggle.setIsOnWithoutNotify(true);
  EXPECT_TRUE(mark.activeSelf());
  toggle.setIsOn(true);  // no change, no event
  toggle.setIsOn(false);
  toggle.interactable = false;
  t.click(o);
  EXPECT_THAT(changes, ElementsAre(true, false, false));
  EXPECT_FALSE(toggle.isOn());
}

class Sliders : public UiFixture {
 protected:
  GameObject& o = box(canvas, "Volume", {100, 100}, {1000, 40});
  Slider& slider = o.addComponent<Slider>();
  std::vector<float> changes;
  void SetUp() override {
    // Set before the listener is connected, so the range can't leave an entry in changes.
    slider.setRange(0, 100);
    slider.onValueChanged.connect([this](float v) { changes.push_back(v); });
  }
};

TEST_F(Sliders, SetWithoutNotifyThenPlayerChanges) {
  GameObject& fill = box(o, "Fill", {0, 0}, {0, 0});
  slider.fillRect = engine::RectTransform::of(fill);
  slider.setValueWithoutNotify(40);
  EXPECT_EQ(slider.value(), 40);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.4f);
  EXPECT_THAT(changes, IsEmpty());
  // The slider starts at x 100 and is 1000 wide: 750 along it is 0.75 of the range 0..100, so 75.
  t.click(screen(100 + 750, 120));
  EXPECT_THAT(changes, ElementsAre(75));
  t.drag(screen(100 + 750, 120), screen(100 + 1200, 120), 2);  // past the end: held at the maximum
  EXPECT_EQ(slider.value(), 100);
  EXPECT_EQ(changes.back(), 100);
}

TEST_F(Sliders, RangeAndWholeNumbersKeepTheValueValid) {
  slider.setValue(250);
  EXPECT_EQ(slider.value(), 100);
  slider.setValue(-3);
  EXPECT_EQ(slider.value(), 0);
  slider.setWholeNumbers(true);
  slider.setValue(33.6f);
  EXPECT_EQ(slider.value(), 34);
  // After the swap 34 lies within 10..50, so it stays and no event follows.
  slider.setRange(50, 10);  // backwards: swapped
  EXPECT_EQ(slider.minValue(), 10);
  EXPECT_EQ(slider.value(), 34);
  // NaN compares false with everything, so a plain std::clamp would let it through; the slider
  // goes to its minimum, 10.
  slider.setValue(std::nanf(""));
  EXPECT_EQ(slider.value(), 10);
  EXPECT_THAT(changes, ElementsAre(100, 0, 34, 10));
}

class InputFields : public UiFixture {
 protected:
  GameObject& o = box(canvas, "Input", {100, 100}, {600, 80});
  GameObject& shown = o.addChild("Text");
  GameObject& hint = o.addChild("Placeholder");
  // Members are built in the order they are declared: makeField uses o, shown and hint, so it
  // stands after them. The journals are built later still, so its listeners must not fire while it
  // runs.
  InputField& field = makeField();
  std::vector<std::string> changes, ends;

  // The journals go before the engine: end the edit while they are still there.
  void TearDown() override { field.deactivate(); }

  InputField& makeField() {
    engine::RectTransform::of(shown).stretch();
    auto& text = shown.addComponent<engine::Text>();
    auto& f = o.addComponent<InputField>();
    f.textComponent = text;
    f.placeholder = hint;
    f.onValueChanged.connect([this](const std::string& s) { changes.push_back(s); });
    f.onEndEdit.connect([this](const std::string& s) { ends.push_back(s); });
    return f;
  }
};

TEST_F(InputFields, TypeBackspaceAndEnter) {
  EXPECT_THROW(t.type("x"), std::logic_error);
  t.click(o);
  EXPECT_TRUE(field.isFocused());
  EXPECT_TRUE(t.backend().textInputActive());
  t.type("Прив");
  t.type("et <b>");
  EXPECT_EQ(t.textOf(o), "Привet <b>");  // shown as typed, no tags taken out
  EXPECT_FALSE(hint.activeSelf());
  for (int i = 0; i < 6; ++i) t.pressKey(KeyCode::Backspace);
  EXPECT_EQ(field.text(), "Прив");
  t.pressKey(KeyCode::Backspace);
  EXPECT_EQ(field.text(), "При");  // a two-byte letter goes as one
  // The caret is counted in bytes: 6 after three two-byte letters.
  EXPECT_EQ(field.caretPosition(), field.text().size());
  t.pressKey(KeyCode::Enter);
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(t.backend().textInputActive());
  EXPECT_THAT(ends, ElementsAre("При"));
  EXPECT_EQ(changes.front(), "Прив");
  // Two calls of type and seven backspaces make one event each, however many letters a call
  // brought.
  EXPECT_EQ(changes.size(), 9u);
}

TEST_F(InputFields, SelectPutsTheCaretAtTheEndAndPressingElsewhereEndsTheEdit) {
  field.setText("[bob]-");
  field.select();
  t.type("hi");
  EXPECT_EQ(field.text(), "[bob]-hi");
  t.click(screen(1500, 900));
  EXPECT_FALSE(field.isFocused());
  EXPECT_THAT(ends, ElementsAre("[bob]-hi"));
  t.pressKey(KeyCode::Backspace);  // nothing selected: nothing changes
  EXPECT_EQ(field.text(), "[bob]-hi");
}

TEST_F(InputFields, LimitControlCharactersAndPlaceholder) {
  field.characterLimit = 5;
  field.select();
  // The newline and the tab don't count towards the limit, which is in characters: "abcdğ" is five
  // of them in six bytes.
  t.type("ab\ncd\tğüşx");
  EXPECT_EQ(field.text(), "abcdğ");
  field.setTextWithoutNotify("");
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_THAT(changes, ElementsAre("abcdğ"));
}

TEST_F(InputFields, HidingTheFieldEndsTheEditAndNotInteractableCannotBeSelected) {
  field.select();
  // Hiding the field reports the end of the edit with the empty text, though nothing was typed.
  o.setActive(false);
  EXPECT_THAT(ends, ElementsAre(""));
  EXPECT_FALSE(t.backend().textInputActive());
  o.setActive(true);
  field.interactable = false;
  t.click(o);
  EXPECT_FALSE(field.isFocused());
}

class WorldTargets : public UiFixture {
 protected:
  GameObject& cam = makeCamera();
  GameObject& makeCamera() {
    GameObject& c = t.create("Camera");
    c.setTag("MainCamera");
    c.transform().setLocalPosition({0, 0, -10});
    c.addComponent<engine::Camera>().orthographicSize = 5.4f;  // 100 pixels per unit on 2000×1080
    return c;
  }
  engine::ClickTarget& door(const std::string& name, engine::Vec3 at) {
    GameObject& d = t.create(name);
    d.transform().setLocalPosition(at);
    auto& target = d.addComponent<engine::ClickTarget>();
    target.onClick.connect([this, name] { clicks.push_back(name); });
    return target;
  }
};

TEST_F(WorldTargets, ClickedWhereTheCameraShowsThem) {
  // World (2,1) is 200 pixels right of and 100 above the centre (1000,540), so (1200,440). The
  // unit box reaches 50 pixels each way: x 1249 is inside, 1260 outside. Once the camera stands
  // over the door, the door is at the centre.
  auto& d = door("Door", {2, 1, 0});
  EXPECT_EQ(t.screenPointOf(d.gameObject()), (Vec2{1200, 440}));
  t.click(d.gameObject());
  t.click(Vec2{1249, 489});  // inside the unit box
  t.click(Vec2{1260, 440});  // outside
  cam.transform().setLocalPosition({2, 1, -10});
  t.click(Vec2{1000, 540});
  EXPECT_THAT(clicks, ElementsAre("Door", "Door", "Door"));
}

TEST_F(WorldTargets, UiOverATargetTakesTheClick) {
  auto& d = door("Door", {0, 0, 0});
  // Covers 900..1100 by 440..640 and with it the door's point at the screen centre. Moved to the
  // corner, it leaves the door free.
  button(canvas, "Panel", {900, 440}, {200, 200});
  t.click(d.gameObject());
  engine::RectTransform::of(*canvas.findChild("Panel")).setAnchoredPosition({0, 0});
  t.click(d.gameObject());
  EXPECT_THAT(clicks, ElementsAre("Panel", "Door"));
}

TEST_F(WorldTargets, PriorityThenNearestThenBoundsSetByTheGame) {
  // The camera stands at z -10, so z 1 is nearer than z 5 and Front wins until Back has the higher
  // priority.
  auto& back = door("Back", {0, 0, 5});
  auto& front = door("Front", {0, 0, 1});
  t.click(Vec2{1000, 540});
  back.priority = 1;
  t.click(Vec2{1000, 540});
  // The bounds replace the box around the object, which itself stays put. The centre now hits
  // nothing, as Back is off; (1350,190) is world (3.5,3.5) and reaches Front.
  front.setWorldBounds({{3, 3}, {4, 4}});
  back.setEnabled(false);
  t.click(Vec2{1000, 540});
  t.click(Vec2{1350, 190});
  EXPECT_THAT(clicks, ElementsAre("Front", "Back", "Front"));
}

// Targets on sprites take the click in drawing order, whatever their z or priority: the later layer,
// then the higher order, then the sprite made later; one without a sprite counts as on "Default" at
// order 0, under a sprite drawn there.
TEST_F(WorldTargets, TargetsOnSpritesFollowTheDrawingOrder) {
  engine::RenderSystem::of(t.engine()).sortingLayers().set({"Back", "Default", "Front"});
  struct Case {
    const char* layer;
    int order;
    float z;
    int priority;
  };
  struct Table {
    const char* name;
    std::vector<Case> targets;  // "" as the layer: no sprite
    const char* expected;
  };
  // Targets are named T0 and T1 by their place in the list, and z 0 is nearer to the camera than z
  // 5. In "made later" T1 wins from farther away; in "priority among equals" T0 wins though it was
  // made first, so priority counts once layer and order are equal. An unknown layer acts like no
  // sprite, and between two such targets the nearer one wins.
  const std::vector<Table> tables = {
      {"later layer", {{"Front", 0, 5, 0}, {"Back", 9, 0, 3}}, "T0"},
      {"higher order", {{"Default", 1, 5, 0}, {"Default", 2, 5, 0}}, "T1"},
      {"made later", {{"Default", 0, 0, 0}, {"Default", 0, 5, 0}}, "T1"},
      {"priority among equals", {{"Default", 0, 0, 2}, {"Default", 0, 5, 0}}, "T0"},
      {"no sprite under one on Default", {{"Default", 0, 5, 0}, {"", 0, 0, 0}}, "T0"},
      {"no sprite over one on Back", {{"Back", 0, 0, 0}, {"", 0, 5, 0}}, "T1"},
      {"unknown layer counts as none", {{"Nowhere", 0, 5, 0}, {"", 0, 0, 0}}, "T1"},
  };
  for (const Table& table : tables) {
    SCOPED_TRACE(table.name);
    std::vector<GameObject*> made;
    for (std::size_t i = 0; i < table.targets.size(); ++i) {
      const Case& c = table.targets[i];
      engine::ClickTarget& target = door("T" + std::to_string(i), {0, 0, c.z});
      target.priority = c.priority;
      // An empty layer name starts with its terminating zero, so the target gets no sprite.
      if (*c.layer) {
        auto& sprite = target.gameObject().addComponent<engine::SpriteRenderer>();
        sprite.setSprite("Test/white");
        sprite.setSortingLayerName(c.layer);
        sprite.sortingOrder = c.order;
      }
      made.push_back(&target.gameObject());
    }
    clicks.clear();
    t.click(Vec2{1000, 540});
    EXPECT_THAT(clicks, ElementsAre(table.expected));
    // Removed at once, as the targets of the next table sit at the same point and would compete
    // with these.
    for (GameObject* o : made) t.engine().destroyImmediate(*o);
  }
}

}  // namespace
