#pragma once

#include <string_view>

// The one door to the device log. Nothing secret (tokens, passwords, keys) is ever passed here.
class MyDebug {
 public:
  // Diagnostic texts that never reach the log.
  static void LogNew(std::string_view obj);
  // Writes only the lines of layer 200.
  static void MyLog(std::string_view obj, int layer);
  static void Log(std::string_view obj);
  // The sink of the server handlers' failure lines; it sends nothing to the server.
  static void LogServer(std::string_view obj);

  static constexpr int shownLayer = 200;
};
