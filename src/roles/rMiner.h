/*
 * Declares a role through const overrides alone, with no per-object state.
 */
#pragma once

#include "roles/IRole.h"

// Mines a door; the mine stays visible to both players.
class rMiner : public IRole {
 public:
  std::string serverName() const override;
  std::string name() const override;
  bool isMafia() const override;
  int cost() const override;
  int numberTargets() const override;
  std::string description() const override;
  std::string textOfAction() const override;
  // Override makes the compiler reject a signature that drifts from the base.
  std::string textOfAction_2() const override;
  NameOfParticleAct nameOfParticleAction() const override;
  NameOfParticleAct nameOfParticleActionSecond() const override;
  NameOfParticleAct nameOfParticleActionThird() const override;
  float getSppedOfModelMove() const override;
  // Overridden so that this role supplies its own icon name.
  std::string getNameOfIconToShowForAll() const override;
};
