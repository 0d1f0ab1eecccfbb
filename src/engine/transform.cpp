/*
 * Converts points, rotations and scales between an object's local space and the world by recursing
 * up the parent chain. Nothing in world space is cached: each query reads the local values as they
 * are now, so a change to a parent shows at once and the cost grows with depth.
 */
#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

const Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 inParent = localPosition_ + Quat::fromEuler(localEuler_).rotate(scale(localScale_, local));
  const Transform* p = parent();
  return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Transform* p = parent();
  // Undoes the outermost ancestor first, then the local offset, rotation and scale, the reverse of
  // transformPoint's order.
  Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
  Vec3 v = Quat::fromEuler(localEuler_).inverse().rotate(inParent - localPosition_);
  // A zero scale flattens its axis and cannot be undone, so that coordinate becomes 0 rather than
  // infinity or NaN.
  auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {divide(v.x, localScale_.x), divide(v.y, localScale_.y), divide(v.z, localScale_.z)};
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  // The local position is already in the parent's space, so the object's own rotation and scale
  // play no part.
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  Quat local = Quat::fromEuler(localEuler_);
  return p ? p->rotation() * local : local;
}

Vec3 Transform::eulerAngles() const {
  const Transform* p = parent();
  return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? scale(p->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
