#pragma once

#include <vector>

#include "match/model/ActingRoleRecord.h"

class GameController;
class IPanelDayAction;

// The night action panel, also the mafia's day panel.
class IPanelNightAction {
 public:
  virtual ~IPanelNightAction() = default;

  // How many actions the local side may still make in this phase; the panel owns it.
  int numberOfActAllow = 0;

  virtual void init(const std::vector<ActingRoleRecord>& arRoles, GameController& gameController, bool isNight,
                    IPanelDayAction* panelDayAction, bool isMafiaKillUnstop, int numberOfActAllow) = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
};
