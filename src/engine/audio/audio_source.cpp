/*
 * Drives at most one output voice per source, with id 0 for none. Starting, directly or from a
 * delay that update watches, first stops the previous voice. The gain sent is the source's volume
 * times the master factor.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace engine {

void AudioSource::setClip(std::string_view assetPath) { clip_ = Audio::of(engine()).clip(assetPath); }

void AudioSource::setVolume(float volume) {
  // NaN becomes 0 because std::clamp would keep it.
  volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
  applyGain();
}

void AudioSource::applyGain() {
  if (voice_) Audio::of(engine()).output().setGain(voice_, volume_ * Audio::of(engine()).masterGain());
}

void AudioSource::stopVoice() {
  if (voice_) Audio::of(engine()).output().stop(std::exchange(voice_, 0));
}

void AudioSource::play() {
  // Cleared before the early return, so a delayed start fires once even without a clip.
  delayed_ = false;
  stopVoice();
  if (!clip_ || !isActiveAndEnabled()) return;
  Audio& audio = Audio::of(engine());
  const std::string source = gameObject().path();
  voice_ = audio.output().play({*clip_, loop_, volume_, volume_ * audio.masterGain(), source});
}

void AudioSource::playDelayed(double seconds) {
  if (!isActiveAndEnabled()) return;
  delayed_ = true;
  // At time 10 a delay of 2 gives 12; negative, infinite or NaN delays count as 0.
  playAt_ = engine().time().time + (std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0);
}

void AudioSource::stop() {
  delayed_ = false;
  stopVoice();
}

void AudioSource::rewind() {
  if (isPlaying()) play();
}

bool AudioSource::isPlaying() const { return voice_ && Audio::of(engine()).output().isPlaying(voice_); }

void AudioSource::update() {
  // A microsecond of slack: the game clock is a sum of frame times.
  if (delayed_ && engine().time().time >= playAt_ - 1e-6) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
