#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

class AudioOutput;
class DeviceServices;
class Assets;
class Renderer;

struct ScreenSize {
  int width = 0;
  int height = 0;
  friend bool operator==(ScreenSize, ScreenSize) = default;
};

// What the engine needs from the platform. One implementation opens a real window through SDL2,
// the other runs without a display and with a clock that only tests move.
class Backend {
 public:
  virtual ~Backend() = default;

  // Monotonic clock, seconds.
  virtual double now() = 0;
  // Waits until the clock reaches the given time (frame pacing); returns at once when it already has.
  virtual void waitUntil(double time) = 0;
  // Handles pending platform events; false when the user asked to quit (the window was closed).
  virtual bool pumpEvents() = 0;
  // Shows the finished frame.
  virtual void present() = 0;

  // The drawable size, read every frame.
  virtual ScreenSize screenSize() const = 0;
  // Keeps the screen from dimming or sleeping while the game runs.
  virtual void setKeepScreenOn(bool on) = 0;
  // A writable folder that persists between runs, created when missing; empty when unavailable.
  virtual std::filesystem::path preferencesPath(std::string_view organisation, std::string_view application) = 0;
  // The folder holding the executable; empty when unknown.
  virtual std::filesystem::path executablePath() = 0;

  // Moves the pointer, key and text events collected since the last call to the end of out.
  virtual void takeInputEvents(std::vector<InputEvent>& out) {}
  // Text entry for a selected input field: text events start arriving and the on-screen keyboard
  // shows where the platform has one; stop hides it again.
  virtual void startTextInput() {}
  virtual void stopTextInput() {}
  // The sound output and the device services, made once each by the engine's audio and device
  // subsystems; nullptr when the platform has none (sound is then silent, device calls do nothing).
  virtual std::unique_ptr<AudioOutput> createAudioOutput();
  virtual std::unique_ptr<DeviceServices> createDeviceServices();
  // What frames are drawn with, pictures and fonts found through assets; nullptr when this
  // backend draws nothing.
  virtual std::unique_ptr<Renderer> createRenderer(const Assets& assets);
};

}  // namespace engine
