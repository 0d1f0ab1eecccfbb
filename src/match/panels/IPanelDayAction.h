#pragma once

#include <memory>
#include <vector>

#include "json/json.h"
#include "match/model/ActingRoleRecord.h"
#include "match/model/StepRecord.h"

class IGameController;
class IPanelNightAction;

// The day action and vote panel.
class IPanelDayAction {
 public:
  virtual ~IPanelDayAction() = default;

  // arRoleResultOfAction: the local side's last step records (null: none); arRolesToActAtDay: the
  // mafia's day acting-role records, handed on to the night panel.
  virtual void show(const json::Value& arRoleResultOfAction, IGameController& gameController,
                    std::shared_ptr<json::Value> arRolesToActAtDay, IPanelNightAction* panelNightAction) = 0;
  // The match flow's form: steps and acting roles as read.
  void show(const std::vector<StepRecord>& arMyLastStepsResult, IGameController& gameController,
            const std::vector<ActingRoleRecord>& arRolesToActAtDay, IPanelNightAction* panelNightAction) {
    show(StepRecord::toList(arMyLastStepsResult), gameController,
         std::make_shared<json::Value>(ActingRoleRecord::toList(arRolesToActAtDay)), panelNightAction);
  }
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
};
