#pragma once

#include "roles/rDon.h"

// rDon as the elected main role: the strengthened head of the family; its own description and main-role text.
class rmDon : public rDon {
 public:
  std::string description() const override;
  std::string shortMainDescription() const override;
};
