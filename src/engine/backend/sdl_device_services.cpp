/*
 * Provides vibration, link opening and the user's language through SDL. The first vibrate call
 * starts the haptic subsystem and picks a device, later calls reuse what that search found, and
 * the destructor closes the device before stopping the subsystem it belongs to.
 */
#include "engine/backend/sdl_device_services.h"

#include <SDL.h>

#include "engine/backend/sdl_backend.h"
#include "engine/log.h"

namespace engine {

SdlDeviceServices::~SdlDeviceServices() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (hapticInitialised_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDeviceServices::openHaptic() {
  // Set before anything can fail, so that a failed search is not repeated.
  hapticTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    Log::info(std::string("No haptics: ") + SDL_GetError());
    return;
  }
  hapticInitialised_ = true;
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    // The first device that can rumble is kept, which ends the loop; others are closed at once.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) haptic_ = haptic;
    else SDL_HapticClose(haptic);
  }
  if (!haptic_) Log::info("No device that can vibrate");
}

void SdlDeviceServices::vibrate(int milliseconds) {
  if (!hapticTried_) openHaptic();
  if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.75f, static_cast<Uint32>(milliseconds)) != 0)
    Log::warning(std::string("Vibration failed: ") + SDL_GetError());
}

bool SdlDeviceServices::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::warning(std::string("Opening a link failed: ") + SDL_GetError());
  return false;
}

std::string SdlDeviceServices::preferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  // Copied before SDL_free, because the text lies in the block SDL allocated.
  std::string language = locales[0].language ? locales[0].language : "";
  SDL_free(locales);
  return language;
}

std::unique_ptr<DeviceServices> SdlBackend::createDeviceServices() { return std::make_unique<SdlDeviceServices>(); }

}  // namespace engine
