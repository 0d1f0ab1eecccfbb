/*
 * Turns the object by elapsed frame time, independent of frame rate; a full turn resets z to 0.
 */
#include "menu/common/Spinner.h"

#include "engine/engine.h"
#include "engine/transform.h"

void Spinner::update() {
  engine::Vec3 angles = transform().localEulerAngles();
  angles.z += degreesPerSecond * static_cast<float>(engine().time().deltaTime);
  if (angles.z <= -360 || angles.z >= 360) angles.z = 0;
  transform().setLocalEulerAngles(angles);
}
