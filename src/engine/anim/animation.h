#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_playback.h"

namespace engine {

// Plays named clips on its object's subtree, one at a time, as the engine's time advances.
// A clip playing (or asked for while the object is hidden) when the object is hidden starts again
// from its beginning when the object is shown; otherwise showing it plays the default clip, if any.
class Animation : public ClipPlayback {
 public:
  Animation() = default;
  explicit Animation(std::vector<AnimationClip> clips);

  // Adds a clip, replacing one of the same name.
  Animation& addClip(AnimationClip clip);
  Animation& addClip(std::shared_ptr<const AnimationClip> clip);
  bool hasClip(std::string_view name) const { return find(name) != nullptr; }
  // The clip played when the object is shown with no clip to restart; empty for none.
  void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }

  // Plays the named clip from its beginning (its first pose at once). An unknown name logs one
  // warning and changes nothing; returns whether the clip exists.
  bool play(std::string_view name);
  // Stops the clip where it is; showing the object again does not restart it.
  void stop();
  bool isPlaying() const { return player().playing(); }
  bool isPlaying(std::string_view name) const;
  // The clip playing or last played; empty before any.
  std::string_view currentClip() const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  std::shared_ptr<const AnimationClip> find(std::string_view name) const;

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::string defaultClip_;
  std::shared_ptr<const AnimationClip> restartOnEnable_;
};

}  // namespace engine
