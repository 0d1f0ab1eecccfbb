#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

// Sound through SDL2_mixer: every clip decoded into memory (OGG or WAV), one mixer channel per
// sound playing, its volume the sound's gain.
class SdlAudioOutput : public AudioOutput {
 public:
  // Opens the default sound device; throws std::runtime_error when there is none.
  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  std::shared_ptr<const SoundData> load(const std::filesystem::path& file) override;
  VoiceId play(const PlayRequest& request) override;
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  void setGain(VoiceId voice, float gain) override;

 private:
  struct Channel {
    VoiceId voice = 0;
    std::shared_ptr<const SoundData> data;  // kept while the channel may play it
  };
  int channelOf(VoiceId voice) const;
  int freeChannel();

  std::vector<Channel> channels_;
  VoiceId nextVoice_ = 1;
  double bytesPerSecond_ = 0;
};

// The SDL output, or nullptr and one warning when no sound device opens (sound is then silent).
std::unique_ptr<AudioOutput> openSdlAudioOutput();
// The same, from a thread that SDL did not make: SDL frees its data of such a thread (the error
// text its opening may set) only when asked, so this asks before the thread ends.
std::unique_ptr<AudioOutput> openSdlAudioOutputOnOwnThread();

}  // namespace engine
