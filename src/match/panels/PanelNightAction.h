#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "json/json.h"

class Citizen;
class IconRole;
class IGameController;
class IRole;
class PanelDayAction;
#include "match/model/ActingRoleRecord.h"
#include "match/panels/IPanelNightAction.h"
#include "match/widgets/RoleIconButton.h"
class SlotForAction;
class SPRITES;

// Where the player acts: the roles of the player's side that may act now, then the target doors or
// the target role of the one picked; each action is sent as soon as its last target is chosen. Serves
// the night of both sides and the mafia's day.
class PanelNightAction : public engine::Component, public IPanelNightAction {
 public:
  engine::Handle<engine::GameObject> _panelChooseRole;
  engine::Handle<engine::Text> textOfTitle;
  engine::Handle<engine::GameObject> _panelRole;
  // The second row of role buttons, on a narrow screen; its arranging is switched by its layout's
  // enabled flag.
  engine::Handle<engine::GameObject> _panelRole2;
  engine::Handle<engine::HorizontalLayoutGroup> _panelRole2Layout;
  const engine::Prefab<RoleIconButton>* _prefIconButton = nullptr;
  engine::Handle<engine::GameObject> _animationForRole;
  engine::Handle<engine::GameObject> _panelChooseTarget;
  engine::Handle<engine::Text> _textAction;
  engine::Handle<engine::GameObject> _objectOfChooseDoor;
  engine::Handle<IconRole> _roleIcon;
  engine::Handle<engine::Text> _txtRoleDescription;
  engine::Handle<engine::GameObject> _objectOfChooseRole;
  engine::Handle<engine::GameObject> _waiting;
  engine::Handle<engine::Image> imgMainBack;
  engine::Handle<engine::GameObject> _buttonEndTurn;
  engine::Handle<engine::GameObject> _buttonExitChoosingRole;
  engine::Handle<engine::GameObject> _buttonDayAction;
  std::vector<engine::Handle<SlotForAction>> _arSlotsOfMadeActions;
  SPRITES* SPRITES_ = nullptr;

  IGameController* _gameController = nullptr;
  IPanelDayAction* _panelDayAction = nullptr;
  // The phase's own list of acting-role records: roles that acted are removed from it.
  std::shared_ptr<json::Value> _arRolesToAct;
  bool _isNight = true;
  std::vector<engine::Handle<RoleIconButton>> arRolesIcon;
  engine::Handle<RoleIconButton> roleThatChoosingTarget;
  std::vector<std::shared_ptr<Citizen>> arTargetCitizen;
  std::function<void()> calllbackOfDeleteRoleAfterAct;
  int numberActionMade = 0;
  int maxNumberAction = 0;
  // numberOfActAllow: IPanelNightAction's.

  int getNumberOfActAllow() const { return numberOfActAllow; }
  void setNumberOfActAllow(int n) { numberOfActAllow = n; }

  // A record that cannot be read is left out with a warning.
  void init(std::shared_ptr<json::Value> arRoles, IGameController& gameController, bool isNight,
            IPanelDayAction* panelDayAction, bool isMafiaKillUnstop, int numberOfActAllow) override;
  using IPanelNightAction::init;
  void onSelectRoleToActClick(RoleIconButton& iconRole);
  void chooseTargetForRole(const std::shared_ptr<IRole>& role,
                           const std::vector<std::shared_ptr<Citizen>>& disabledTargets,
                           RoleIconButton& roleIconButton);
  void onChooseRoleAction(const std::shared_ptr<Citizen>& citizen, const std::shared_ptr<IRole>& roleAsTarget);
  void onButtonExitChooseTargetForRole();
  void onButtonEndTurn();
  void onButtonDayRoleAction();

  void hide() override;
  bool isShown() const override;

  static PanelNightAction& create(engine::GameObject& parent);

  // Which row each of `count` role buttons goes into (the mafia kill first) on a screen of that
  // aspect (width / height): all in the first on a wide screen (aspect at least 1.5), else the first
  // three; and whether the second row's arranging is on (a narrow screen with more than 2 buttons).
  struct Rows {
    std::vector<int> rowOf;  // 1 or 2, by button index
    bool secondRowArranged = false;
  };
  static Rows rowsFor(float aspect, std::size_t count);

 private:
  void showWaitingView();
  // Puts the role buttons into their rows by the screen's shape.
  void placeInRows();
  // The tutorial's highlight round the roles left.
  void showHighlight();
  void setTitle(int maximum);
  bool tableOfEight() const;
  std::shared_ptr<IRole> _actingRole;  // the role whose targets are being chosen
  // Its barred second and third targets; kept here, as its button goes at the first target.
  std::vector<std::shared_ptr<Citizen>> _disabled2, _disabled3;
};
