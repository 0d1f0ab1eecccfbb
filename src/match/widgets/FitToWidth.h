#pragma once

#include "engine/component.h"

// Scales a panel down about its pivot when the canvas is narrower than the row it stands in needs:
// the row takes `fixedWidth` canvas units that do not scale (margins and gaps) and `scaledWidth` units
// of panels, so on a canvas of width w every panel of the row gets min(1, (w - fixed) / scaled).
class FitToWidth : public engine::Component {
 public:
  float fixedWidth = 0;
  float scaledWidth = 2000;
  // The same for the canvas's height, when scaledHeight is above 0: the smaller scale holds.
  float fixedHeight = 0;
  float scaledHeight = 0;

 protected:
  void update() override;

 private:
  float _scale = 1;
};
