#include "engine/anim/clip_playback.h"

#include "engine/engine.h"

namespace engine {

void ClipPlayback::onMoment(std::string name, std::function<void()> callback) {
  if (callback)
    handlers_.push_back({std::move(name), std::make_shared<const std::function<void()>>(std::move(callback))});
}

bool ClipPlayback::runMoment(const std::string& name, const Handle<Component>& self, std::uint64_t generation) {
  for (std::size_t i = 0; i < handlers_.size(); ++i) {
    if (handlers_[i].name != name) continue;
    const auto callback = handlers_[i].callback;  // the vector may grow while it runs
    try {
      (*callback)();
    } catch (...) {
      const AnimationClip* clip = player_.clip();
      Engine::logFailure("the moment \"" + name + "\" of clip \"" + (clip ? clip->name() : "") + "\" on \"" +
                             (self ? gameObject().path() : std::string("a destroyed object")) + "\"",
                         std::current_exception());
    }
    if (self.missing() || player_.generation() != generation) return false;
  }
  return true;
}

bool ClipPlayback::advance(std::string_view endName) {
  const Handle<Component> self(*this);
  const std::uint64_t generation = player_.generation();
  bool ended = false;
  player_.advance(
      engine().time().deltaTime, [&](const std::string& name) { return runMoment(name, self, generation); },
      [&] { ended = true; });
  if (self.missing() || player_.generation() != generation) return false;
  if (!ended || !endCallback_) return true;
  const std::string name(endName);
  const auto callback = endCallback_;  // may be replaced while it runs
  try {
    callback(name);
  } catch (...) {
    Engine::logFailure("the end callback of \"" + name + "\" on \"" +
                           (self ? gameObject().path() : std::string("a destroyed object")) + "\"",
                       std::current_exception());
  }
  return !self.missing() && player_.generation() == generation;
}

}  // namespace engine
