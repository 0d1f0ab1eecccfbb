#pragma once

#include "roles/rDoc.h"

// rDoc as the elected main role: heals three citizens a night; its own description and main-role text.
class rmDoc : public rDoc {
 public:
  int numberTargets() const override;
  std::string description() const override;
  std::string shortMainDescription() const override;
};
