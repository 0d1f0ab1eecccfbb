/*
 * Calls a listener and hands whatever it throws to Engine::logFailure, since an exception leaving
 * a noexcept function would terminate.
 */
#include "engine/signal.h"

#include "engine/engine.h"

namespace engine {

void invokeGuarded(const char* what, const std::function<void()>& call) noexcept {
  try {
    call();
  } catch (...) {
    Engine::logFailure(what, std::current_exception());
  }
}

}  // namespace engine
