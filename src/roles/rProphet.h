/*
 * Declares a role whose answers are all const overrides and which adds no fields of its own;
 * rmProphet derives from it and overrides only description and shortMainDescription.
 */
#pragma once

#include "roles/IRole.h"

// Names two doors and foresees what their citizens are.
class rProphet : public IRole {
 public:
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
};
