/*
 * Lets callers hand over a season's figures without knowing the implementing class.
 */
#pragma once

#include "engine/component.h"

// The new-season panel.
class ISeasonPanel : public engine::Component {
 public:
  virtual void init(int seasonMmrOld, int seasonDiamondRecieve, int seasonMoneyRecieve) = 0;
};
