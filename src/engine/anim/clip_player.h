#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/tintable.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

namespace engine {

// Plays one clip at a time on an object's subtree: binds the curves to their objects when a clip
// starts, applies the pose as time advances and reports the moments passed and the end of a
// one-shot clip. Advancing allocates nothing.
class ClipPlayer {
 public:
  // Starts the clip from its beginning on root's subtree and applies its first pose. Curves whose
  // object (or tintable component) is missing are skipped, with one warning per clip.
  void start(std::shared_ptr<const AnimationClip> clip, GameObject& root);
  // Stops where it is; the pose stays.
  void stop();

  bool playing() const { return playing_; }
  const AnimationClip* clip() const { return clip_.get(); }
  // Time within the current loop, seconds.
  double time() const { return time_; }
  // Loops completed since the start.
  int completedLoops() const { return loops_; }
  // Changes at every start and stop: callbacks compare it to learn whether they replaced the clip.
  std::uint64_t generation() const { return generation_; }

  // Moves time on by dt seconds: applies the new pose, then calls onMoment(name) for each moment
  // passed, in time order (one returning false ends the walk: its callback replaced the clip or
  // destroyed the player's owner), then onEnd() when a one-shot clip reached its end. A moment at a
  // time t fires in the step whose window (from, to] holds t; moments at 0 fire in the first step.
  template <class OnMoment, class OnEnd>
  void advance(double dt, OnMoment&& onMoment, OnEnd&& onEnd);

 private:
  struct Binding {
    Handle<GameObject> object;
    Handle<Component> tintOwner;
    Tintable* tint = nullptr;
  };
  // Loops walked in one step at most; a longer step drops the moments of the rest.
  static constexpr int maxLoopsPerStep = 64;

  void bind(GameObject& root);
  void apply(float t);
  template <class OnMoment>
  bool fire(double from, double to, bool includeFrom, OnMoment& onMoment) const;

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Binding> bindings_;
  std::vector<const AnimationClip*> warned_;
  double time_ = 0;
  bool includeStart_ = true;
  bool playing_ = false;
  int loops_ = 0;
  std::uint64_t generation_ = 0;
};

template <class OnMoment>
bool ClipPlayer::fire(double from, double to, bool includeFrom, OnMoment& onMoment) const {
  for (const auto& m : clip_->moments()) {
    if (m.time > to) break;
    if (m.time > from || (includeFrom && m.time == from))
      if (!onMoment(m.name)) return false;
  }
  return true;
}

template <class OnMoment, class OnEnd>
void ClipPlayer::advance(double dt, OnMoment&& onMoment, OnEnd&& onEnd) {
  if (!playing_) return;
  const std::uint64_t generation = generation_;
  // Keep the clip alive while callbacks run, whatever they do to the player.
  const std::shared_ptr<const AnimationClip> clip = clip_;
  const double length = clip->length();
  const double from = time_;
  const double to = from + dt;
  const bool includeStart = std::exchange(includeStart_, false);

  if (!clip->loop() || length <= 0) {
    time_ = std::min(to, length);
    apply(static_cast<float>(time_));
    if (generation_ != generation) return;
    if (!fire(from, time_, includeStart, onMoment)) return;
    if (to >= length) {
      playing_ = false;
      ++loops_;
      onEnd();
    }
    return;
  }

  int wraps = 0;
  double rest = to;
  while (rest >= length && wraps < maxLoopsPerStep) {
    rest -= length;
    ++wraps;
  }
  if (rest >= length) rest = std::fmod(rest, length);
  time_ = rest;
  loops_ += wraps;
  apply(static_cast<float>(time_));
  if (generation_ != generation) return;
  if (wraps == 0) {
    fire(from, to, includeStart, onMoment);
    return;
  }
  if (!fire(from, length, includeStart, onMoment)) return;
  for (int i = 1; i < wraps; ++i)
    if (!fire(0, length, true, onMoment)) return;
  if (rest > 0) fire(0, rest, true, onMoment);
  else includeStart_ = true;  // the next loop's moments at 0 fire with the next step
}

}  // namespace engine
