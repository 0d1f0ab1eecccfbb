/*
 * Sends each line to the device log and then to every living LogCapture. Captures enter a shared
 * list on construction and leave it on destruction. Locks are taken in one order, the list's mutex
 * and then the capture's own, which must stay so to avoid a deadlock.
 */
#include "engine/log.h"

#include <algorithm>

#include "engine/backend/device_log.h"

namespace engine {
namespace {

std::mutex& capturesMutex() {
  static std::mutex m;
  return m;
}
std::vector<LogCapture*>& captures() {
  // Created on first use, so a capture made during static initialisation finds the list ready.
  static std::vector<LogCapture*> c;
  return c;
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  backend::writeDeviceLog(level, text);
  // Held through the whole loop, so a capture being destroyed on another thread waits and is not
  // written to after its end.
  std::lock_guard lock(capturesMutex());
  for (LogCapture* c : captures()) c->add(level, text);
}

logging::LogSink Log::sink() {
  return [](LogLevel level, std::string_view text) { write(level, text); };
}

LogCapture::LogCapture() {
  std::lock_guard lock(capturesMutex());
  captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(capturesMutex());
  std::erase(captures(), this);
}

void LogCapture::add(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  // The text is copied because the view may not outlive the call.
  lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (l.level == level) out.push_back(l.text);
  return out;
}

bool LogCapture::contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

std::size_t LogCapture::count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; });
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
