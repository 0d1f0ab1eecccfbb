#pragma once

#include "roles/CatalogueRole.h"

// The mafia side's common kill of the night; no team's role and no display name.
class rMafiaKill : public CatalogueRole {
 public:
  rMafiaKill();

  // The kill of this night cannot be stopped; its icon shows so.
  bool isKillUntop = false;

  std::string getServerNameForRoleView() const override;

  void setMafiaKillUnstop(bool isUntop);
};
