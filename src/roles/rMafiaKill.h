#pragma once

#include "roles/IRole.h"

// The mafia side's common kill of the night; no team's role and no display name.
class rMafiaKill : public IRole {
 public:
  // The kill of this night cannot be stopped; its icon shows so.
  bool isKillUntop = false;

  std::string serverName() const override;
  std::string name() const override;
  bool isMafia() const override;
  int cost() const override;
  int numberTargets() const override;
  std::string description() const override;
  std::string textOfAction() const override;
  std::string textOfAction_2() const override;
  NameOfParticleAct nameOfParticleAction() const override;
  NameOfParticleAct nameOfParticleActionSecond() const override;
  NameOfParticleAct nameOfParticleActionThird() const override;
  std::string getServerNameForRoleView() const override;

  void setMafiaKillUnstop(bool isUntop);
};
