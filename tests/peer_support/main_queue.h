#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace peer {

// Stands in for the game's main-thread queue: any thread posts tasks, the test thread runs them,
// all those queued so far at each drain, as one frame of the game would.
class MainQueue {
 public:
  std::function<void(std::function<void()>)> executor() {
    return [this](std::function<void()> task) {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    };
  }

  // Runs every task queued so far; returns how many ran.
  std::size_t drain() {
    std::deque<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(tasks_);
    }
    for (auto& task : batch) task();
    return batch.size();
  }

  // How many tasks wait for the next drain.
  std::size_t pending() {
    std::lock_guard lock(mutex_);
    return tasks_.size();
  }

  // Drains frame after frame until done() holds or the time is up; returns done().
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      drain();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace peer
