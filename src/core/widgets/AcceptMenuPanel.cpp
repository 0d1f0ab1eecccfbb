#include "core/widgets/AcceptMenuPanel.h"

#include "core/widgets/WidgetLayout.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text_case.h"

void AcceptMenuPanel::show(const std::string& text, std::function<void()> actionOk, std::function<void()> actionNo) {
  _text->setText(engine::toUpper(text));
  _actionOk = std::move(actionOk);
  _actionNo = std::move(actionNo);
  gameObject().setActive(true);
}

void AcceptMenuPanel::onClickOK() { answer(_actionOk); }

void AcceptMenuPanel::onClickNO() { answer(_actionNo); }

void AcceptMenuPanel::answer(const std::function<void()>& action) {
  const std::function<void()> run = action;  // the action may show the dialog again
  try {
    if (run) run();
  } catch (...) {
    gameObject().setActive(false);
    throw;
  }
  gameObject().setActive(false);
}

AcceptMenuPanel& AcceptMenuPanel::create(engine::GameObject& parent) {
  using namespace widget_layout;
  engine::GameObject& root = parent.addChild("AcceptMenuPanel");
  engine::RectTransform::of(root).stretch();
  image(root, {0, 0, 0, 0.6f});
  engine::GameObject& box = root.addChild("Box");
  engine::RectTransform::of(box).place({0.5f, 0.5f}, {0, 0}, {900, 420});
  image(box, panelColor);
  auto& panel = root.addComponent<AcceptMenuPanel>();
  panel._text = text(box, "Text", {0.5f, 1}, {0, -30}, {820, 230}, 44, engine::HAlign::Center);
  engine::Handle<AcceptMenuPanel> self(panel);
  button(box, "OK", "OK", {0.5f, 0}, {-200, 80}, {300, 100}, okColor).onClick.addListener([self] { self->onClickOK(); });
  button(box, "NO", "NO", {0.5f, 0}, {200, 80}, {300, 100}, noColor).onClick.addListener([self] { self->onClickNO(); });
  root.setActive(false);
  return panel;
}
