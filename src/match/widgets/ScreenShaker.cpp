/*
 * Moves the object to a random point around initialPosition on each update until shakeTime runs
 * out, then puts it back and disables the component.
 */
#include "match/widgets/ScreenShaker.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "match/widgets/CameraShake.h"

void ScreenShaker::ScreenShakeForTime(float t) {
  initialPosition = transform().position();
  shakeTime = t;
  isScreenShaking = true;
}

void ScreenShaker::update() {
  if (shakeTime > 0) {
    // Each offset is added to the stored start, not to the current position, so the shaking does
    // not drift.
    const engine::Vec3 p = CameraShake::insideUnitSphere(engine().random());
    transform().setPosition({initialPosition.x + p.x * shakeAmount, initialPosition.y + p.y * shakeAmount,
                             initialPosition.z + p.z * shakeAmount});
    shakeTime -= static_cast<float>(engine().time().deltaTime);
  } else if (isScreenShaking) {
    isScreenShaking = false;
    shakeTime = 0;
    transform().setPosition(initialPosition);
    setEnabled(false);
  }
}
