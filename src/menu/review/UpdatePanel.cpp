/*
 * Shows an update notice at most once, using a stored file named after the update as the marker.
 * show decides from that marker and the remaining training games whether to open; the button only
 * hides the notice. create needs a distinct updateName for each notice, because two with the same
 * name would share one marker.
 */
#include "menu/review/UpdatePanel.h"

#include "core/files/FileReader.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void UpdatePanel::show() {
  // Only the file's existence counts; its content is never read here.
  const bool seen = FileReader::isExist(updateName);
  // With no marker and 0 training games left the notice opens. With 2 games left it stays hidden,
  // yet the marker is written below, so it will not open after the training either.
  if (!seen && MyParametrs::howManyEducationGameShouldBe == 0) {
    // Written before the notice appears, so it counts as seen even if the game is closed while it
    // is open.
    FileReader::WriteString(updateName, "yes");
    gameObject().setActive(true);
  }
  // A player still in training never sees the notices of this time.
  if (MyParametrs::howManyEducationGameShouldBe != 0) FileReader::WriteString(updateName, "yes");
}

void UpdatePanel::onExitClick() { gameObject().setActive(false); }

UpdatePanel& UpdatePanel::create(engine::GameObject& parent, std::string updateName, const std::string& titleKey,
                                 const std::string& textKey) {
  namespace ui = engine::ui;
  engine::GameObject& root =
      ui::panel(parent, "UpdatePanel_" + updateName, {.anchor = {0.5f, 0.5f}, .size = {2000, 1080}}, theme::backdrop);
  root.setActive(false);
  auto& notice = root.addComponent<UpdatePanel>();
  // Moved only after the panel's name has been built from it above; the parameter must not be used
  // past this point.
  notice.updateName = std::move(updateName);
  engine::GameObject& box = ui::panel(root, "Box", {.size = {1300, 760}}, theme::modal);
  engine::Text& title = ui::text(
      box, "Title", {.anchor = {0.5f, 1}, .position = {0, -theme::padding}, .size = {1200, 90}, .pivot = {0.5f, 1}},
      {.fontSize = theme::font::heading, .color = theme::accent});
  title.bestFit = true;
  title.minFontSize = theme::font::title;
  title.setText(Texts::get("Menu_Code", titleKey));
  engine::Text& text = ui::text(box, "Text", {.anchor = {0.5f, 0.5f}, .position = {0, 10}, .size = {1180, 420}},
                                {.fontSize = theme::font::title, .color = theme::text});
  text.bestFit = true;
  text.minFontSize = theme::font::body;
  text.setText(Texts::get("Menu_Code", textKey));
  engine::Button& ok = ui::button(
      box, "Exit", Texts::get("Menu_Code", "updateOk"),
      {.anchor = {0.5f, 0}, .position = {0, theme::padding}, .size = {420, theme::buttonHeight}, .pivot = {0.5f, 0}},
      {.color = theme::confirm, .label = {.fontSize = theme::font::button, .color = theme::text}});
  ok.onClick.connect(notice, &UpdatePanel::onExitClick);
  return notice;
}
