#pragma once

#include "menu/teams/IPanelChooseRole.h"

// The team editor of the mafia side.
class MafiaPanel final : public IPanelChooseRole {
 public:
  std::string fileNameToSaveRole() const override { return "mafiaTeam"; }
  std::vector<std::string> arAllRoles() const override;

  // The editor, stretched over parent, asking its purchase questions in accept.
  static MafiaPanel& create(engine::GameObject& parent, AcceptMenuPanel& accept, ::SPRITES& sprites);
};
