#pragma once

#include <memory>
#include <string>
#include <vector>

#include "json/json.h"
#include "match/model/StepRecord.h"

class Citizen;
class IGameController;
class SPRITES;

// The game log (PanelLogsOfAction) as the match flow drives it. Kinds: 0 heading, 1 citizens
// (deaths), 2 the opponent's acted roles, 3 one of my steps.
class IPanelLogsOfAction {
 public:
  virtual ~IPanelLogsOfAction() = default;

  virtual void init(SPRITES* sprites) = 0;
  virtual void newLog(int logType, const std::string& text, const std::vector<StepRecord>& arRole,
                      const std::vector<std::shared_ptr<Citizen>>& arCitizen) = 0;
  virtual void show() = 0;
  virtual void addAllEnemyLogs(const json::Value& enemyLogs, IGameController& gameController) = 0;
};
