#pragma once

#include <vector>

#include "match/model/ActingRoleRecord.h"
#include "match/model/StepRecord.h"

class GameController;
class IPanelNightAction;

// The day action and vote panel.
class IPanelDayAction {
 public:
  virtual ~IPanelDayAction() = default;

  virtual void show(const std::vector<StepRecord>& arMyLastStepsResult, GameController& gameController,
                    const std::vector<ActingRoleRecord>& arRolesToActAtDay, IPanelNightAction* panelNightAction) = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
};
