/*
 * Times a play: play() restarts the clock and fires onShown, and update() adds frame time until
 * duration is reached.
 */
#include "engine/ui/particle_burst.h"

#include "engine/engine.h"

namespace engine {

void ParticleBurst::play() {
  ++plays_;
  playing_ = true;
  elapsed_ = 0;
  onShown.invoke();
}

void ParticleBurst::update() {
  if (!playing_) return;
  elapsed_ += static_cast<float>(engine().time().deltaTime);
  if (elapsed_ >= duration) playing_ = false;
}

}  // namespace engine
