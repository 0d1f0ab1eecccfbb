#pragma once

#include "menu/teams/IPanelChooseRole.h"

// The team editor of the peaceful side.
class MirniePanel final : public IPanelChooseRole {
 public:
  std::string fileNameToSaveRole() const override { return "mirnieTeam"; }
  std::vector<std::string> arAllRoles() const override;

  // The editor, stretched over parent, asking its purchase questions in accept.
  static MirniePanel& create(engine::GameObject& parent, AcceptMenuPanel& accept, ::SPRITES& sprites);
};
