#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "net/socket_io_client.h"
#include "peer_support/main_queue.h"
#include "peer_support/peer_server.h"

// A client whose events run through a test-drained queue and are recorded in arrival order, with
// its log lines kept for checks.
class ClientHarness {
  // Declared first: the client, destroyed first, may still log while it shuts down.
  mutable std::mutex logMutex_;
  std::vector<std::string> log_;

 public:
  struct Event {
    std::string name;
    std::string payload;
  };

  explicit ClientHarness(const std::string& address, bool autoReconnect = true, std::string caFile = {},
                         std::chrono::milliseconds connectTimeout = std::chrono::seconds(20)) {
    net::ClientConfig config;
    config.address = address;
    config.autoReconnect = autoReconnect;
    config.caFile = std::move(caFile);
    config.post = queue.executor();
    config.log = [this](logging::LogLevel, std::string_view text) {
      std::lock_guard lock(logMutex_);
      log_.emplace_back(text);
    };
    config.reconnectDelay = std::chrono::milliseconds(20);
    config.reconnectDelayMax = std::chrono::milliseconds(100);
    config.connectTimeout = connectTimeout;
    client = std::make_unique<net::SocketIoClient>(std::move(config));
    for (const char* name : {"connect", "disconnect"}) record(name);
  }

  void record(const std::string& name) {
    client->on(name, [this, name](const std::string& payload) { events.push_back({name, payload}); });
  }

  std::size_t count(const std::string& name) const {
    return std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; });
  }

  std::vector<std::string> payloads(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.name == name) out.push_back(e.payload);
    return out;
  }

  // Runs frames until `n` events of that name have come.
  bool waitFor(const std::string& name, std::size_t n = 1) {
    return queue.runUntil([&] { return count(name) >= n; });
  }

  bool logHas(const std::string& part) const {
    std::lock_guard lock(logMutex_);
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  bool waitLog(const std::string& part) {
    return queue.runUntil([&] { return logHas(part); });
  }

  peer::MainQueue queue;
  std::vector<Event> events;  // touched only by the test thread, through the queue
  std::unique_ptr<net::SocketIoClient> client;
};
