/*
 * Gives audio tests real files to load: a uniquely named folder under the system's temporary
 * directory, and a writer that builds a WAV byte by byte. wav() assembles header and samples in a
 * string through put16 and put32, then hands it to file(), which creates the folders needed.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh assets folder of its own for a test, removed afterwards, with sound files written into it.
class TempAssets {
 public:
  TempAssets() {
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name is already taken, so the loop draws again until
    // the folder is new.
    do dir_ = base / ("mafia-sounds-" + std::to_string(entropy()) + std::to_string(entropy()));
    while (!std::filesystem::create_directory(dir_));
  }
  ~TempAssets() {
    // With an error code the removal does not throw, which would end the program from a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

  // A mono 16-bit PCM WAV file of the given length: a quiet 440 Hz tone.
  void wav(const std::string& relative, double seconds, int rate = 8000) {
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 header bytes plus two per sample. Half a
    // second at 8000 Hz is 4000 samples, so 8036.
    put32(bytes, 36 + samples * 2);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    put16(bytes, 1);  // PCM
    put16(bytes, 1);  // mono
    put32(bytes, static_cast<std::uint32_t>(rate));
    put32(bytes, static_cast<std::uint32_t>(rate) * 2);
    put16(bytes, 2);
    put16(bytes, 16);
    bytes += "data";
    put32(bytes, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
      put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * ((i * 440 * 2 / rate) % 2 ? 1 : -1))));
    file(relative, bytes);
  }

  void file(const std::string& relative, const std::string& content) {
    const auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

 private:
  // WAV numbers are little-endian, low byte first, whatever the machine's own order.
  static void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
  }
  static void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
  }

  std::filesystem::path dir_;
};
