#include "engine/audio/background_output.h"

#include <exception>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

// Voices asked for before the output opened have ids of their own, far above the output's.
constexpr VoiceId kEarlyVoices = VoiceId{1} << 63;

}  // namespace

// A clip loaded before the output opened: its file, and the output's own data once decoded.
class BackgroundAudioOutput::PendingSound : public SoundData {
 public:
  explicit PendingSound(std::filesystem::path file) : file(std::move(file)) {}
  double length() const override {
    const auto decoded = data();
    return decoded ? decoded->length() : 0;
  }
  std::shared_ptr<const SoundData> data() const {
    std::lock_guard lock(mutex_);
    return data_;
  }
  void decoded(std::shared_ptr<const SoundData> data) {
    std::lock_guard lock(mutex_);
    data_ = std::move(data);
  }

  const std::filesystem::path file;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const SoundData> data_;
};

void BackgroundAudioOutput::decode(AudioOutput* output, PendingSound& sound) {
  if (!output) return;  // no sound: the clip stays one that plays nothing
  auto data = output->load(sound.file);
  if (!data) Log::warning("The sound \"" + sound.file.string() + "\" cannot be read");
  sound.decoded(std::move(data));
}

BackgroundAudioOutput::BackgroundAudioOutput(Opener open) {
  opener_ = std::thread([this, open = std::move(open)] {
    std::unique_ptr<AudioOutput> output;
    try {
      output = open();
    } catch (const std::exception& e) {
      Log::warning(std::string("Sound is off: ") + e.what());
    }
    opened(std::move(output));
  });
}

BackgroundAudioOutput::~BackgroundAudioOutput() { opener_.join(); }

void BackgroundAudioOutput::opened(std::unique_ptr<AudioOutput> output) {
  // The clips asked for so far decode without the lock, so that the game's calls do not wait for
  // them; clips asked for meanwhile are taken on the next turn.
  for (;;) {
    std::vector<std::shared_ptr<PendingSound>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(toDecode_);
    }
    if (batch.empty() || !output) break;
    for (const auto& sound : batch) decode(output.get(), *sound);
  }
  {
    std::lock_guard lock(mutex_);
    // Clips asked for since the last turn: decoded now, under the lock, as on an open output.
    for (const auto& sound : toDecode_) decode(output.get(), *sound);
    toDecode_.clear();
    output_ = std::move(output);
    opening_ = false;
    if (output_) {
      for (EarlyVoice& voice : earlyVoices_) {
        const auto data = realData(voice.data);
        if (voice.stopped || !data) continue;
        const AudioClip clip{voice.path, data};
        voice.real = output_->play({clip, voice.loop, voice.volume, voice.gain, voice.source});
      }
    }
  }
  openingEnded_.notify_all();
}

bool BackgroundAudioOutput::waitUntilOpen() {
  std::unique_lock lock(mutex_);
  openingEnded_.wait(lock, [this] { return !opening_; });
  return output_ != nullptr;
}

std::shared_ptr<const SoundData> BackgroundAudioOutput::realData(const std::shared_ptr<const SoundData>& data) {
  if (const auto pending = std::dynamic_pointer_cast<const PendingSound>(data)) return pending->data();
  return data;
}

BackgroundAudioOutput::EarlyVoice* BackgroundAudioOutput::early(VoiceId voice) {
  return voice >= kEarlyVoices && voice - kEarlyVoices < earlyVoices_.size() ? &earlyVoices_[voice - kEarlyVoices]
                                                                             : nullptr;
}

const BackgroundAudioOutput::EarlyVoice* BackgroundAudioOutput::early(VoiceId voice) const {
  return const_cast<BackgroundAudioOutput*>(this)->early(voice);
}

std::shared_ptr<const SoundData> BackgroundAudioOutput::load(const std::filesystem::path& file) {
  std::lock_guard lock(mutex_);
  if (output_) return output_->load(file);
  // Opening: decoded once open. No output: a clip that plays nothing, as on a platform without sound.
  auto sound = std::make_shared<PendingSound>(file);
  if (opening_) toDecode_.push_back(sound);
  return sound;
}

VoiceId BackgroundAudioOutput::play(const PlayRequest& request) {
  std::lock_guard lock(mutex_);
  if (opening_) {
    earlyVoices_.push_back({request.clip.data, request.clip.path, std::string(request.source), request.loop,
                            request.volume, request.gain});
    return kEarlyVoices + (earlyVoices_.size() - 1);
  }
  if (!output_) return 0;
  const auto data = realData(request.clip.data);
  if (data == request.clip.data) return output_->play(request);
  if (!data) return 0;
  const AudioClip clip{request.clip.path, data};
  return output_->play({clip, request.loop, request.volume, request.gain, request.source});
}

void BackgroundAudioOutput::stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  if (EarlyVoice* e = early(voice)) {
    e->stopped = true;
    if (e->real) output_->stop(e->real);
  } else if (output_) {
    output_->stop(voice);
  }
}

bool BackgroundAudioOutput::isPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  if (const EarlyVoice* e = early(voice)) {
    if (opening_) return !e->stopped;
    return e->real && output_->isPlaying(e->real);
  }
  return output_ && output_->isPlaying(voice);
}

void BackgroundAudioOutput::setGain(VoiceId voice, float gain) {
  std::lock_guard lock(mutex_);
  if (EarlyVoice* e = early(voice)) {
    e->gain = gain;
    if (e->real) output_->setGain(e->real, gain);
  } else if (output_) {
    output_->setGain(voice, gain);
  }
}

}  // namespace engine
