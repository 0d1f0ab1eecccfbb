#pragma once

#include <string_view>

#include "engine/log.h"

namespace engine::backend {

// Writes one line to the platform's log (SDL's log: stderr on desktop, logcat on Android).
void writeDeviceLog(LogLevel level, std::string_view text);

}  // namespace engine::backend
