#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_output.h"

namespace engine {

class Engine;

// The engine's sound: clips from the assets, cached per path, and the master volume in decibels
// that every source passes through. One per engine (Engine::subsystem). It plays through the
// backend's output, or stays silent when the platform has none.
class Audio {
 public:
  // Below this the master volume is silence.
  static constexpr float silentDb = -80;

  explicit Audio(Engine& engine);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  static Audio& of(Engine& engine);

  // The clip of an asset path: the file itself, else the path with ".ogg", else with ".wav".
  // nullptr and one warning (per path) when it is missing or cannot be read.
  AudioClipPtr clip(std::string_view assetPath);

  // 0 dB is full volume; silentDb and below is silence; values above 0 dB play at full volume.
  // A value that is not a number is refused with a warning.
  void setMasterVolumeDb(float db);
  float masterVolumeDb() const { return masterDb_; }
  // The master volume as a factor, 10^(dB/20), 0 at silentDb and below, at most 1.
  float masterGain() const { return masterGain_; }
  static float gainOfDb(float db);

  AudioOutput& output() { return *output_; }

 private:
  Engine& engine_;
  std::unique_ptr<AudioOutput> output_;
  std::unordered_map<std::string, AudioClipPtr> clips_;
  float masterDb_ = 0;
  float masterGain_ = 1;
};

}  // namespace engine
