#pragma once

#include "roles/rPunk.h"

// rPunk as the elected main role: the strengthened punk; its own description and main-role text.
class rmPunk : public rPunk {
 public:
  std::string description() const override;
  std::string shortMainDescription() const override;
};
