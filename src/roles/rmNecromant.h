#pragma once

#include "roles/rNecromant.h"

// rNecromant as the elected main role: the strengthened necromancer; its own description and main-role text.
class rmNecromant : public rNecromant {
 public:
  std::string description() const override;
  std::string shortMainDescription() const override;
};
