#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

// The one-time tutorial hint panel, as the menu uses it (no match controller). The callback runs
// when the hint is closed, or at once when the hint is not due.
class IPanelEducation : public engine::Component {
 public:
  virtual void init(const std::string& text, int number, std::function<void()> callback) = 0;
};
