/*
 * Builds the scrolling match log and adds rows to it from per-kind templates. Both newLog forms
 * end in the JSON one, which instantiates the template at index logType under the scroll content,
 * fills the row and records its handle. An opponent's panel, when built, is a second instance
 * linked through _logsOfEnemy; addAllEnemyLogs fills it and marks it ready. From then on show and
 * close switch both panels together.
 */
#include "match/logs/PanelLogsOfAction.h"
#include "match/model/IGameController.h"

#include <stdexcept>

#include "core/sprites/SPRITES.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "match/logs/LogText_0.h"
#include "match/logs/LogText_1.h"
#include "match/logs/LogText_2.h"
#include "match/logs/LogText_3.h"
#include "match/widgets/PanelKit.h"

ILog* PanelLogsOfAction::newLog(int logType, const std::string& text, const json::Value& arRole,
                                const std::vector<std::shared_ptr<Citizen>>& arCitizen) {
  // With four templates kind 3 passes and 4 is refused. The negative test must come before the
  // cast to size_t below, which would turn -1 into a huge index.
  if (logType < 0 || logType >= static_cast<int>(rowTemplates.size())) {
    engine::Log::warning("A log row of kind " + std::to_string(logType) + " is skipped: the kinds are 0 to 3");
    return nullptr;
  }
  if (!_panelOfLogs) throw std::logic_error("the log has no container of rows");
  SPRITES& sprites = panelkit::spritesOf(_SPRITES, engine());
  ILog& row = rowTemplates[static_cast<std::size_t>(logType)].instantiate(_panelOfLogs.get());
  // The row is already in the list when create runs, so a failure has to remove it here. The
  // handle is stored after create succeeds, which keeps half-built rows out of _allExistingLogs.
  try {
    row.create(text, arRole, arCitizen, sprites);
  } catch (...) {
    engine().destroyImmediate(row.gameObject());
    throw;
  }
  _allExistingLogs.emplace_back(&row);
  return &row;
}

void PanelLogsOfAction::addAllEnemyLogs(const json::Value& allEnemyLogs, IGameController&) {
  PanelLogsOfAction* enemy = _logsOfEnemy;
  if (!enemy) return;
  // The static create gives the opponent's panel no sprites, so it takes this panel's before its
  // rows are built.
  enemy->_SPRITES = _SPRITES;
  // Set before the list check, so a log that is not a list still lets show open the opponent's
  // panel, just without new rows.
  enemy->isEnemyLogsInit = true;
  if (!allEnemyLogs.isArray()) {
    engine::Log::warning("The opponent's log is not a list; nothing of it is shown");
    return;
  }
  std::size_t index = 0;
  for (const json::Value& record : allEnemyLogs.elements()) {
    try {
      // Rows take a list of records, so the single record is wrapped in a list of one. Its fields
      // are read inside the try as well, so a missing one costs this record and not the rest.
      json::Value one = json::Value::array();
      one.append(record);
      enemy->newLog(record.field("logType").toInt(), record.field("nameLog").text(), one, {});
    } catch (const std::exception& e) {
      engine::Log::warning("Opponent's log record " + std::to_string(index) + " is skipped: " + e.what());
    }
    // Counted outside the try, so the warning gives the position in the sent list: if the second
    // of three records fails, it names record 1 and the third is still added.
    ++index;
  }
}

void PanelLogsOfAction::show() {
  gameObject().setActive(true);
  // Stops at the first linked panel that addAllEnemyLogs has not marked, so the opponent's panel
  // stays hidden during play.
  for (PanelLogsOfAction* e = _logsOfEnemy; e && e->isEnemyLogsInit; e = e->_logsOfEnemy)
    e->gameObject().setActive(true);
}

void PanelLogsOfAction::close() {
  gameObject().setActive(false);
  for (PanelLogsOfAction* e = _logsOfEnemy; e && e->isEnemyLogsInit; e = e->_logsOfEnemy)
    e->gameObject().setActive(false);
}

// The component sits on root and the visible box is its child, so switching root hides the whole
// panel.
PanelLogsOfAction& PanelLogsOfAction::buildPanel(engine::GameObject& root, const engine::ui::Place& place,
                                                 const std::string& title, bool withClose) {
  namespace ui = engine::ui;
  engine::GameObject& box = ui::panel(root, "Box", place, theme::panel);
  auto& panel = root.addComponent<PanelLogsOfAction>();
  const float width = place.size.x - 2 * theme::padding;
  ui::text(box, "Title", {.anchor = {0.5f, 1}, .position = {0, -20}, .size = {width - 140, 70}, .pivot = {0.5f, 1}},
           {.fontSize = theme::font::title, .color = theme::accent})
      .setText(title);
  engine::GameObject& list = box.addChild("List");
  engine::RectTransform::of(list).stretch(theme::padding, theme::padding, theme::padding, 110);
  engine::ScrollRect& scroll = engine::ScrollRect::create(list);
  if (auto* layout = scroll.content->gameObject().getComponent<engine::VerticalLayoutGroup>()) layout->spacing = 10;
  panel._panelOfLogs = scroll.content->gameObject();
  const float rowWidth = width - 10;
  // The position in this list is the row kind that newLog looks up, so the order must stay 0, 1,
  // 2, 3.
  panel.rowTemplates = {LogText_0::prefab(rowWidth), LogText_1::prefab(rowWidth), LogText_2::prefab(rowWidth),
                        LogText_3::prefab(rowWidth)};
  if (withClose)
    panelkit::iconButton(box, "Close", "UI/icon_close",
                         {.anchor = {1, 1}, .position = {-20, -20}, .size = {80, 80}, .pivot = {1, 1}}, theme::cancel)
        .onClick.connect(panel, &PanelLogsOfAction::close);
  return panel;
}

PanelLogsOfAction& PanelLogsOfAction::create(engine::GameObject& parent, bool withEnemy) {
  engine::GameObject& root = parent.addChild("PanelLogsOfAction");
  engine::RectTransform::of(root).stretch();
  engine::ui::image(root, theme::backdrop);
  // Side by side, the box centres are 960 apart and each box is 940 wide, which leaves a gap of
  // 20.
  const float width = withEnemy ? 940 : 1300;
  const float x = withEnemy ? -480 : 0;
  PanelLogsOfAction& panel =
      buildPanel(root, {.position = {x, 0}, .size = {width, 1000}}, Texts::get("Game_Code", "logTitle"), true);
  if (withEnemy) {
    // A sibling of root and not its child, so it does not follow root's active state and show and
    // close must switch it too. It has no close button of its own; the first panel's button hides
    // both.
    engine::GameObject& enemyRoot = parent.addChild("PanelLogsOfEnemy");
    engine::RectTransform::of(enemyRoot).stretch();
    PanelLogsOfAction& enemy = buildPanel(enemyRoot, {.position = {480, 0}, .size = {width, 1000}},
                                          Texts::get("Game_Code", "opponentLogTitle"), false);
    panel._logsOfEnemy = &enemy;
    enemyRoot.setActive(false);
  }
  root.setActive(false);
  return panel;
}

void PanelLogsOfAction::newLog(int logType, const std::string& text, const std::vector<StepRecord>& arRole,
                               const std::vector<std::shared_ptr<Citizen>>& arCitizen) {
  newLog(logType, text, StepRecord::toList(arRole), arCitizen);
}
