#pragma once

#include "engine/component.h"

class MenuController;

// The settings panel.
class ISettingPanel : public engine::Component {
 public:
  // Reads the stored volume.
  virtual void loadParams() = 0;
  virtual void open(MenuController& menu) = 0;
};
