/*
 * Builds a modal question box and runs the action stored for whichever button is pressed. create
 * lays out the widgets once and leaves them hidden; show then fills in the question and both
 * actions and makes the tree visible. Either click ends in answer, which runs its action and hides
 * the whole tree again.
 */
#include "core/widgets/AcceptMenuPanel.h"

#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/text_case.h"

// Calling this while a question is still open replaces its text and both actions; the earlier
// actions are dropped without being run.
void AcceptMenuPanel::show(const std::string& text, std::function<void()> actionOk, std::function<void()> actionNo) {
  _text->setText(engine::toUpper(text));
  _actionOk = std::move(actionOk);
  _actionNo = std::move(actionNo);
  gameObject().setActive(true);
}

void AcceptMenuPanel::onClickOK() { answer(_actionOk); }

void AcceptMenuPanel::onClickNO() { answer(_actionNo); }

void AcceptMenuPanel::answer(const std::function<void()>& action) {
  // The parameter refers to _actionOk or _actionNo, which show() overwrites. The copy keeps the
  // running callable and its captures alive until it returns.
  const std::function<void()> run = action;  // the action may show the dialog again
  try {
    if (run) run();
  } catch (...) {
    // Hidden here too, so that a failing action does not leave the backdrop covering the screen;
    // the exception still reaches the caller.
    gameObject().setActive(false);
    throw;
  }
  gameObject().setActive(false);
}

AcceptMenuPanel& AcceptMenuPanel::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  // The question takes the box above the buttons; a long one is drawn smaller, never under them.
  constexpr engine::Vec2 boxSize{1000, 520};
  constexpr float buttonsBottom = 50, textTop = 40;
  // 50 + 100 + 30 = 180 units are kept free at the bottom, which leaves the question 520 - 40 -
  // 180 = 300 units of height.
  constexpr float textBottom = buttonsBottom + theme::buttonHeight + theme::padding;
  engine::GameObject& root = parent.addChild("AcceptMenuPanel");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::backdrop);  // dims the screen beneath and takes its taps
  engine::GameObject& box = ui::panel(root, "Box", {.size = boxSize}, theme::modal);
  auto& panel = root.addComponent<AcceptMenuPanel>();
  panel._text = ui::text(box, "Text",
                         {.anchor = {0.5f, 1},
                          .position = {0, -textTop},
                          .size = {boxSize.x - 2 * theme::padding, boxSize.y - textTop - textBottom},
                          .pivot = {0.5f, 1}},
                         {.fontSize = theme::font::title, .color = theme::text});
  panel._text->bestFit = true;
  panel._text->minFontSize = theme::font::caption;
  panel._text->balanced = true;
  const engine::Vec2 buttonSize{320, theme::buttonHeight};
  const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
  const auto word = [](std::string_view key) { return Texts::get("Game_Code", key); };
  ui::button(box, "OK", word("Accept_OK"),
             {.anchor = {0.5f, 0}, .position = {-210, buttonsBottom}, .size = buttonSize, .pivot = {0.5f, 0}},
             {.color = theme::confirm, .label = label})
      .onClick.connect(panel, &AcceptMenuPanel::onClickOK);
  ui::button(box, "NO", word("Accept_NO"),
             {.anchor = {0.5f, 0}, .position = {210, buttonsBottom}, .size = buttonSize, .pivot = {0.5f, 0}},
             {.color = theme::cancel, .label = label})
      .onClick.connect(panel, &AcceptMenuPanel::onClickNO);
  root.setActive(false);
  return panel;
}
