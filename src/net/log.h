#pragma once

#include <functional>
#include <string>

namespace net {

enum class LogLevel { Debug, Info, Warning, Error };

// Receives the network layer's log lines. Called from the network thread as well as from callers'
// threads, so it must be safe to call from any thread.
using LogSink = std::function<void(LogLevel level, const std::string& text)>;

}  // namespace net
