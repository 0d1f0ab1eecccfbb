#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Runs one listener under the engine's failure rule: an exception is logged and swallowed.
void invokeGuarded(const char* what, const std::function<void()>& call) noexcept;

// A list of callbacks a widget fires (click, value changed, end of edit, ...). Listeners run in the
// order they were added; one that throws is logged and the others still run. A listener may add or
// remove listeners while the event fires; the change applies from the next firing.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for removeListener.
  int addListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void removeListener(int id) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.id == id; });
  }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void invoke(Args... args) const {
    if (listeners_.empty()) return;
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot)
      invokeGuarded("a UI callback", [&] { entry.listener(args...); });
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
