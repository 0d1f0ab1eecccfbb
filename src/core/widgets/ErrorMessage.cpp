/*
 * Shows a passing message at the top of the screen and offers a button to the store page when the
 * message asks for an update. show sets the text, starts the hiding timer and then picks the
 * button's visibility and the box height to match; create builds the tree those steps rely on.
 */
#include "core/widgets/ErrorMessage.h"

#include "core/state/AppSettings.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/task.h"
#include "engine/ui/build.h"

void ErrorMessage::show(const std::string& text) {
  _text->setText(text);
  gameObject().setActive(true);
  // With a show at 0 s and another at 3 s, the first timer hides the toast at 5 s, so the second
  // text is seen for 2 s.
  startTask([this]() -> engine::Task {
    co_await engine::waitSeconds(shownSeconds);
    gameObject().setActive(false);
  });
  bool asksForUpdate = false;
  if (engine::Button* button = _btn.get()) {
    const std::string update = Texts::get("Menu_Code", "update");
    // An empty caption has to be ruled out, because find("") succeeds at position 0 and would
    // match every text.
    asksForUpdate = !text.empty() && !update.empty() && text.find(update) != std::string::npos;
    button->interactable = asksForUpdate;
    // A button that would do nothing is not shown at all, and the text keeps the whole toast.
    button->gameObject().setActive(asksForUpdate);
  }
  engine::RectTransform& box = engine::RectTransform::of(gameObject());
  // Set on every show, since the previous one may have left the other height. In 245 units the
  // text ends 135 from the top and the button starts 155 from it, 20 apart.
  box.sizeDelta.y = asksForUpdate ? heightWithButton : height;
}

void ErrorMessage::openRefToUpdate() { engine::Device::of(engine()).openUrl(AppSettings::get().text("storePage")); }

ErrorMessage& ErrorMessage::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("ErrorMessage");
  engine::RectTransform::of(root).place(
      {.anchor = {0.5f, 1}, .position = {0, -40}, .size = {width, height}, .pivot = {0.5f, 1}});
  ui::image(root, theme::panel);
  auto& toast = root.addComponent<ErrorMessage>();
  // The text's box keeps its place at the top; the button, when shown, sits below it.
  engine::Text& text =
      ui::text(root, "Text", {.anchor = {0.5f, 1}, .position = {0, -15}, .size = {width - 60, 120}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::body, .color = theme::text});
  text.bestFit = true;
  text.minFontSize = theme::font::caption;
  toast._text = text;
  engine::Button& update =
      ui::button(root, "Update", "\u21BB " + Texts::get("Menu_Code", "update"),
                 {.anchor = {0.5f, 0}, .position = {0, 20}, .size = {320, 70}, .pivot = {0.5f, 0}},
                 {.color = theme::confirm, .label = {.fontSize = theme::font::button, .color = theme::text}});
  toast._btn = update;
  update.onClick.connect(toast, &ErrorMessage::openRefToUpdate);
  update.gameObject().setActive(false);
  root.setActive(false);
  return toast;
}
