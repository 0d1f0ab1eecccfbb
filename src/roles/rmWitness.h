#pragma once

#include "roles/rWitness.h"

// rWitness as the elected main role: watches two doors a night; its own description and main-role text.
class rmWitness : public rWitness {
 public:
  int numberTargets() const override;
  std::string description() const override;
  std::string shortMainDescription() const override;
};
