/*
 * Decides whether a tutorial hint is due, then either shows it on a card or passes control
 * straight on. init stores the text, controller and callback and asks checkIsHelpNeed, which reads
 * the record of shown hints and consults checkConditionOfHelp about the state of the match. For a
 * shown hint the callback waits until a tap reaches onClick; otherwise it runs inside init, so a
 * caller can put its next step there in both cases.
 */
#include "match/flow/PanelEducation.h"

#include "core/files/FileReader.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/flow/GameController.h"
#include "match/model/Citizen.h"
#include "match/panels/IPanelNightAction.h"
#include "roles/IRole.h"

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per
// character: "Да" has four bytes and yields 2.
std::size_t codePoints(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool livingRole(const GameController& game, const char* serverName) {
  if (!game.allCitizens) return false;
  for (const auto& citizen : game.allCitizens->citizens())
    if (citizen->_isAlive && citizen->_role->serverName() == serverName) return true;
  return false;
}

}  // namespace

void PanelEducation::init(const std::string& text, int number, GameController* gameController,
                          std::function<void()> callback) {
  _text = text;
  _gameController = gameController;
  _callback = std::move(callback);
  // _text and _gameController must be set before this check: the match conditions read the
  // controller, and hints 21 and 22 measure the text.
  if (checkIsHelpNeed(number)) {
    gameObject().setActive(false);
    if (_textOfHelp) _textOfHelp->setText(_text);
    gameObject().setActive(true);
  } else if (_callback) {
    // Runs a copy, because the callback may call init for a next hint, which replaces _callback
    // while the function is still executing.
    const auto run = _callback;
    run();
  }
}

void PanelEducation::onClick() {
  // Hides before running the callback: if that shows another hint through init, hiding afterwards
  // would close it again.
  gameObject().setActive(false);
  const auto run = _callback;
  if (run) run();
}

bool PanelEducation::checkIsHelpNeed(int number) {
  std::string text;
  if (FileReader::isExist(fileName)) text = FileReader::ReadString(fileName);
  const std::string decimal = std::to_string(number);
  const bool isNew = text.empty() || text.find(decimal) == std::string::npos;
  if (!isNew) return false;
  if (MyParametrs::mmr > 5 && number != 24 && number != 25 && number != 26) return false;
  // Comes before the write, so a hint that does not fit the match now stays unrecorded and can
  // still be due at a later call.
  if (!checkConditionOfHelp(number)) return false;
  FileReader::WriteString(fileName, text + decimal);
  return true;
}

bool PanelEducation::checkConditionOfHelp(int numberHelp) const {
  switch (numberHelp) {
    // This hint and 24 to 26 are settled before the null check below because they need neither a
    // controller nor myPlayer; the others are refused without them.
    case 0: return MyParametrs::nick.find('#') == std::string::npos;
    case 24:
    case 25:
    case 26: return true;
    default: break;
  }
  if (!_gameController || !MyParametrs::myPlayer) return false;
  const GameController& game = *_gameController;
  const bool mafia = MyParametrs::myPlayer->_isMafia;
  const bool peaceful = !mafia;
  const bool firstNight = game.numberNights == 1;
  const std::size_t citizens = game.allCitizens ? game.allCitizens->size() : 0;
  const int allowance = game._panelNightAction ? game._panelNightAction->numberOfActAllow : 0;
  // Counts roles in the room's roster, 0 when there is none. With mafiaOnly set the name is not
  // looked at, as for hint 16.
  auto inPlay = [&](const char* serverName, bool mafiaOnly) {
    int n = 0;
    if (game.roomStuff)
      for (const auto& role : game.roomStuff->roles())
        if (mafiaOnly ? role->isMafia() : role->serverName() == serverName) ++n;
    return n;
  };
  switch (numberHelp) {
    case 1:
    case 2:
    case 3:
    case 4: return firstNight && peaceful;
    case 5:
    case 17:
    case 19: return peaceful;
    case 6:
    case 8: return game.numberDays == 2 && peaceful;
    case 9: return MyParametrs::mmr == 0 && peaceful;
    case 10: return firstNight && mafia;
    case 11: return mafia;
    case 12:
    case 13:
    case 20: return peaceful && citizens == 15;
    case 14: return mafia && allowance == 0 && livingRole(game, "lawyer");
    case 15: return mafia && allowance >= 1 && livingRole(game, "lawyer");
    case 16: return peaceful && inPlay("", true) == 2;
    case 18: return peaceful && citizens == 8 && inPlay("vor", false) > 0;
    case 21:
    // Measured in code points, so 25 Cyrillic letters, though 50 bytes long, do not qualify, while
    // 26 do.
    case 22: return peaceful && codePoints(_text) > 25;
    case 23: return peaceful && MyParametrs::howManyEducationGameShouldBe == 2;
    default: return false;
  }
}

PanelEducation& PanelEducation::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("PanelEducation");
  engine::RectTransform::of(root).stretch();
  auto& tap = root.addComponent<engine::Button>();
  ui::image(root, theme::backdrop);
  auto& panel = root.addComponent<PanelEducation>();
  tap.onClick.connect(panel, &PanelEducation::onClick);
  engine::GameObject& card = ui::panel(
      root, "Card", {.anchor = {0.5f, 0}, .position = {0, 90}, .size = {1500, 330}, .pivot = {0.5f, 0}}, theme::modal);
  ui::panel(card, "Accent", {.anchor = {0, 0.5f}, .size = {14, 330}, .pivot = {0, 0.5f}}, theme::accent);
  panel._textOfHelp =
      ui::text(card, "Text", {.anchor = {0.5f, 1}, .position = {10, -30}, .size = {1380, 220}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::body, .color = theme::text});
  panel._textOfHelp->bestFit = true;
  auto& more =
      ui::text(card, "TapToGoOn", {.anchor = {1, 0}, .position = {-40, 20}, .size = {700, 50}, .pivot = {1, 0}},
               {.fontSize = theme::font::caption, .color = theme::mutedText, .align = engine::HAlign::Right});
  more.setText("\u25B6");
  root.setActive(false);
  return panel;
}
