#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "json/json.h"
#include "match/logs/ILog.h"
#include "match/logs/IPanelLogsOfAction.h"

class Citizen;
class IGameController;
class SPRITES;

// The game log: a scrolling list of rows that the phases append (headings, deaths, acting roles,
// results); at the end of the match it can show the opponent's log beside it.
class PanelLogsOfAction : public engine::Component, public IPanelLogsOfAction {
 public:
  engine::Handle<engine::GameObject> _panelOfLogs;
  // Row templates indexed by kind, 0 to 3.
  std::vector<engine::Prefab<ILog>> rowTemplates;
  std::vector<engine::Handle<ILog>> _allExistingLogs;
  PanelLogsOfAction* _logsOfEnemy = nullptr;
  bool isEnemyLogsInit = false;
  SPRITES* _SPRITES = nullptr;

  void init(SPRITES& sprites) { _SPRITES = &sprites; }
  void init(SPRITES* sprites) override { _SPRITES = sprites; }
  // Appends a row of the kind; a kind outside 0..3 is skipped with a warning (returns null). A row
  // whose records do not fit its kind is removed again and the failure goes on to the caller.
  ILog* newLog(int logType, const std::string& text, const json::Value& arRole,
               const std::vector<std::shared_ptr<Citizen>>& arCitizen);
  // Fills the opponent's log from the server's records; a record that cannot be shown is skipped
  // with a warning and the others still are.
  void addAllEnemyLogs(const json::Value& allEnemyLogs, IGameController& gameController) override;
  // The match flow's form: steps as step records.
  void newLog(int logType, const std::string& text, const std::vector<StepRecord>& arRole,
              const std::vector<std::shared_ptr<Citizen>>& arCitizen) override;
  void show() override;
  void close();
  const std::vector<engine::Handle<ILog>>& getAllLogs() const { return _allExistingLogs; }

  // The log panel under a canvas, hidden; with an opponent's log beside it when withEnemy.
  static PanelLogsOfAction& create(engine::GameObject& parent, bool withEnemy);

 private:
  static PanelLogsOfAction& buildPanel(engine::GameObject& root, const engine::ui::Place& box, const std::string& title,
                                       bool withClose);
};
