#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/component.h"

namespace engine {

// What Animation and Animator share: a clip player on this object's subtree, callbacks bound to
// the names of moments, and an end callback. Every callback runs under the engine's failure rule.
class ClipPlayback : public Component {
 public:
  // Binds a callback to a moment name; several may share one name, called in binding order.
  void onMoment(std::string name, std::function<void()> callback);
  // Called with the clip's (Animation) or state's (Animator) name when a one-shot clip ends.
  void setEndCallback(std::function<void(const std::string&)> callback) { endCallback_ = std::move(callback); }

  // Seconds into the current loop of the clip playing.
  double clipTime() const { return player_.time(); }

 protected:
  ClipPlayer& player() { return player_; }
  const ClipPlayer& player() const { return player_; }
  // Moves the player on by the frame's duration and runs the callbacks of the moments passed and
  // of the end (with endName). False when a callback replaced the clip or destroyed this component.
  bool advance(std::string_view endName);

 private:
  struct Handler {
    std::string name;
    std::shared_ptr<const std::function<void()>> callback;
  };
  bool runMoment(const std::string& name, const Handle<Component>& self, std::uint64_t generation);

  ClipPlayer player_;
  std::vector<Handler> handlers_;
  std::function<void(const std::string&)> endCallback_;
};

}  // namespace engine
