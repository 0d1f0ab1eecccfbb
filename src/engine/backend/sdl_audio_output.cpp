/*
 * Plays clips through SDL_mixer, keeping in channels_ which voice was last started on each mixer
 * channel. play takes a free channel and notes the new voice and its clip there; the other calls
 * go from the voice back to its channel through channelOf and do nothing for a voice no longer
 * listed. A voice stays listed after its sound ends, until the channel is reused, so whether it
 * sounds is asked of the mixer. The backend passes the opening function to a BackgroundAudioOutput
 * instead of opening the device itself.
 */
#include "engine/backend/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/background_output.h"
#include "engine/backend/sdl_backend.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int initialChannels = 16;
constexpr int maxChannels = 64;

// Owns the mixer's chunk and frees it with the last shared pointer to the clip.
class Chunk : public SoundData {
 public:
  Chunk(Mix_Chunk* chunk, double bytesPerSecond) : chunk_(chunk), bytesPerSecond_(bytesPerSecond) {}
  ~Chunk() override { Mix_FreeChunk(chunk_); }
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;
  // alen counts bytes in the device's format: 88200 of them at 176400 a second last 0.5 s.
  double length() const override { return bytesPerSecond_ > 0 ? chunk_->alen / bytesPerSecond_ : 0; }
  Mix_Chunk* get() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
  double bytesPerSecond_;
};

// With SDL_mixer's maximum of 128, a gain of 0.5 gives 64; gains outside 0 to 1 are clamped.
int mixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    // Copied before the shutdown call can change SDL's error text. The destructor does not run
    // when a constructor throws, so the audio subsystem is closed here.
    std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("the sound device does not open: " + error);
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::warning("OGG sounds cannot be decoded: " + std::string(Mix_GetError()));
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // 44100 Hz, 2 channels and 16 bits give 44100 × 2 × 2 = 176400. If the query fails the rate
  // stays 0, and so do the clips' lengths.
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
    bytesPerSecond_ = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(initialChannels)));
}

SdlAudioOutput::~SdlAudioOutput() {
  // Playback stops first, so that no channel still reads a clip when clearing the table releases
  // it.
  Mix_HaltChannel(-1);
  channels_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const SoundData> SdlAudioOutput::load(const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) return nullptr;
  return std::make_shared<const Chunk>(chunk, bytesPerSecond_);
}

int SdlAudioOutput::channelOf(VoiceId voice) const {
  // 0 marks a channel without a voice, so looking for it would match an unused channel.
  if (voice == 0) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice == voice) return static_cast<int>(i);
  return -1;
}

int SdlAudioOutput::freeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0 && static_cast<int>(channels_.size()) < maxChannels) {
    channel = static_cast<int>(channels_.size());
    // Doubles the channels, 16 to 32 to 64, when all are busy. The old count is the index of the
    // first new one.
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(maxChannels, channel * 2))));
  }
  // If the mixer added none, the index still equals the table's size and is refused.
  return channel < static_cast<int>(channels_.size()) ? channel : -1;
}

VoiceId SdlAudioOutput::play(const PlayRequest& request) {
  // Null for a clip without data, or with data that another kind of output loaded.
  const auto* chunk = dynamic_cast<const Chunk*>(request.clip.data.get());
  if (!chunk) return 0;
  const int channel = freeChannel();
  if (channel < 0) {
    Log::warning("No free sound channel for \"" + request.clip.path + "\"");
    return 0;
  }
  // Set before playing, or the sound would start at the volume its channel had before.
  Mix_Volume(channel, mixerVolume(request.gain));
  if (Mix_PlayChannel(channel, chunk->get(), request.loop ? -1 : 0) < 0) {
    Log::warning("The sound \"" + request.clip.path + "\" does not play: " + Mix_GetError());
    return 0;
  }
  // Holds the clip while the mixer reads it, and lets go of the one that played here before.
  channels_[channel] = {nextVoice_, request.clip.data};
  return nextVoice_++;
}

void SdlAudioOutput::stop(VoiceId voice) {
  const int channel = channelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channels_[channel].voice = 0;
}

bool SdlAudioOutput::isPlaying(VoiceId voice) const {
  const int channel = channelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioOutput::setGain(VoiceId voice, float gain) {
  if (const int channel = channelOf(voice); channel >= 0 && Mix_Playing(channel))
    Mix_Volume(channel, mixerVolume(gain));
}

std::unique_ptr<AudioOutput> openSdlAudioOutput() {
  try {
    return std::make_unique<SdlAudioOutput>();
  } catch (const std::exception& e) {
    Log::warning(std::string("Sound is off: ") + e.what());
    return nullptr;
  }
}

std::unique_ptr<AudioOutput> openSdlAudioOutputOnOwnThread() {
  std::unique_ptr<AudioOutput> output = openSdlAudioOutput();
  SDL_TLSCleanup();
  return output;
}

// Opened off the path to the first frame: finding out that there is no device can take a tenth of
// a second.
std::unique_ptr<AudioOutput> SdlBackend::createAudioOutput() {
  return std::make_unique<BackgroundAudioOutput>(openSdlAudioOutputOnOwnThread);
}

}  // namespace engine
