/*
 * Keeps one process-wide settings object in a function-local static, default-built on first use;
 * set() replaces its contents.
 */
#include "core/state/AppSettings.h"

namespace {

services::Settings& current() {
  static services::Settings settings;
  return settings;
}

}  // namespace

const services::Settings& AppSettings::get() { return current(); }

void AppSettings::set(services::Settings settings) { current() = std::move(settings); }
