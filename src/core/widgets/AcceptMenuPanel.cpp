#include "core/widgets/AcceptMenuPanel.h"

#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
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
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("AcceptMenuPanel");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::backdrop);
  engine::GameObject& box = ui::panel(root, "Box", {.size = {900, 420}}, theme::panel);
  auto& panel = root.addComponent<AcceptMenuPanel>();
  panel._text =
      ui::text(box, "Text", {.anchor = {0.5f, 1}, .position = {0, -30}, .size = {820, 230}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::title, .color = theme::text});
  const engine::Vec2 buttonSize{300, theme::buttonHeight};
  const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
  ui::button(box, "OK", "OK", {.anchor = {0.5f, 0}, .position = {-200, 80}, .size = buttonSize, .pivot = {0.5f, 0}},
             {.color = theme::confirm, .label = label})
      .onClick.connect(panel, &AcceptMenuPanel::onClickOK);
  ui::button(box, "NO", "NO", {.anchor = {0.5f, 0}, .position = {200, 80}, .size = buttonSize, .pivot = {0.5f, 0}},
             {.color = theme::cancel, .label = label})
      .onClick.connect(panel, &AcceptMenuPanel::onClickNO);
  root.setActive(false);
  return panel;
}
