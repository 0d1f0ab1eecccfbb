#pragma once

#include <string>
#include <vector>

#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "menu/teams/IPanelTeam.h"
#include "menu/teams/RolePanel.h"

// A team editor of one side: the side's fifteen roles in a scrolling list, the player's team on top,
// a divider, the other roles below. The team is kept per nick in the file nick + fileNameToSaveRole(),
// written whenever the editor is hidden. Roles not yet owned are bought here ("buyRole").
class IPanelChooseRole : public IPanelTeam {
 public:
  static constexpr int teamSize = 5;

  const engine::Prefab<RolePanel>* _prefRolePanel = &rolePanelTemplate();
  const engine::Prefab<engine::GameObject>* _prefRazdel = &razdelPrefab();
  engine::Handle<engine::GameObject> _contentOfScroll;
  engine::Handle<engine::Text> _textNumberSelectedRole;
  engine::Handle<AcceptMenuPanel> _panelAccept;
  engine::Handle<engine::CanvasGroup> _canvas;
  engine::Handle<engine::GameObject> _wait;
  engine::Handle<engine::AudioSource> _audioSource;
  engine::Handle<::SPRITES> SPRITES;
  engine::Handle<SocketIOComponent> _socket;
  std::vector<engine::Handle<RolePanel>> _arAllRole;

  // The suffix of the saved team's file name.
  virtual std::string fileNameToSaveRole() const = 0;
  // The side's catalogue of server names; its first five are the default team.
  virtual std::vector<std::string> arAllRoles() const = 0;

  // Rebuilds the list from the saved team of the current nick.
  void init() override;
  // The team's rows in selection order; refreshes the add buttons of the other rows.
  std::vector<RolePanel*> getSelectedRoleAndUpdate();
  // Marks every row bought (free, or named in MyParametrs::rolesBuy) or not.
  void setBuyedAlreadyRoles() override;
  // The end of a purchase, from the "buyRoleResult" answer.
  void roleBuyed(bool isOK) override;

  void onSelectRoleClick(RolePanel& row);
  void onDeleteRoleClick(RolePanel& row);
  void onBuyRoleClick(RolePanel& row);

  // The server names of the team, in selection order (refreshing the add buttons).
  std::vector<std::string> selectedServerNames();
  // The same without touching the rows: what the start-game request sends.
  std::vector<std::string> selectedRoles() const override;
  // Writes the team to the file of the current nick (only once the list was built).
  void saveTeam();

  // The divider between the team and the other roles.
  static const engine::Prefab<engine::GameObject>& razdelPrefab();

 protected:
  void onEnable() override;
  void onDisable() override;

  // Fills root (stretched over its parent) with the editor's layout for the given title text.
  static void build(engine::GameObject& root, IPanelChooseRole& panel, const std::string& title,
                    AcceptMenuPanel& accept, ::SPRITES& sprites);

 private:
  RolePanel& makeRow(const std::string& serverName, bool isInTeam);
  void refreshCounter();
  std::string fileName() const;
  bool built_ = false;
};
