/*
 * Translates the engine's log level into an SDL priority; a level without its own test goes out as
 * info.
 */
#include "engine/backend/device_log.h"

#include <SDL.h>

#include <string>

namespace engine::backend {

void writeDeviceLog(LogLevel level, std::string_view text) {
  SDL_LogPriority priority = SDL_LOG_PRIORITY_INFO;
  if (level == LogLevel::Debug) priority = SDL_LOG_PRIORITY_DEBUG;
  if (level == LogLevel::Warning) priority = SDL_LOG_PRIORITY_WARN;
  if (level == LogLevel::Error) priority = SDL_LOG_PRIORITY_ERROR;
  // A string_view need not end in a zero byte, which "%s" needs.
  const std::string line(text);
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
}

}  // namespace engine::backend
