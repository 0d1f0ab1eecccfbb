#pragma once

#include "roles/rProphet.h"

// rProphet as the elected main role: the strengthened prophet; its own description and main-role text.
class rmProphet : public rProphet {
 public:
  std::string description() const override;
  std::string shortMainDescription() const override;
};
