#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct Time;
class TaskScheduler;

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Until };

// One running task: the root coroutine (and through it every nested one) plus what it waits for.
struct TaskRecord {
  TaskScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  std::coroutine_handle<> root;         // owned; destroying it destroys the nested tasks too
  std::coroutine_handle<> resumePoint;  // the innermost task, to resume when the wait is over
  WaitKind wait = WaitKind::None;
  std::int64_t wakeFrame = 0;
  double wakeTime = 0;
  std::function<bool()> condition;
  std::uint64_t waitId = 0;
  bool running = false;
  bool finished = false;
};

}  // namespace detail

// A step-wise task: a coroutine that an owner component starts with startTask. Inside it,
// `co_await` nextFrame(), endOfFrame(), waitSeconds(s), waitUntil(pred), another Task or an
// AsyncOperation. Awaiting another Task runs it to its end as part of this one; its failure is
// rethrown here.
class Task {
 public:
  struct promise_type {
    detail::TaskRecord* record = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Resumer {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          auto next = h.promise().continuation;
          return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Resumer{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a task starts it at once and resumes the awaiting one when it ends.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Handle child;
      bool await_ready() const noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        child.promise().record = parent.promise().record;
        child.promise().continuation = parent;
        return child;
      }
      void await_resume() const {
        if (child && child.promise().error) std::rethrow_exception(child.promise().error);
      }
    };
    return Awaiter{handle_};
  }

 private:
  friend class TaskScheduler;
  explicit Task(Handle h) : handle_(h) {}
  Handle release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

namespace detail {

// What every wait awaits through: it records the wait in the task's record and suspends.
struct WaitAwaiter {
  WaitAwaiter() = default;
  explicit WaitAwaiter(WaitKind k, double s = 0, std::function<bool()> c = {})
      : kind(k), seconds(s), condition(std::move(c)) {}

  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == WaitKind::Until && condition(); }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

template <class F>
Task runStored(F f) {
  co_await f();
}

}  // namespace detail

// Resumes in the next frame, after the updates.
inline detail::WaitAwaiter nextFrame() { return detail::WaitAwaiter(detail::WaitKind::NextFrame); }
// Resumes at the end of the current frame, after every update, task and late hook.
inline detail::WaitAwaiter endOfFrame() { return detail::WaitAwaiter(detail::WaitKind::EndOfFrame); }
// Resumes in the first frame at which the given game time has passed.
inline detail::WaitAwaiter waitSeconds(double seconds) {
  return detail::WaitAwaiter(detail::WaitKind::Seconds, seconds);
}
// Goes on at once when the condition holds, otherwise tests it once per frame.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
  return detail::WaitAwaiter(detail::WaitKind::Until, 0, std::move(condition));
}

// Refers to a started task; stop() ends it. Empty or ended handles read as not running.
class TaskHandle {
 public:
  TaskHandle() = default;
  bool running() const;
  void stop();

 private:
  friend class TaskScheduler;
  explicit TaskHandle(std::weak_ptr<detail::TaskRecord> record) : record_(std::move(record)) {}
  std::weak_ptr<detail::TaskRecord> record_;
};

// Runs the tasks of every component. Owned by the engine.
class TaskScheduler {
 public:
  explicit TaskScheduler(const Time& time) : time_(time) {}
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the task's first step at once; it goes on from its first wait.
  TaskHandle start(Component& owner, Task task);
  void stop(detail::TaskRecord& record);
  void stopAllOf(const Component& owner);
  void stopAll();

  // Resumes the tasks whose frame, time or condition has come.
  void resumeFrameWaits();
  // Resumes the tasks that wait for the end of this frame.
  void resumeEndOfFrame();

  std::size_t runningCount() const;
  const Time& time() const { return time_; }

 private:
  void resume(detail::TaskRecord& record);
  bool conditionHolds(detail::TaskRecord& record);
  void finish(detail::TaskRecord& record);
  void compact();

  const Time& time_;
  std::vector<std::shared_ptr<detail::TaskRecord>> records_;
  std::size_t finishedCount_ = 0;
};

}  // namespace engine
