#include "core/widgets/ErrorMessage.h"

#include "core/state/AppSettings.h"
#include "core/text/Texts.h"
#include "core/widgets/WidgetLayout.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/task.h"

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
  using namespace widget_layout;
  engine::GameObject& root = parent.addChild("ErrorMessage");
  engine::RectTransform::of(root).place({0.5f, 1}, {0, -40}, {1300, 200});
  image(root, panelColor);
  auto& toast = root.addComponent<ErrorMessage>();
  toast._text = text(root, "Text", {0.5f, 1}, {0, -10}, {1240, 110}, 38, engine::HAlign::Center);
  engine::Button& update = button(root, "Update", "↻", {0.5f, 0}, {0, 45}, {220, 70}, okColor);
  toast._btn = update;
  engine::Handle<ErrorMessage> self(toast);
  update.onClick.addListener([self] { self->openRefToUpdate(); });
  root.setActive(false);
  return toast;
}
