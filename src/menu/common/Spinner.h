#pragma once

#include "engine/component.h"

// Turns its object steadily: the waiting ring of the sign-in screens.
class Spinner : public engine::Component {
 public:
  float degreesPerSecond = -240;

 protected:
  void update() override;
};
