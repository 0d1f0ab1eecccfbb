#pragma once

#include <memory>
#include <vector>

#include "json/json.h"
#include "match/model/ActingRoleRecord.h"

class IGameController;
class IPanelDayAction;

// The night action panel, also the mafia's day panel.
class IPanelNightAction {
 public:
  virtual ~IPanelNightAction() = default;

  // How many actions the local side may still make in this phase; the panel owns it.
  int numberOfActAllow = 0;

  // arRoles: the phase's acting-role records, as received; the panel removes the roles that acted.
  // numberOfActAllow 99 keeps the stored allowance.
  virtual void init(std::shared_ptr<json::Value> arRoles, IGameController& gameController, bool isNight,
                    IPanelDayAction* panelDayAction, bool isMafiaKillUnstop, int numberOfActAllow) = 0;
  // The match flow's form: the acting roles as read.
  void init(const std::vector<ActingRoleRecord>& arRoles, IGameController& gameController, bool isNight,
            IPanelDayAction* panelDayAction, bool isMafiaKillUnstop, int numberOfActAllow) {
    init(std::make_shared<json::Value>(ActingRoleRecord::toList(arRoles)), gameController, isNight, panelDayAction,
         isMafiaKillUnstop, numberOfActAllow);
  }
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
};
