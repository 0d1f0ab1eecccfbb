#include "engine/anim/animation.h"

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

Animation::Animation(std::vector<AnimationClip> clips) {
  for (auto& clip : clips) addClip(std::move(clip));
}

Animation& Animation::addClip(AnimationClip clip) {
  return addClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

Animation& Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return *this;
  for (auto& existing : clips_)
    if (existing->name() == clip->name()) {
      existing = std::move(clip);
      return *this;
    }
  clips_.push_back(std::move(clip));
  return *this;
}

std::shared_ptr<const AnimationClip> Animation::find(std::string_view name) const {
  for (const auto& clip : clips_)
    if (clip->name() == name) return clip;
  return nullptr;
}

bool Animation::play(std::string_view name) {
  auto clip = find(name);
  if (!clip) {
    Log::warning("Animation on \"" + gameObject().path() + "\" has no clip \"" + std::string(name) + "\"");
    return false;
  }
  if (isActiveAndEnabled()) {
    restartOnEnable_.reset();
    player().start(std::move(clip), gameObject());
  } else {
    player().stop();
    restartOnEnable_ = std::move(clip);
  }
  return true;
}

void Animation::stop() {
  restartOnEnable_.reset();
  player().stop();
}

bool Animation::isPlaying(std::string_view name) const { return player().playing() && player().clip()->name() == name; }

std::string_view Animation::currentClip() const {
  if (restartOnEnable_) return restartOnEnable_->name();
  const AnimationClip* clip = player().clip();
  return clip ? std::string_view(clip->name()) : std::string_view();
}

void Animation::onEnable() {
  if (auto clip = std::move(restartOnEnable_)) {
    restartOnEnable_.reset();
    player().start(std::move(clip), gameObject());
  } else if (!defaultClip_.empty()) {
    play(defaultClip_);
  }
}

void Animation::onDisable() {
  if (!player().playing()) return;
  restartOnEnable_ = find(player().clip()->name());
  player().stop();
}

void Animation::update() {
  if (const AnimationClip* clip = player().clip()) advance(clip->name());
}

}  // namespace engine
