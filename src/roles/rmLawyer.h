#pragma once

#include "roles/rLawyer.h"

// rLawyer as the elected main role: the strengthened lawyer; its own description and main-role text.
class rmLawyer : public rLawyer {
 public:
  std::string description() const override;
  std::string shortMainDescription() const override;
};
