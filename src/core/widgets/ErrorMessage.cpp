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
  startTask([this]() -> engine::Task {
    co_await engine::waitSeconds(shownSeconds);
    gameObject().setActive(false);
  });
  if (engine::Button* button = _btn.get()) {
    const std::string update = Texts::get("Menu_Code", "update");
    button->interactable = !text.empty() && !update.empty() && text.find(update) != std::string::npos;
  }
}

void ErrorMessage::openRefToUpdate() { engine::Device::of(engine()).openUrl(AppSettings::get().text("storePage")); }

ErrorMessage& ErrorMessage::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("ErrorMessage");
  engine::RectTransform::of(root).place(
      {.anchor = {0.5f, 1}, .position = {0, -40}, .size = {1300, 200}, .pivot = {0.5f, 1}});
  ui::image(root, theme::panel);
  auto& toast = root.addComponent<ErrorMessage>();
  toast._text =
      ui::text(root, "Text", {.anchor = {0.5f, 1}, .position = {0, -10}, .size = {1240, 110}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::body, .color = theme::text});
  engine::Button& update =
      ui::button(root, "Update", "↻", {.anchor = {0.5f, 0}, .position = {0, 45}, .size = {220, 70}, .pivot = {0.5f, 0}},
                 {.color = theme::confirm, .label = {.fontSize = theme::font::button, .color = theme::text}});
  toast._btn = update;
  update.onClick.connect(toast, &ErrorMessage::openRefToUpdate);
  root.setActive(false);
  return toast;
}
