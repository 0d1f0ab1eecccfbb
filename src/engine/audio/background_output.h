#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

// A sound output opened on a thread of its own, so that a slow device (or one that is not there
// and takes its time to say so) does not hold up the first frame. Until it is open, sounds are
// taken as asked and kept: clips decode and voices start once it opens. When it does not open,
// sound is silent.
class BackgroundAudioOutput : public AudioOutput {
 public:
  // Opens the real output; nullptr when there is none. Runs on the opening thread, which then
  // decodes through it the clips asked for so far, before the game's thread may use it.
  using Opener = std::function<std::unique_ptr<AudioOutput>()>;

  explicit BackgroundAudioOutput(Opener open);
  // Waits for the opening to end.
  ~BackgroundAudioOutput() override;
  BackgroundAudioOutput(const BackgroundAudioOutput&) = delete;
  BackgroundAudioOutput& operator=(const BackgroundAudioOutput&) = delete;

  // Before the output is open: a clip decoded once it opens, its length 0 (unknown) until then.
  std::shared_ptr<const SoundData> load(const std::filesystem::path& file) override;
  VoiceId play(const PlayRequest& request) override;
  void stop(VoiceId voice) override;
  // A voice waiting for the output counts as playing.
  bool isPlaying(VoiceId voice) const override;
  void setGain(VoiceId voice, float gain) override;

  // Waits until the opening has ended; true when the output opened.
  bool waitUntilOpen();

 private:
  class PendingSound;
  // A voice asked for while the output was opening.
  struct EarlyVoice {
    std::shared_ptr<const SoundData> data;
    std::string path;
    std::string source;
    bool loop;
    float volume;
    float gain;
    bool stopped = false;
    VoiceId real = 0;  // once started
  };

  // On the opening thread: takes the output, then decodes the clips and starts the voices asked
  // for so far.
  void opened(std::unique_ptr<AudioOutput> output);
  // The output's data of a clip asked for while opening; none when there is no output.
  static void decode(AudioOutput* output, PendingSound& sound);
  // The output's own data of a clip's data; nullptr when it has none.
  static std::shared_ptr<const SoundData> realData(const std::shared_ptr<const SoundData>& data);
  EarlyVoice* early(VoiceId voice);
  const EarlyVoice* early(VoiceId voice) const;

  mutable std::mutex mutex_;
  std::condition_variable openingEnded_;
  bool opening_ = true;
  std::unique_ptr<AudioOutput> output_;  // once open; nullptr while opening and when none opened
  std::vector<std::shared_ptr<PendingSound>> toDecode_;
  std::vector<EarlyVoice> earlyVoices_;  // voice id: kEarlyVoices + its index
  std::thread opener_;
};

}  // namespace engine
