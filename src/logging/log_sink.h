#pragma once

// The one shape of a log destination, shared by the engine, the network layer, the JSON reader
// and the services: a level and one line of text (no line end). Header only, so each of those
// layers may use it without depending on another; the engine's device log is one such sink and
// is handed to the others at start.

#include <functional>
#include <string_view>

namespace logging {

enum class LogLevel { Debug, Info, Warning, Error };

// Receives one line. The text is only valid during the call. A sink handed to code that logs
// from several threads (the network layer) must be safe to call from any thread. Code that is
// given an empty sink drops its lines.
using LogSink = std::function<void(LogLevel level, std::string_view text)>;

}  // namespace logging
