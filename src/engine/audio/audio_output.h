#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound decoded by the platform's output.
class SoundData {
 public:
  virtual ~SoundData() = default;
  // Seconds; 0 when unknown.
  virtual double length() const = 0;
};

// A sound of the assets, loaded once per path and shared by the sources that play it.
struct AudioClip {
  std::string path;  // the asset path it was asked by ("Sounds/Drum")
  std::shared_ptr<const SoundData> data;
  double length() const { return data ? data->length() : 0; }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// One sound started by a source.
struct PlayRequest {
  const AudioClip& clip;
  bool loop;
  float volume;             // the source's own volume, 0..1
  float gain;               // what is heard: the volume through the master volume, 0..1
  std::string_view source;  // path of the source's object
};

// A sound playing on the output; 0 is none.
using VoiceId = std::uint64_t;

// The platform's sound output: SDL2_mixer on a real device, a recorder in the headless backend.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Decodes an OGG or WAV file; nullptr when it cannot be read.
  virtual std::shared_ptr<const SoundData> load(const std::filesystem::path& file) = 0;
  // Starts a sound; 0 when nothing could start (no free voice, nothing to play).
  virtual VoiceId play(const PlayRequest& request) = 0;
  // Voices that ended already, or were never started, are ignored.
  virtual void stop(VoiceId voice) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  virtual void setGain(VoiceId voice, float gain) = 0;
};

}  // namespace engine
