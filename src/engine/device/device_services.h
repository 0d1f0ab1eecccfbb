#pragma once

#include <string>

namespace engine {

// What the device offers beyond the window: SDL on a real device, a recorder in the headless backend.
class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  // A short rumble; nothing on a device without one.
  virtual void vibrate(int milliseconds) = 0;
  // Opens the address in the browser or the app that handles it; false (and a warning) on failure.
  virtual bool openUrl(const std::string& url) = 0;
  // The platform's part of quitting the application (the engine ends its frame loop itself).
  virtual void quit() = 0;
  // The user's preferred language as a lower-case code ("en", "ru"); empty when unknown.
  virtual std::string preferredLanguage() = 0;
};

}  // namespace engine
