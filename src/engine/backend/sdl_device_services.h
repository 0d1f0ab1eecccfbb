#pragma once

#include "engine/device/device_services.h"

struct _SDL_Haptic;

namespace engine {

// Device services through SDL: haptics for vibration (opened on first use), SDL_OpenURL,
// SDL_GetPreferredLocales.
class SdlDeviceServices : public DeviceServices {
 public:
  SdlDeviceServices() = default;
  ~SdlDeviceServices() override;
  SdlDeviceServices(const SdlDeviceServices&) = delete;
  SdlDeviceServices& operator=(const SdlDeviceServices&) = delete;

  void vibrate(int milliseconds) override;
  bool openUrl(const std::string& url) override;
  void quit() override {}
  std::string preferredLanguage() override;

 private:
  void openHaptic();

  bool hapticTried_ = false;
  bool hapticInitialised_ = false;
  _SDL_Haptic* haptic_ = nullptr;
};

}  // namespace engine
