#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {

// What a curve of a clip drives on its target object.
enum class AnimProperty : std::uint8_t {
  Position,     // local position
  Rotation,     // local rotation about z, degrees (x and y untouched)
  EulerAngles,  // local Euler angles, degrees
  Scale,        // local scale
  Color,        // tint of the object's Tintable component
  Alpha,        // alpha of that tint only
  Active,       // the object's own active flag (stepped, never interpolated)
};

template <class T>
struct Key {
  float time;  // seconds from the start of the clip
  T value;
};

// One keyframed property of one object, found by its path below the animated object ("" = itself).
struct AnimationCurve {
  struct Keyframe {
    float time;
    std::array<float, 4> value;
  };
  std::string path;
  AnimProperty property;
  std::vector<Keyframe> keys;  // sorted by time, never empty

  // The value at time t: linear between neighbouring keys (the earlier key's value for Active),
  // held at the first and last keys outside their range.
  std::array<float, 4> sample(float t) const;
};

// A named moment of a clip; the animation calls back whatever is bound to its name.
struct AnimationMoment {
  float time;
  std::string name;
};

// A named clip built in code: curves, moments, a length and a loop flag. Shared between the
// objects that play it. The builder functions throw std::invalid_argument on a curve without
// keys or a moment outside the clip.
class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = false);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  AnimationClip& setLoop(bool loop) {
    loop_ = loop;
    return *this;
  }

  AnimationClip& position(std::string path, std::vector<Key<Vec3>> keys);
  AnimationClip& rotation(std::string path, std::vector<Key<float>> keys);
  AnimationClip& eulerAngles(std::string path, std::vector<Key<Vec3>> keys);
  AnimationClip& scale(std::string path, std::vector<Key<Vec3>> keys);
  AnimationClip& color(std::string path, std::vector<Key<Color>> keys);
  AnimationClip& alpha(std::string path, std::vector<Key<float>> keys);
  AnimationClip& active(std::string path, std::vector<Key<bool>> keys);
  AnimationClip& moment(float time, std::string name);

  const std::vector<AnimationCurve>& curves() const { return curves_; }
  // Sorted by time.
  const std::vector<AnimationMoment>& moments() const { return moments_; }

 private:
  AnimationClip& addCurve(std::string path, AnimProperty property, std::vector<AnimationCurve::Keyframe> keys);

  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationMoment> moments_;
};

}  // namespace engine
