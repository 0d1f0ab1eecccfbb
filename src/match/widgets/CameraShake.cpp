/*
 * Jitters the object's pose while a countdown runs. onEnable records the rest pose and loads the
 * countdown from shakeDuration. Each update offsets from that rest pose, not from the last frame,
 * so errors don't build up. At the end it restores the pose and disables itself; enabling it again
 * starts a new shake.
 */
#include "match/widgets/CameraShake.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/transform.h"

namespace {
// fmod keeps the sign, so -30 needs the extra turn to become 330.
float wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}
}  // namespace

// Draws points in a cube until one falls inside the sphere, which keeps them evenly spread.
engine::Vec3 CameraShake::insideUnitSphere(engine::Random& random) {
  for (;;) {
    const engine::Vec3 p{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

void CameraShake::init(float duration, float amount, float amountRotation, float factor) {
  shakeDuration = duration;
  shakeAmount = amount;
  shakeAmountRotation = amountRotation;
  decreaseFactor = factor;
}

void CameraShake::onEnable() {
  originalPos = transform().localPosition();
  const engine::Vec3 angles = transform().localEulerAngles();
  originalRotation = {wrap360(angles.x), wrap360(angles.y), wrap360(angles.z)};
  updatingShakeDuration = shakeDuration;
  shakeDuration = 1;
  shakeAmount = 0.1f;
  shakeAmountRotation = 0.1f;
  decreaseFactor = 10;
}

void CameraShake::update() {
  if (updatingShakeDuration > 0) {
    const engine::Vec3 p = insideUnitSphere(engine().random());
    const engine::Vec3 r = insideUnitSphere(engine().random());
    transform().setLocalPosition(
        {originalPos.x + p.x * shakeAmount, originalPos.y + p.y * shakeAmount, originalPos.z + p.z * shakeAmount});
    transform().setLocalEulerAngles({originalRotation.x + r.x * shakeAmountRotation,
                                     originalRotation.y + r.y * shakeAmountRotation,
                                     originalRotation.z + r.z * shakeAmountRotation});
    // With a factor of 10, a countdown of 1 lasts about 0.1 seconds.
    updatingShakeDuration -= static_cast<float>(engine().time().deltaTime) * decreaseFactor;
  } else {
    updatingShakeDuration = 0;
    transform().setLocalPosition(originalPos);
    transform().setLocalEulerAngles(originalRotation);
    setEnabled(false);
  }
}
