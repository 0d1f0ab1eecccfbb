/*
 * Declares a role made of const overrides with no data members, so two objects of it give the same
 * answers.
 */
#pragma once

#include "roles/IRole.h"

// Locks one door for its citizen's safety and opens another to trouble.
class rConcierge : public IRole {
 public:
  std::string serverName() const override;
  std::string name() const override;
  bool isMafia() const override;
  int cost() const override;
  int numberTargets() const override;
  std::string description() const override;
  std::string textOfAction() const override;
  // Worded apart from textOfAction; the order of the pair must match that of the particle kinds.
  std::string textOfAction_2() const override;
  NameOfParticleAct nameOfParticleAction() const override;
  NameOfParticleAct nameOfParticleActionSecond() const override;
  NameOfParticleAct nameOfParticleActionThird() const override;
  bool isSpriteImageForAllActionsTheSame() const override;
  float getSppedOfModelMove() const override;
};
