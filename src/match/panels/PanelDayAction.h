#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "json/json.h"

class Citizen;
class IGameController;
#include "match/logs/ILog.h"
#include "match/model/ActingRoleRecord.h"
#include "match/model/StepRecord.h"
#include "match/panels/IPanelDayAction.h"
class IRole;
class PanelNightAction;
class SPRITES;

// The day panel: the results of the player's last actions and, for the peaceful side, the choice of
// the citizen to execute; the mafia side goes on to its day actions from here.
class PanelDayAction : public engine::Component, public IPanelDayAction {
 public:
  engine::Handle<engine::GameObject> _panelOfLogs;
  engine::Handle<engine::GameObject> _contentOfLogs;
  const engine::Prefab<ILog>* _prefLogs = nullptr;
  engine::Handle<engine::GameObject> _waiting;
  engine::Handle<engine::Image> imgMainBack;
  engine::Handle<engine::Text> _textTitle;
  engine::Handle<engine::GameObject> _buttonDayAction;
  engine::Handle<engine::GameObject> _buttonEndTurn;
  SPRITES* SPRITES_ = nullptr;

  IGameController* _gameController = nullptr;
  IPanelNightAction* _panelNightAction = nullptr;
  std::shared_ptr<json::Value> _arRolesToActAtDay;

  // arRoleResultOfAction: a list of step records (null: none).
  void show(const json::Value& arRoleResultOfAction, IGameController& gameController,
            std::shared_ptr<json::Value> arRolesToActAtDay, IPanelNightAction* panelNightAction) override;
  using IPanelDayAction::show;
  void showPanel(const json::Value& arRoleResultOfAction);
  void onChoosePlayerToExecute(const std::shared_ptr<Citizen>& citizen, const std::shared_ptr<IRole>& roleAsTarget);
  void onButtonDayRoleAction();
  void onButtonEndTurn();
  void hide() override;
  bool isShown() const override;

  static PanelDayAction& create(engine::GameObject& parent);
};
