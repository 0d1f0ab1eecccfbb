#pragma once

#include "roles/IRole.h"

// Passes for a peaceful citizen; once found out, its action changes.
class rTwoFace : public IRole {
 public:
  // Set once the server has revealed this role's citizen; switches its action mark.
  bool isFindMafia = false;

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
  std::string getNameOfAction() const override;
  void actionAfterRoleKnown() override;
};
