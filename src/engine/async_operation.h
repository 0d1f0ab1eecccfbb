#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/task.h"

namespace engine {

// A result that arrives later, possibly from another thread. A task awaits it with
// `co_await op`, which gives the value or rethrows the failure; it is tested once per frame.
// Copies share the same result.
template <class T = void>
class AsyncOperation {
  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

  struct State {
    mutable std::mutex mutex;
    std::optional<Stored> value;
    std::exception_ptr error;
  };

 public:
  AsyncOperation() : state_(std::make_shared<State>()) {}

  template <class... V>
  void complete(V&&... value) {
    std::lock_guard lock(state_->mutex);
    if (finished()) return;
    if constexpr (std::is_void_v<T>) state_->value.emplace(true);
    else state_->value.emplace(std::forward<V>(value)...);
  }

  void fail(std::exception_ptr error) {
    std::lock_guard lock(state_->mutex);
    if (!finished()) state_->error = std::move(error);
  }

  bool done() const {
    std::lock_guard lock(state_->mutex);
    return finished();
  }

  // The value; rethrows the failure; throws std::logic_error when not done yet.
  T result() const {
    std::lock_guard lock(state_->mutex);
    if (state_->error) std::rethrow_exception(state_->error);
    if (!state_->value) throw std::logic_error("the asynchronous operation has not completed");
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

  auto operator co_await() const {
    struct Awaiter : detail::WaitAwaiter {
      AsyncOperation op;
      T await_resume() const { return op.result(); }
    };
    Awaiter a;
    a.kind = detail::WaitKind::Until;
    a.condition = [op = *this] { return op.done(); };
    a.op = *this;
    return a;
  }

 private:
  bool finished() const { return state_->value.has_value() || state_->error; }

  std::shared_ptr<State> state_;
};

}  // namespace engine
