#pragma once

#include "engine/component.h"

// The review prompt (RevewPlease).
class IRevewPanel : public engine::Component {
 public:
  virtual void Open() = 0;
};
