#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "logging/log_sink.h"

namespace engine {

using LogLevel = logging::LogLevel;

struct LogLine {
  LogLevel level;
  std::string text;
};

// The device log (SDL's log, which reaches the phone's system log). Safe to call from any thread.
// Debug lines go to the platform log at its debug priority, hidden unless that is turned on.
struct Log {
  static void write(LogLevel level, std::string_view text);
  // The device log as a sink, for the layers below the engine (network, JSON reader, services).
  static logging::LogSink sink();
  static void info(std::string_view text) { write(LogLevel::Info, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }
};

// Records every line written to the device log while it lives (tests read them back).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  // Texts of the lines at one level, in order.
  std::vector<std::string> texts(LogLevel level) const;
  // Whether some line (at any level) contains the fragment.
  bool contains(std::string_view fragment) const;
  std::size_t count(LogLevel level) const;
  void clear();

 private:
  friend struct Log;
  void add(LogLevel level, std::string_view text);

  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
