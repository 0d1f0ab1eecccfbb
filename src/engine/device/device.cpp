/*
 * Passes device requests on to the services the backend supplies, or to a do-nothing substitute
 * when it supplies none, so services_ is set once construction ends. The screen size is copied
 * from the backend in the constructor and again by an Input frame hook, so the updates and later
 * phases of a frame read one value. That hook captures the device, so the destructor removes it,
 * and the engine must outlive the device. Links are checked before the platform sees them.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <cctype>

#include "engine/engine.h"

#ifndef MAFIA_APP_VERSION
#error "MAFIA_APP_VERSION must be defined by the build"
#endif

namespace engine {
namespace {

// What a platform without device services does: nothing, in English.
class NoDeviceServices : public DeviceServices {
 public:
  void vibrate(int) override {}
  bool openUrl(const std::string&) override {
    Log::warning("Links cannot be opened on this platform");
    return false;
  }
  void quit() override {}
  std::string preferredLanguage() override { return {}; }
};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char c) {
           return p == std::tolower(static_cast<unsigned char>(c));
         });
}

}  // namespace

Device::Device(Engine& engine) : engine_(engine), services_(engine.backend().createDeviceServices()) {
  if (!services_) services_ = std::make_unique<NoDeviceServices>();
  screen_ = engine.backend().screenSize();
  hook_ = engine.addFrameHook(FramePhase::Input, [this] { screen_ = engine_.backend().screenSize(); });
}

Device::~Device() { engine_.removeFrameHook(hook_); }

Device& Device::of(Engine& engine) { return engine.subsystem<Device>(); }

void Device::vibrate() { services_->vibrate(vibrationMilliseconds); }

bool Device::isWebLink(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes above 0x7f could be negative where char is signed and would count as
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7f;
  });
}

bool Device::openUrl(std::string_view url) {
  if (!isWebLink(url)) {
    // The address may hold a token in its query: name only the scheme part.
    const std::string_view scheme = url.substr(0, std::min(url.find(':'), std::size_t{16}));
    // With no colon in the address, at most its first 16 characters are named.
    Log::warning("Link refused: only http and https links are opened (got \"" + std::string(scheme) + ":...\")");
    return false;
  }
  return services_->openUrl(std::string(url));
}

void Device::quit() {
  services_->quit();
  engine_.quit();
}

std::string_view Device::version() { return MAFIA_APP_VERSION; }

std::string Device::preferredLanguage() {
  std::string language = services_->preferredLanguage();
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return language.empty() ? "en" : language;
}

}  // namespace engine
