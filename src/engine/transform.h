#pragma once

#include "engine/math.h"

namespace engine {

class GameObject;

// Position, rotation (Euler angles in degrees) and scale of a game object relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 degrees) { localEuler_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  // World position.
  Vec3 position() const;
  void setPosition(Vec3 world);
  // World rotation.
  Quat rotation() const;
  // Sum of the Euler angles up the hierarchy; the world angles when every rotation is about z.
  Vec3 eulerAngles() const;
  // World scale, the product of the scales up the hierarchy.
  Vec3 lossyScale() const;

  // A point in this object's local space, in world space; and back.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

 private:
  const Transform* parent() const;

  GameObject& owner_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
