#pragma once

#include "engine/component.h"
#include "engine/math.h"

// Shakes its object's position for a short time each time it is switched on, then switches itself
// off.
class ScreenShaker : public engine::Component {
 public:
  float shakeAmount = 0.2f;
  float time = 0.1f;
  float shakeTime = 0;
  engine::Vec3 initialPosition{};
  bool isScreenShaking = false;

  void ScreenShakeForTime(float t);

 protected:
  void onEnable() override { ScreenShakeForTime(time); }
  void update() override;
};
