#pragma once

#include <sys/types.h>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peer {

// A node script run as a child process (node on PATH) for a test: its input is a pipe the test
// writes to, and each line of its output is handed to onLine on a reader thread, under mutex().
// Closing its input and then SIGTERM (SIGKILL after 5 s) end it.
class NodeProcess {
 public:
  // args are node's arguments (the script first). With withStderr, its error output is read too.
  // Throws std::runtime_error (naming what) when it cannot be started.
  NodeProcess(std::string what, std::vector<std::string> args, bool withStderr,
              std::function<void(std::string line)> onLine);
  ~NodeProcess();
  NodeProcess(const NodeProcess&) = delete;
  NodeProcess& operator=(const NodeProcess&) = delete;

  void writeInput(const std::string& text);
  void stop();

  // The lock the output lines are handed over under, and the condition notified after each batch
  // of lines and when the output ends.
  std::mutex& mutex() const { return mutex_; }
  std::condition_variable& changed() { return changed_; }
  // Whether the output has ended (hold mutex()).
  bool ended() const { return ended_; }

  // Waits, holding mutex(), until done() holds or the output ends; returns done()'s last answer.
  template <class Done>
  bool waitFor(std::chrono::milliseconds timeout, Done done) {
    std::unique_lock lock(mutex_);
    bool met = false;
    changed_.wait_for(lock, timeout, [&] { return (met = done()) || ended_; });
    return met;
  }

 private:
  void readOutput();

  std::string what_;
  std::function<void(std::string)> onLine_;
  pid_t pid_ = -1;
  int stdinFd_ = -1;
  int stdoutFd_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool ended_ = false;
};

}  // namespace peer
