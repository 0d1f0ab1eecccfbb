#pragma once

#include <cstddef>
#include <string_view>

#include "engine/audio/audio_output.h"
#include "engine/component.h"

namespace engine {

// Plays one clip at a time: clip, loop, volume, play, stop, delayed play, rewind. Stops when its
// object is hidden or the component disabled; a delayed play waiting then is dropped.
class AudioSource : public Component {
 public:
  void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
  void setClip(std::nullptr_t) { clip_.reset(); }
  // The clip of an asset path through the engine's clip cache (nullptr and a warning when missing).
  void setClip(std::string_view assetPath);
  const AudioClipPtr& clip() const { return clip_; }
  // Used by the next play; a sound already playing keeps its looping.
  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  // 0..1 (clamped); applies at once to a sound playing.
  void setVolume(float volume);
  float volume() const { return volume_; }

  // Plays the clip from its beginning (a sound playing starts over). Nothing without a clip.
  void play();
  // Plays after the given number of seconds of game time; the clip and volume are those set when
  // it starts. Replaces a delayed play already waiting.
  void playDelayed(double seconds);
  // Stops the sound and drops a delayed play.
  void stop();
  // Back to the beginning: a sound playing starts over; a stopped one stays stopped.
  void rewind();
  bool isPlaying() const;
  bool isWaitingToPlay() const { return delayed_; }

 protected:
  void update() override;
  void onDisable() override;

 private:
  friend class Audio;
  void applyGain();
  void stopVoice();

  AudioClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  VoiceId voice_ = 0;
  bool delayed_ = false;
  double playAt_ = 0;
};

}  // namespace engine
