#pragma once

#include "engine/component.h"

// One update notice of the menu.
class IUpdatePanel : public engine::Component {
 public:
  virtual void show() = 0;
};
