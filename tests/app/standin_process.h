#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "peer_support/node_process.h"

// The stand-in game server of tests/standin, run as a child process (node on PATH) on a free port
// of 127.0.0.1. Its output lines are collected; it ends with the test (its input closes).
class StandinProcess {
 public:
  // Starts the server with the given extra arguments and waits until it listens; throws
  // std::runtime_error when it does not.
  explicit StandinProcess(std::vector<std::string> arguments = {});

  int port() const { return port_; }
  std::vector<std::string> lines() const;
  // Waits for an output line that contains the fragment; returns it.
  std::optional<std::string> waitLine(std::string_view fragment, std::chrono::milliseconds timeout);

 private:
  std::vector<std::string> lines_;  // guarded by the process's mutex
  std::unique_ptr<peer::NodeProcess> process_;
  int port_ = 0;
};
