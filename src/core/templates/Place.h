#pragma once

#include "engine/math.h"

// One room place where a decor object may stand, with the object's local placement there.
struct Place {
  // The number of the room place, such as 9.2.
  float place = 0;
  engine::Vec3 position;
  engine::Vec3 rotation;  // Euler angles, degrees
  engine::Vec3 scale{1, 1, 1};
};
