#pragma once

#include "services/settings.h"

// The settings the client read once at start, for the game code (server host, TLS, analytics key,
// links). Every setting keeps its default until the start-up installs the loaded ones.
class AppSettings {
 public:
  static const services::Settings& get();
  static void set(services::Settings settings);
};
