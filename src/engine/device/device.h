#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/backend.h"
#include "engine/device/device_services.h"

namespace engine {

class Engine;

// The device as the game sees it: vibration, opening links, quitting, the screen's size in pixels
// (read every frame), the application's version and the preferred language. One per engine
// (Engine::subsystem).
class Device {
 public:
  static constexpr int vibrationMilliseconds = 400;

  explicit Device(Engine& engine);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  static Device& of(Engine& engine);

  void vibrate();
  // Only http and https addresses are opened (links can come from settings or the server);
  // anything else is refused with a warning. Returns whether the link was handed to the platform.
  bool openUrl(std::string_view url);
  // Ends the frame loop after this frame.
  void quit();

  // As read at the start of this frame (or when the device was first asked for).
  ScreenSize screenSize() const { return screen_; }
  int screenWidth() const { return screen_.width; }
  int screenHeight() const { return screen_.height; }

  // The application's version text, fixed when it is built ("1.0.0").
  static std::string_view version();
  // A lower-case language code; "en" when the platform tells none.
  std::string preferredLanguage();

  // Whether the address is an http or https link with a host; no spaces or control characters.
  static bool isWebLink(std::string_view url);

 private:
  Engine& engine_;
  std::unique_ptr<DeviceServices> services_;
  ScreenSize screen_;
  int hook_ = 0;
};

}  // namespace engine
