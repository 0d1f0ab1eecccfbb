#pragma once

#include "roles/rJournalist.h"

// rJournalist as the elected main role: the strengthened journalist; its own description and main-role text.
class rmJournalist : public rJournalist {
 public:
  std::string description() const override;
  std::string shortMainDescription() const override;
};
