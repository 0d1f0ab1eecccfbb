#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "core/files/MyDebug.h"

// The line a server event handler writes when its body fails.
enum class GuardLine {
  Err,    // "ERR - " and the failure's text
  Error,  // "ERROR!!! - " and the failure's text
  Plain,  // the failure's text alone
};

std::string_view guardPrefix(GuardLine kind);

// Runs a handler's body; any failure is written as one line of the given kind through
// MyDebug::LogServer and ends the body there (what it had already changed stays changed).
// Returns whether the body finished.
template <class F>
bool guardHandler(GuardLine kind, F&& body) noexcept {
  std::string text;
  try {
    std::forward<F>(body)();
    return true;
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
    text = "unknown failure";
  }
  try {
    MyDebug::LogServer(std::string(guardPrefix(kind)) + text);
  } catch (...) {
  }
  return false;
}

// A handler that runs body under guardHandler; for registering on the server link:
//   socket.On("gameStart", guarded(GuardLine::Error, [](const SocketIOEvent& e) { ... }));
template <class F>
auto guarded(GuardLine kind, F body) {
  return [kind, body = std::move(body)](const auto&... args) { guardHandler(kind, [&] { body(args...); }); };
}
