#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Random;
}

// Shakes its object's place and angles with a strength that runs out, while it is enabled. Nothing
// in the game switches it on; a scene that wants it does.
class CameraShake : public engine::Component {
 public:
  float shakeDuration = 1;
  float updatingShakeDuration = 1;
  float shakeAmount = 0.1f;
  float shakeAmountRotation = 0.1f;
  float decreaseFactor = 10;
  engine::Vec3 originalPos{};
  engine::Vec3 originalRotation{};

  void init(float shakeDuration, float shakeAmount, float shakeAmountRotation, float decreaseFactor);

  // A point drawn evenly inside the unit sphere.
  static engine::Vec3 insideUnitSphere(engine::Random& random);

 protected:
  void onEnable() override;
  void update() override;
};
