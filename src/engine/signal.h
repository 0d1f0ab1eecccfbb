#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

// Runs one listener under the engine's failure rule: an exception is logged and swallowed.
void invokeGuarded(const char* what, const std::function<void()>& call) noexcept;

namespace detail {

// The shared state of one connection: whether it is still connected and, for a listener tied to an
// engine object, a weak handle to that object.
struct SignalSlot {
  bool connected = true;
  bool owned = false;
  Handle<const Object> owner;

  bool live() const { return connected && (!owned || !owner.missing()); }
};

}  // namespace detail

// A handle to one listener of a Signal; copies refer to the same listener. Default-constructed, or
// once its signal is gone, it is inert: connected() is false and disconnect() does nothing.
class Connection {
 public:
  Connection() = default;

  // Removes the listener; it does not run again, not even later in an invoke already under way.
  void disconnect() {
    if (auto slot = slot_.lock()) slot->connected = false;
  }
  // False once disconnected, once its signal is gone, or once the object it is tied to is destroyed.
  bool connected() const {
    auto slot = slot_.lock();
    return slot && slot->live();
  }

 private:
  template <class...>
  friend class Signal;
  explicit Connection(std::weak_ptr<detail::SignalSlot> slot) : slot_(std::move(slot)) {}

  std::weak_ptr<detail::SignalSlot> slot_;
};

// Owns a Connection and disconnects it when destroyed or given another one. Movable, not copyable.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection connection) : connection_(std::move(connection)) {}  // NOLINT: implicit
  ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      connection_.disconnect();
      connection_ = std::exchange(other.connection_, {});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { connection_.disconnect(); }

  void disconnect() { connection_.disconnect(); }
  bool connected() const { return connection_.connected(); }
  // Gives the connection up without disconnecting it.
  Connection release() { return std::exchange(connection_, {}); }

 private:
  Connection connection_;
};

// A list of listeners an object fires (a click, a changed value, the end of an edit, ...).
//
// Listeners run in the order they were connected; one that throws is logged and the others still
// run. A listener connected during an invoke first runs at the next one; a listener disconnected
// during an invoke, or whose object was destroyed by an earlier listener, does not run in it.
//
// A listener tied to an engine object (a component's method, or a lambda with an owner) is never
// called once that object is destroyed and then drops out by itself, so its Connection need not be
// kept. A listener without an owner stays until disconnected or until the signal is gone: the caller
// keeps its Connection (or a ScopedConnection) when it must stop listening earlier.
//
// Destroying the signal disconnects every listener; their Connections stay safe to use.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { disconnectAll(); }

  // A method of an engine object (component or game object), called while the object exists.
  template <class T, class M>
  requires std::derived_from<T, M> && std::derived_from<T, Object> Connection connect(T& target,
                                                                                      void (M::*method)(Args...)) {
    T* object = &target;
    return add(&target, [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
  }
  // A callable tied to an engine object: called while the owner exists.
  Connection connect(const Object& owner, Listener fn) { return add(&owner, std::move(fn)); }
  // A callable without an owner (tests, listeners outside the scene): see the class comment.
  Connection connect(Listener fn) { return add(nullptr, std::move(fn)); }

  // Runs the listeners connected when the call starts, each under the failure rule.
  void invoke(Args... args) const {
    prune();
    if (slots_.empty()) return;
    const auto snapshot = slots_;  // listeners may connect, disconnect or destroy this signal
    for (const auto& slot : snapshot)
      if (slot->live()) invokeGuarded("a signal listener", [&] { slot->fn(args...); });
  }
  void operator()(Args... args) const { invoke(std::forward<Args>(args)...); }

  // Listeners that would run now.
  std::size_t listenerCount() const {
    std::size_t count = 0;
    for (const auto& slot : slots_) count += slot->live() ? 1 : 0;
    return count;
  }
  void disconnectAll() {
    for (const auto& slot : slots_) slot->connected = false;
    slots_.clear();
  }

 private:
  struct Slot : detail::SignalSlot {
    Listener fn;
  };

  Connection add(const Object* owner, Listener fn) {
    prune();
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(fn);
    if (owner) {
      slot->owned = true;
      slot->owner = owner;
    }
    if (!slot->fn || !slot->live()) return Connection();  // nothing to call: inert at once
    slots_.push_back(slot);
    return Connection(slot);
  }
  // Forgets listeners that were disconnected or whose object is gone.
  void prune() const {
    std::erase_if(slots_, [](const auto& slot) {
      if (slot->live()) return false;
      slot->connected = false;
      return true;
    });
  }

  mutable std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
