#pragma once

#include <sys/types.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The stand-in game server of tests/standin, run as a child process (node on PATH) on a free port
// of 127.0.0.1. Its output lines are collected; it ends with the test (its input closes).
class StandinProcess {
 public:
  // Starts the server with the given extra arguments and waits until it listens; throws
  // std::runtime_error when it does not.
  explicit StandinProcess(std::vector<std::string> arguments = {});
  ~StandinProcess();
  StandinProcess(const StandinProcess&) = delete;
  StandinProcess& operator=(const StandinProcess&) = delete;

  int port() const { return port_; }
  std::vector<std::string> lines() const;
  // Waits for an output line that contains the fragment; returns it.
  std::optional<std::string> waitLine(std::string_view fragment, std::chrono::milliseconds timeout);

 private:
  void stop();
  void readOutput();

  pid_t pid_ = -1;
  int stdinFd_ = -1;
  int stdoutFd_ = -1;
  int port_ = 0;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  bool ended_ = false;
};
