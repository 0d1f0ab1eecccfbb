/*
 * Default factories for a backend without sound or device services; Audio replaces the null output
 * with a silent one.
 */
#include "engine/backend/backend.h"

#include "engine/audio/audio_output.h"
#include "engine/device/device_services.h"

namespace engine {

std::unique_ptr<AudioOutput> Backend::createAudioOutput() { return nullptr; }

std::unique_ptr<DeviceServices> Backend::createDeviceServices() { return nullptr; }

}  // namespace engine
