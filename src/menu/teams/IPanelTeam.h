#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

// One of the two team editors (the mafia one and the peaceful one).
class IPanelTeam : public engine::Component {
 public:
  virtual void init() = 0;
  virtual void setBuyedAlreadyRoles() = 0;
  // The answer to a role purchase.
  virtual void roleBuyed(bool isSuccess) = 0;
  // Server names of the selected roles, in selection order.
  virtual std::vector<std::string> selectedRoles() const = 0;
};
