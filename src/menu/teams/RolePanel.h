#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/sprites/SPRITES.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/widgets/IconRole.h"
#include "roles/IRole.h"

// One role of a team editor: picture, name and description, and the add, delete or buy button.
// A team row shows delete; another bought row shows add while the team is not full; a row not
// bought shows the lock, the price and the buy button and is greyed.
class RolePanel : public engine::Component {
 public:
  using RowAction = std::function<void(RolePanel&)>;

  std::shared_ptr<IRole> _role;
  bool _isInTeam = false;
  bool _isBuy = false;
  RowAction _onDeleteRoleClick;
  RowAction _onSelectRoleClick;
  RowAction _onBuyRole;

  // The role icon; its main-role frame is the row's main-role mark.
  engine::Handle<IconRole> _iconRole;
  engine::Handle<engine::Text> _txtRoleName;
  engine::Handle<engine::Text> _txtRoleDesciption;
  engine::Handle<engine::Button> _buttonDelete;
  engine::Handle<engine::Button> _buttonAdd;
  engine::Handle<engine::Image> _ramka;
  engine::Handle<engine::Image> _backPaint;
  engine::Handle<engine::GameObject> _lockPanel;
  engine::Handle<engine::Button> _btnBuy;
  engine::Handle<engine::Text> _txtCost;
  engine::Color _colorOfMainRole = theme::accent;
  engine::Handle<engine::GameObject> _neonImageOfMainRole;

  // Stores the role and the callbacks, shows the role; with a delete callback, also its team state.
  void init(std::shared_ptr<IRole> role, bool isInTeam, RowAction onDeleteRoleClick, RowAction onSelectRoleClick,
            RowAction onBuyRole, SPRITES& sprites);
  void setSelecting(bool isInTeam);
  void setBuy(bool isBuy);
  // For rows outside the team: add is offered while fewer than five are chosen and the row is bought.
  void updateCountOfSelectingRole(int count);
  void setMain(bool isMain);
  engine::Text& getTextDescripation() { return *_txtRoleDesciption; }

  // The row's buttons.
  void onSelectRoleClick();
  void onDeleteRoleClick();
  void onBuyClick();

  static constexpr float rowHeight = 190;

 protected:
  void onEnable() override;
};

// The row template of the team editors.
const engine::Prefab<RolePanel>& rolePanelTemplate();
