#pragma once

#include "engine/component.h"

// Keeps a middle-column panel inside the gap between the inner doors: where the screen's shape makes
// that gap narrower than the column (a screen much wider than the reference), the column is scaled
// down about its bottom centre.
class ColumnFit : public engine::Component {
 public:
  float width = 0;  // the column's width, as it is made

 protected:
  void update() override;

 private:
  float _scale = 1;
};
