#pragma once

#include <functional>

#include "engine/component.h"

// The settings panel.
class ISettingPanel : public engine::Component {
 public:
  // Reads the stored volume.
  virtual void loadParams() = 0;
  // Shows the panel; its log-out runs the given action (the menu hub's log-out).
  virtual void open(std::function<void()> menuControllerLogout) = 0;
};
