#pragma once

#include "roles/rSpy.h"

// rSpy as the elected main role: watches two doors a night; its own description and main-role text.
class rmSpy : public rSpy {
 public:
  int numberTargets() const override;
  std::string description() const override;
  std::string shortMainDescription() const override;
};
