#pragma once

#include "roles/rSherif.h"

// rSherif as the elected main role: the strengthened sheriff; its own description and main-role text.
class rmSherif : public rSherif {
 public:
  std::string description() const override;
  std::string shortMainDescription() const override;
};
