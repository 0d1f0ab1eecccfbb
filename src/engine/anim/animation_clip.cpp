#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

using Keyframe = AnimationCurve::Keyframe;

template <class T, class F>
std::vector<Keyframe> convert(const std::vector<Key<T>>& keys, F toArray) {
  std::vector<Keyframe> out;
  out.reserve(keys.size());
  for (const auto& k : keys) out.push_back({k.time, toArray(k.value)});
  return out;
}

std::array<float, 4> ofVec(Vec3 v) { return {v.x, v.y, v.z, 0}; }
std::array<float, 4> ofFloat(float f) { return {f, 0, 0, 0}; }

}  // namespace

std::array<float, 4> AnimationCurve::sample(float t) const {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (property == AnimProperty::Active) return a.value;
  const float span = b.time - a.time;
  const float f = span > 0 ? (t - a.time) / span : 1.0f;
  std::array<float, 4> out;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
  return out;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
  if (!(length >= 0) || !std::isfinite(length))
    throw std::invalid_argument("clip \"" + name_ + "\" needs a finite length of at least 0");
}

AnimationClip& AnimationClip::addCurve(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
  if (keys.empty()) throw std::invalid_argument("a curve of clip \"" + name_ + "\" at \"" + path + "\" has no keys");
  for (const auto& k : keys)
    if (!std::isfinite(k.time)) throw std::invalid_argument("a key of clip \"" + name_ + "\" has no finite time");
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  curves_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::position(std::string path, std::vector<Key<Vec3>> keys) {
  return addCurve(std::move(path), AnimProperty::Position, convert(keys, ofVec));
}

AnimationClip& AnimationClip::rotation(std::string path, std::vector<Key<float>> keys) {
  return addCurve(std::move(path), AnimProperty::Rotation, convert(keys, ofFloat));
}

AnimationClip& AnimationClip::eulerAngles(std::string path, std::vector<Key<Vec3>> keys) {
  return addCurve(std::move(path), AnimProperty::EulerAngles, convert(keys, ofVec));
}

AnimationClip& AnimationClip::scale(std::string path, std::vector<Key<Vec3>> keys) {
  return addCurve(std::move(path), AnimProperty::Scale, convert(keys, ofVec));
}

AnimationClip& AnimationClip::color(std::string path, std::vector<Key<Color>> keys) {
  return addCurve(std::move(path), AnimProperty::Color, convert(keys, [](Color c) {
                    return std::array<float, 4>{c.r, c.g, c.b, c.a};
                  }));
}

AnimationClip& AnimationClip::alpha(std::string path, std::vector<Key<float>> keys) {
  return addCurve(std::move(path), AnimProperty::Alpha, convert(keys, ofFloat));
}

AnimationClip& AnimationClip::active(std::string path, std::vector<Key<bool>> keys) {
  return addCurve(std::move(path), AnimProperty::Active,
                  convert(keys, [](bool b) { return ofFloat(b ? 1.0f : 0.0f); }));
}

AnimationClip& AnimationClip::moment(float time, std::string name) {
  if (!(time >= 0 && time <= length_))
    throw std::invalid_argument("moment \"" + name + "\" lies outside clip \"" + name_ + "\"");
  const auto at = std::upper_bound(moments_.begin(), moments_.end(), time,
                                   [](float t, const AnimationMoment& m) { return t < m.time; });
  moments_.insert(at, {time, std::move(name)});
  return *this;
}

}  // namespace engine
