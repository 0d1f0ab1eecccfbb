#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace engine {

// An effect that plays each time its object is shown: every activation restarts it, counts one more
// play and fires onShown, so game code shows an effect by activating its object. It plays for
// `duration` seconds and then rests until shown again.
class ParticleBurst final : public Component {
 public:
  float duration = 1;
  Signal<> onShown;

  int playCount() const { return plays_; }
  bool isPlaying() const { return playing_; }
  // Seconds since the current play started.
  float elapsed() const { return elapsed_; }
  // Restarts it without hiding and showing the object.
  void play();

 protected:
  void onEnable() override { play(); }
  void onDisable() override { playing_ = false; }
  void update() override;

 private:
  int plays_ = 0;
  bool playing_ = false;
  float elapsed_ = 0;
};

}  // namespace engine
