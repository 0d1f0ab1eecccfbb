// Renders a demo scene offscreen and writes it to <build>/screenshots/demo.png for a person to look
// at: a lit room (a wall, doors, lamps with point lights, one a downward cone, under a dark global
// light; turned and tinted stars on sorting layers; a star seen only through a masked window; door
// labels on a world-space canvas) and, over it, a screen-space panel with every widget and an effect.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/particle_burst.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "render_fixture.h"

namespace engine {
namespace {

constexpr Color panelText{0.93f, 0.93f, 1, 1};

// 2000×1080 with 100 pixels per world unit; the screen-space canvas is at its reference
// resolution, so canvas units are pixels (y up).
class Demo : public OffscreenWorld {
 protected:
  // The base class would set 1080 / 20 = 54. Half a height of 5.4 shows 10.8 units over 1080
  // pixels, 100 per unit and 20 units across.
  Demo() : OffscreenWorld({2000, 1080}) { camera->orthographicSize = 5.4f; }

  // The picture's path also serves as the object's name.
  SpriteRenderer& put(const char* picture, Vec3 at, Vec2 size, const char* layer, Color tint = Color::white()) {
    auto& s = sprite(picture, at, size, tint, picture);
    s.setSortingLayerName(layer);
    return s;
  }

  // A side given as 0 is left to the parent's layout, where expandCross fills it.
  static GameObject& child(GameObject& parent, const char* name, Vec2 size) {
    GameObject& o = parent.addChild(name);
    RectTransform::of(o).sizeDelta = size;
    return o;
  }
  static Image& image(GameObject& o, const char* picture, Color tint = Color::white()) {
    auto& i = o.addComponent<Image>();
    // Plain fills such as the chat rows name no picture and are only tinted.
    if (*picture) i.setSprite(picture);
    i.color = tint;
    return i;
  }
  static Text& label(GameObject& o, std::string text, float size, HAlign h = HAlign::Left, Color c = panelText) {
    // This t hides the fixture's engine pointer of the same name.
    auto& t = o.addComponent<Text>();
    t.setText(std::move(text));
    t.fontSize = size;
    t.hAlign = h;
    t.vAlign = VAlign::Middle;
    t.color = c;
    return t;
  }
  // A text child filling its parent, inset by margin.
  static Text& caption(GameObject& parent, std::string text, float size, HAlign h, float margin = 0) {
    GameObject& o = parent.addChild("Label");
    RectTransform::of(o).stretch(margin, margin);
    return label(o, std::move(text), size, h, Color::white());
  }

  void buildWorld() {
    // Listed from back to front, and set before put() assigns sprites to these layers by name.
    render().sortingLayers().set({"Back", "Default", "Front"});
    put("Test/wall", {0, 0.6f}, {20, 9.6f}, "Back");
    put("Test/white", {0, -4.8f}, {20, 1.2f}, "Back", {0.35f, 0.22f, 0.12f, 1});
    // Shared by the doors, lamps and lights, and by the signs further down, where -7.5 units
    // become -750 on the canvas. Moving a door here moves all four.
    const float xs[] = {-7.5f, -4, -0.5f};
    const Color lampColours[] = {{1, 0.75f, 0.4f, 1}, {0.6f, 0.8f, 1, 1}, {1, 0.5f, 0.5f, 1}};
    for (int i = 0; i < 3; ++i) {
      put("Test/door", {xs[i], -2.4f}, {2, 3.6f}, "Default");
      put("Test/lamp", {xs[i], 4.2f}, {1.2f, 1.6f}, "Front");
      auto& lamp = t->create("Light").addComponent<PointLight2D>();
      lamp.transform().setPosition({xs[i], 3.6f});
      lamp.color = lampColours[i];
      lamp.innerRadius = 1;
      lamp.outerRadius = 4.5f;
      lamp.intensity = 1.2f;
      // The middle lamp becomes a cone. Unturned it would shine upwards, so it is turned by 180
      // degrees, and its radius of 8 takes it from y 3.6 down to -4.4, just past the top of the
      // floor at -4.2.
      if (i == 1) {
        lamp.innerAngle = 40;
        lamp.outerAngle = 80;
        lamp.outerRadius = 8;
        lamp.transform().setLocalEulerAngles({0, 0, 180});
      }
    }
    auto& global = t->create("Global").addComponent<GlobalLight2D>();
    global.color = {0.15f, 0.15f, 0.3f, 1};

    put("Test/star", {-5.75f, 0.4f}, {1, 1}, "Front").transform().setLocalEulerAngles({0, 0, 20});
    put("Test/star", {-2.25f, -3.6f}, {1.4f, 1.4f}, "Front", {0.5f, 1, 0.5f, 0.8f})
        .transform()
        .setLocalEulerAngles({0, 0, -35});
    // A window: only the part of the big star inside its mask shows.
    put("Test/white", {-2.25f, 1.8f}, {1.8f, 1.4f}, "Default", {0.35f, 0.3f, 0.25f, 1});
    // The frame and this darker pane share a layer, so the pane has to be made second to lie on
    // top.
    put("Test/white", {-2.25f, 1.8f}, {1.6f, 1.2f}, "Default", {0.1f, 0.1f, 0.25f, 1});
    auto& mask = t->create("Window").addComponent<SpriteMask>();
    mask.transform().setPosition({-2.25f, 1.8f});
    // As large as the pane, so the star ends where the frame begins.
    mask.size = {1.6f, 1.2f};
    // Spans y 0.2..2.6 while the mask spans 1.2..2.4, so both its top and bottom are cut.
    put("Test/star", {-2.25f, 1.4f}, {2.4f, 2.4f}, "Front").maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    GameObject& signs = t->create("Signs");
    signs.addComponent<Canvas>().setRenderMode(RenderMode::WorldSpace);
    const char* names[] = {"Дверь 1", "Door 2", "Дверь 3"};
    for (int i = 0; i < 3; ++i) {
      GameObject& sign = signs.addChild(names[i]);
      // A canvas unit is a hundredth of a world unit. -2.4 × 100 + 215 = -25 puts the sign's
      // centre at y -0.25, above the door's top at -2.4 + 1.8 = -0.6.
      RectTransform::of(sign).place(
          {.anchor = {0.5f, 0.5f}, .position = {xs[i] * 100, -2.4f * 100 + 215}, .size = {200, 40}});
      label(sign, names[i], 26, HAlign::Center, Color::white());
    }
  }

  // The demo panel on the right: a vertical layout of every widget.
  void buildPanel(GameObject& canvas) {
    GameObject& panel = canvas.addChild("Panel");
    RectTransform::of(panel).place(
        {.anchor = {1, 0.5f}, .position = {-24, 0}, .size = {820, 1032}, .pivot = {1, 0.5f}});
    image(panel, "Test/panel", {0.08f, 0.08f, 0.14f, 0.86f});
    auto& column = panel.addComponent<VerticalLayoutGroup>();
    column.padding = {28, 28, 24, 24};
    // The seven rows below add up to 96 + 84 + 76 + 56 + 64 + 400 + 76 = 852. Six gaps of 18 make
    // it 960, which with the padding still fits the panel's 1032, so a further row needs room made
    // for it.
    column.spacing = 18;
    column.expandCross = true;

    GameObject& title = child(panel, "Title", {0, 96});
    auto& titleRow = title.addComponent<HorizontalLayoutGroup>();
    titleRow.spacing = 28;
    titleRow.expandCross = true;
    buildAvatar(child(title, "Avatar", {96, 0}));
    label(child(title, "Text", {620, 0}), "<color=#FFD040>Anna</color> · night 3 in the little town", 34);
    label(child(panel, "Rich", {0, 84}),
          "<color=#FF6060>Mafia <color=#60C0FF>(nested blue)</color> wakes</color> while "
          "<color=green>2 < 3</color> players sleep; a <broken tag and </color> stay as written",
          25);

    GameObject& buttons = child(panel, "Buttons", {0, 76});
    auto& row = buttons.addComponent<HorizontalLayoutGroup>();
    // The row takes 210 + 20 + 210 + 20 + 300 = 760 units, nearly all of the 764 left between the
    // side paddings.
    row.spacing = 20;
    row.expandCross = true;
    for (const char* name : {"Vote", "Skip"}) {
      GameObject& b = child(buttons, name, {210, 0});
      // The first letter picks the tint: red for Vote, blue for any other name.
      image(b, "Test/button", *name == 'V' ? Color{0.9f, 0.35f, 0.3f, 1} : Color{0.35f, 0.55f, 0.9f, 1});
      b.addComponent<Button>();
      caption(b, name, 30, HAlign::Center);
    }
    GameObject& ready = child(buttons, "Ready", {300, 0});
    GameObject& box = ready.addChild("Box");
    RectTransform::of(box).place({.anchor = {0, 0.5f}, .position = {6, 0}, .size = {60, 60}, .pivot = {0, 0.5f}});
    image(box, "Test/checkbox");
    GameObject& mark = box.addChild("Checkmark");
    RectTransform::of(mark).stretch(4, 4, 4, 4);
    image(mark, "Test/check");
    GameObject& readyText = ready.addChild("Label");
    RectTransform::of(readyText).stretch(84);
    label(readyText, "Ready", 30);
    auto& toggle = ready.addComponent<Toggle>();
    toggle.checkmark = &mark;
    toggle.setIsOnWithoutNotify(true);

    GameObject& volume = child(panel, "Volume", {0, 56});
    auto& volumeRow = volume.addComponent<HorizontalLayoutGroup>();
    volumeRow.spacing = 24;
    volumeRow.expandCross = true;
    volumeRow.childVAlign = VAlign::Middle;
    label(child(volume, "Label", {150, 0}), "Volume", 28);
    GameObject& slider = child(volume, "Slider", {560, 0});
    GameObject& track = slider.addChild("Track");
    RectTransform::of(track).stretch(0, 0, 16, 16);
    image(track, "Test/bar", {0.3f, 0.3f, 0.4f, 1});
    GameObject& fill = track.addChild("Fill");
    RectTransform::of(fill).stretch();
    image(fill, "Test/bar", {0.35f, 0.65f, 1, 1});
    GameObject& handle = slider.addChild("Handle");
    auto& handleRt = RectTransform::of(handle);
    // Anchored to the full height of the slider, so a sizeDelta of 0 there means as tall as the
    // parent, while 56 is a fixed width.
    handleRt.anchorMin = {0, 0};
    handleRt.anchorMax = {0, 1};
    handleRt.sizeDelta = {56, 0};
    image(handle, "Test/knob");
    auto& s = slider.addComponent<Slider>();
    s.fillRect = &RectTransform::of(fill);
    s.handleRect = &handleRt;
    // The range comes before the value: 7 belongs to 0..10 and stands at 70% of the track.
    s.setRange(0, 10);
    s.setValueWithoutNotify(7);

    GameObject& nick = child(panel, "Nick", {0, 64});
    image(nick, "Test/field", {0.92f, 0.92f, 0.96f, 1});
    GameObject& typed = nick.addChild("Text");
    RectTransform::of(typed).stretch(20, 20);
    Text& typedText = label(typed, "", 30, HAlign::Left, {0.1f, 0.1f, 0.15f, 1});
    GameObject& hint = nick.addChild("Placeholder");
    RectTransform::of(hint).stretch(20, 20);
    label(hint, "Your nick…", 30, HAlign::Left, {0.5f, 0.5f, 0.55f, 1});
    auto& field = nick.addComponent<InputField>();
    field.textComponent = &typedText;
    field.placeholder = &hint;
    // Goes through the field rather than the Text, so textComponent and placeholder are connected
    // first. The angle brackets show how typed text that looks like a tag comes out.
    field.setTextWithoutNotify("Игрок 7 <Mafia>");

    GameObject& chat = child(panel, "Chat", {0, 400});
    image(chat, "", {0.16f, 0.16f, 0.24f, 1});
    auto& list = ScrollRect::create(chat);
    const char* nicks[] = {"Anna", "Борис", "Carl", "Dina", "Egor", "Fay", "Gleb", "Hana", "Ivan", "Jo"};
    // Ten rows of 64 make at least 640 units in a box of 400, so the list has something to scroll.
    for (int i = 0; i < 10; ++i)
      list.addRow([&, i](GameObject& content) -> GameObject& {
        // i is captured by copy, so each row is built with its own number.
        GameObject& r = content.addChild("Row" + std::to_string(i));
        RectTransform::of(r).sizeDelta = {0, 64};
        image(r, "", i % 2 ? Color{1, 1, 1, 0.06f} : Color{1, 1, 1, 0.14f});
        caption(r, "<color=#FFBE00>" + std::string(nicks[i]) + ":</color> message number " + std::to_string(i + 1), 27,
                HAlign::Left, 18);
        return r;
      });

    GameObject& locked = child(panel, "Locked", {0, 76});
    auto& group = locked.addComponent<CanvasGroup>();
    // Set on the group only. The Buy button below is an ordinary one and is blocked through its
    // parent, which the test checks.
    group.interactable = false;
    group.alpha = 0.45f;
    auto& lockedRow = locked.addComponent<HorizontalLayoutGroup>();
    lockedRow.spacing = 20;
    lockedRow.expandCross = true;
    GameObject& buy = child(locked, "Buy", {210, 0});
    image(buy, "Test/button", {0.3f, 0.75f, 0.4f, 1});
    buy.addComponent<Button>();
    caption(buy, "Buy", 30, HAlign::Center);
    label(child(locked, "Why", {500, 0}), "Locked until level 5", 28);
  }

  // An avatar with a burst of stars around it that plays when shown.
  static void buildAvatar(GameObject& avatar) {
    image(avatar, "Test/smile");
    GameObject& burst = avatar.addChild("Burst");
    RectTransform::of(burst).stretch();
    burst.addComponent<ParticleBurst>();
    const Vec2 sparks[] = {{-46, 36}, {50, 40}, {52, -34}, {-44, -42}, {4, 56}};
    for (int i = 0; i < 5; ++i) {
      GameObject& spark = burst.addChild("Spark");
      RectTransform::of(spark).place({.anchor = {0.5f, 0.5f}, .position = sparks[i], .size = {26, 26}});
      // Turns the five stars by 0, 25, 50, 75 and 100 degrees so they do not look alike.
      spark.transform().setLocalEulerAngles({0, 0, 25.0f * i});
      image(spark, "Test/star", {1, 1, 1, 0.9f});
    }
  }
};

// Besides writing the picture, checks a few pixels. All of them have x up to 775, clear of the
// panel, which starts at 2000 - 24 - 820 = 1156.
TEST_F(Demo, EveryWidgetOverALitWorld) {
  buildWorld();
  GameObject& canvas = t->create("Canvas");
  canvas.addComponent<Canvas>();
  buildPanel(canvas);
  // Lays out the panel and its rows first, so that the scroll position set next applies to a list
  // of known height; the second frame draws the result.
  t->frames(1);
  auto& chat = *canvas.findChild("Panel/Chat")->getComponent<ScrollRect>();
  chat.setVerticalNormalizedPosition(0.6f);  // rows cut by the list's mask at both edges
  t->frames(1);

  // The light map: under the downward cone brighter than above its lamp, near a lamp brighter than
  // the dark far corner.
  EXPECT_GT(at(600, 700).b, at(600, 60).b);
  EXPECT_GT(at(250, 300).r, at(15, 1060).r);
  // The sprite mask: the big star's orange shows inside the window, the window's dark blue between
  // its points, and the wall where the rest of the star would be.
  auto orange = [&](int x, int y) { return at(x, y).r - at(x, y).b; };
  // The centre of the star, world (-2.25, 1.4). Red minus blue is high for orange and low for the
  // bluish pane.
  EXPECT_GT(orange(775, 400), 0.4f);
  EXPECT_GT(at(720, 320).b, at(720, 320).r);
  // World y 0.9 is below the mask and the frame but still within the star's box, so a star drawn
  // without its mask could show here.
  EXPECT_LT(orange(775, 450), 0.25f);
  // The rich text and the interaction-blocking group.
  EXPECT_TRUE(t->findText("Mafia (nested blue) wakes while 2 < 3 players sleep; a <broken tag and </color>"));
  t->click("Canvas/Panel/Locked/Buy");
  // The click before this must not fail on a locked button, and the button reports the state of
  // its group.
  EXPECT_FALSE(canvas.findChild("Panel/Locked/Buy")->getComponent<Button>()->isInteractable());
  // Played once by being shown; the second frame must not start it again.
  EXPECT_EQ(canvas.findChild("Panel/Title/Avatar/Burst")->getComponent<ParticleBurst>()->playCount(), 1);
  // The message is only built when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(t->warnings().empty()) << t->warnings().front();

  // Placed beside the assets folder, not inside it.
  const auto file = t->engine().assets().root().parent_path() / "screenshots" / "demo.png";
  EXPECT_TRUE(renderer().savePng(file));
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace engine
