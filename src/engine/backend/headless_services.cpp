// The headless backend's sound output and device services: nothing is heard or shown, everything
// asked for is written into the backend's records.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/backend/headless_backend.h"
#include "engine/device/device_services.h"

namespace engine {
namespace {

// A length of 0 stands for an unknown one, which play treats as lasting until stopped.
class HeadlessSound : public SoundData {
 public:
  explicit HeadlessSound(double length) : length_(length) {}
  double length() const override { return length_; }

 private:
  double length_;
};

// Little-endian: the bytes 10 01 00 00 (hex) give 272. The caller checks that four bytes follow
// at.
std::uint32_t readLe32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

// The length in seconds of a RIFF/WAVE file of fileSize bytes that starts with the given bytes;
// nullopt when it is not one.
std::optional<double> wavLength(std::string_view bytes, std::uintmax_t fileSize) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::uint32_t byteRate = 0;
  // Walks the chunks, each an 8-byte header (id, size) and its body. Only the given bytes are
  // searched, so a data chunk whose header lies beyond them gives nullopt.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = readLe32(bytes, at + 4);
    if (id == "data") {
      // A stated size larger than the file is cut to what is stored: in a file of 1044 bytes with
      // the data header at 36, at most 1000 bytes count, which is 0.5 s at 2000 bytes a second.
      const auto stored = std::min<std::uintmax_t>(size, fileSize - at - 8);
      // The rate is still 0 when no format chunk came before the data; without this test the
      // division would give infinity or NaN.
      return byteRate ? std::optional<double>(static_cast<double>(stored) / byteRate) : std::nullopt;
    }
    // The byte rate lies 8 bytes into the chunk's body, so 16 past its header's start.
    if (id == "fmt " && size >= 12 && at + 20 <= bytes.size()) byteRate = readLe32(bytes, at + 16);
    // Bodies are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// Voices end by the backend's clock alone, so a sound finishes only when a test advances it. The
// backend must outlive this object.
class HeadlessAudioOutput : public AudioOutput {
 public:
  HeadlessAudioOutput(HeadlessBackend& backend) : backend_(backend) {}

  // WAV files with their length; OGG files by their signature, of unknown length (they play until
  // stopped); anything else cannot be read.
  std::shared_ptr<const SoundData> load(const std::filesystem::path& file) override {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file that does not open leaves head empty; a missing one is then refused by file_size.
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return nullptr;
    if (auto length = wavLength(head, size)) return std::make_shared<const HeadlessSound>(*length);
    if (head.starts_with("OggS")) return std::make_shared<const HeadlessSound>(0);
    return nullptr;
  }

  VoiceId play(const PlayRequest& r) override {
    const double now = backend_.now();
    // Voices that ran out are dropped here; until then they stay listed, and playing() tells them
    // apart.
    std::erase_if(voices_, [&](const Voice& v) { return !playing(v); });
    // A clip of 1.5 s started at 2 gets the end time 3.5; a looping one, or one of unknown length,
    // gets -1.
    voices_.push_back({nextVoice_, r.clip.path, std::string(r.source), r.volume, r.loop,
                       r.loop || r.clip.length() <= 0 ? -1 : now + r.clip.length()});
    backend_.records().sounds.push_back(
        {SoundRecord::Kind::Play, r.clip.path, std::string(r.source), r.volume, r.gain, r.loop, now});
    return nextVoice_++;
  }

  void stop(VoiceId voice) override {
    const auto it = find(voice);
    if (it == voices_.end()) return;
    // A voice that already ended by itself is removed without a Stop record.
    if (playing(*it))
      backend_.records().sounds.push_back(
          {SoundRecord::Kind::Stop, it->clip, it->source, it->volume, 0, it->loop, backend_.now()});
    voices_.erase(it);
  }

  bool isPlaying(VoiceId voice) const override {
    const auto it = find(voice);
    return it != voices_.end() && playing(*it);
  }

  // Leaves no record: the gain in the records is the one given to play.
  void setGain(VoiceId, float) override {}

 private:
  struct Voice {
    VoiceId id;
    std::string clip, source;
    float volume;
    bool loop;
    double endsAt;  // -1: until stopped
  };
  std::vector<Voice>::const_iterator find(VoiceId id) const {
    return std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
  }
  // The end time itself no longer counts as playing.
  bool playing(const Voice& v) const { return v.endsAt < 0 || backend_.now() < v.endsAt; }

  HeadlessBackend& backend_;
  std::vector<Voice> voices_;
  VoiceId nextVoice_ = 1;
};

// Writes straight into the backend's own records, which must outlive it.
class HeadlessDeviceServices : public DeviceServices {
 public:
  explicit HeadlessDeviceServices(HeadlessRecords& records) : records_(records) {}
  void vibrate(int milliseconds) override { records_.vibrations.push_back(milliseconds); }
  bool openUrl(const std::string& url) override {
    records_.openedUrls.push_back(url);
    return true;
  }
  void quit() override { ++records_.quits; }
  std::string preferredLanguage() override { return records_.preferredLanguage; }

 private:
  HeadlessRecords& records_;
};

}  // namespace

std::unique_ptr<AudioOutput> HeadlessBackend::createAudioOutput() {
  return std::make_unique<HeadlessAudioOutput>(*this);
}

std::unique_ptr<DeviceServices> HeadlessBackend::createDeviceServices() {
  return std::make_unique<HeadlessDeviceServices>(records_);
}

}  // namespace engine
