/*
 * Computes a click target's world box, and registers the target with the input system on enable
 * and removes it on disable.
 */
#include "engine/input/click_target.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/input/input_system.h"

namespace engine {

WorldBox ClickTarget::worldBounds() const {
  if (bounds_) return *bounds_;
  const Vec3 scale = transform().lossyScale();
  // The absolute value keeps min below max when a negative scale mirrors the object; the offset
  // keeps its sign and mirrors along.
  const Vec2 half{std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
  const Vec2 c = transform().position().xy() + Vec2{offset.x * scale.x, offset.y * scale.y};
  return {c - half, c + half};
}

void ClickTarget::awake() { engine().subsystem<InputSystem>(); }

void ClickTarget::onEnable() { InputSystem::of(engine()).add(*this); }

void ClickTarget::onDisable() {
  if (InputSystem* input = engine().findSubsystem<InputSystem>()) input->remove(*this);
}

}  // namespace engine
