/*
 * Loads clips through the output, once per asset path, and turns the master volume into a factor
 * that sources multiply into their own. Sources also play through the output held here. It is
 * never null after construction: a silent one stands in when the backend has none.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace engine {
namespace {

// Plays nothing: the output of a platform without sound. Clips still load (as files that exist),
// so that the game behaves the same with and without a sound device.
class SilentOutput : public AudioOutput {
 public:
  std::shared_ptr<const SoundData> load(const std::filesystem::path&) override {
    struct Nothing : SoundData {
      double length() const override { return 0; }
    };
    // One shared non-null object, since a null result would make the clip count as unreadable.
    static const auto nothing = std::make_shared<const Nothing>();
    return nothing;
  }
  VoiceId play(const PlayRequest&) override { return 0; }
  void stop(VoiceId) override {}
  bool isPlaying(VoiceId) const override { return false; }
  void setGain(VoiceId, float) override {}
};

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine), output_(engine.backend().createAudioOutput()) {
  if (!output_) output_ = std::make_unique<SilentOutput>();
}

Audio::~Audio() = default;

Audio& Audio::of(Engine& engine) { return engine.subsystem<Audio>(); }

AudioClipPtr Audio::clip(std::string_view assetPath) {
  std::string key(assetPath);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  AudioClipPtr clip;
  // Checked before the lookup, which would log a second warning for the same path.
  if (!Assets::isSafePath(assetPath)) {
    Log::warning("Sound path refused: \"" + key + "\"");
  } else if (auto file = engine_.assets().find(assetPath, {".ogg", ".wav"}); !file) {
    Log::warning("No sound \"" + key + "\" (.ogg or .wav) in the assets");
  } else if (auto data = output_->load(*file)) {
    clip = std::make_shared<const AudioClip>(AudioClip{key, std::move(data)});
  } else {
    Log::warning("The sound \"" + file->string() + "\" cannot be read");
  }
  // Failures are cached as nullptr too, so a bad path warns once and is not searched for again.
  clips_.emplace(std::move(key), clip);
  return clip;
}

float Audio::gainOfDb(float db) {
  // The negated test sends NaN to silence too; -20 dB gives 0.1.
  if (!(db > silentDb)) return 0;
  return std::min(1.0f, std::pow(10.0f, db / 20.0f));
}

void Audio::setMasterVolumeDb(float db) {
  if (std::isnan(db)) {
    Log::warning("Master volume refused: not a number");
    return;
  }
  masterDb_ = std::clamp(db, silentDb, 0.0f);
  masterGain_ = gainOfDb(masterDb_);
  // A voice holds the gain it was last given, so sources must send theirs again.
  for (AudioSource* source : engine_.findObjectsOfType<AudioSource>(true)) source->applyGain();
}

}  // namespace engine
