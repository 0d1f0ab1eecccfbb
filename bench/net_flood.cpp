// CPU time per received event: our socket.io client and the official JavaScript socket.io-client
// (bench/net/flood.js), one after the other on loopback against the same scripted peer server, each
// receiving a flood of 200,000 events that the server writes in one piece. Each side's figure is its
// whole process's user plus system time (getrusage; node's process.cpuUsage) from asking for the
// flood to its last event, over the number of events; best of the rounds. The JavaScript handler is
// given the event's argument parsed into an object, so ours parses its payload into a json::Value.
// Our main thread sleeps on a condition variable between tasks, as node's loop sleeps in epoll.
// Exits with 1 when ours takes more than half of theirs.
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "json/json.h"
#include "net/socket_io_client.h"
#include "peer_support/peer_server.h"

namespace {

constexpr int kEvents = 200000;
constexpr int kRounds = 5;

struct Figures {
  double cpuUsPerEvent = 0;
  double wallMs = 0;
};

double processCpuUs() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto us = [](const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; };
  return us(usage.ru_utime) + us(usage.ru_stime);
}

// Runs posted tasks on the thread that waits for them; that thread sleeps while there are none.
class WaitingQueue {
 public:
  net::Executor executor() {
    return [this](std::function<void()> task) {
      {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
      }
      ready_.notify_one();
    };
  }

  void runUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::deque<std::function<void()>> batch;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !tasks_.empty(); });
        batch.swap(tasks_);
      }
      for (auto& task : batch) task();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
};

Figures measureOurs(const std::string& address) {
  WaitingQueue queue;
  net::ClientConfig config;
  config.address = address;
  config.autoReconnect = false;
  config.post = queue.executor();
  net::SocketIoClient client(config);
  bool connected = false;
  int flooded = 0;
  int objects = 0;
  client.on("connect", [&](const std::string&) { connected = true; });
  client.on("n", [&](const std::string& payload) {
    ++flooded;
    if (json::parse(payload).isObject()) ++objects;
  });
  client.open();
  queue.runUntil([&] { return connected; });

  const double cpuStart = processCpuUs();
  const auto wallStart = std::chrono::steady_clock::now();
  client.emit("flood");
  queue.runUntil([&] { return flooded >= kEvents; });
  const double cpuUs = processCpuUs() - cpuStart;
  const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  client.close();
  if (objects != kEvents) throw std::runtime_error("the flood's payloads did not all read as objects");
  return {cpuUs / kEvents, wallMs};
}

Figures measureJavaScript(const std::string& address) {
  const auto script = peer::sourceDir() / "bench" / "net" / "flood.js";
  const std::string command = "node '" + script.string() + "' " + address + " " + std::to_string(kEvents);
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  char chunk[4096];
  while (std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
  if (::pclose(pipe) != 0) throw std::runtime_error("the JavaScript client failed: " + output);
  const auto figures = nlohmann::json::parse(output);
  return {figures.at("cpuUs").get<double>() / kEvents, figures.at("wallMs").get<double>()};
}

void keepBest(Figures& best, const Figures& round) {
  if (best.cpuUsPerEvent == 0 || round.cpuUsPerEvent < best.cpuUsPerEvent) best = round;
}

}  // namespace

int main() {
  try {
    if (!std::filesystem::exists(peer::sourceDir() / "bench" / "net" / "node_modules" / "socket.io-client"))
      throw std::runtime_error("run scripts/setup.sh first (npm ci in bench/net)");
    peer::PeerServer server;
    const std::string rules = nlohmann::json::array({{{"on", "flood"},
                                                      {"send", "n"},
                                                      {"repeat", kEvents},
                                                      {"burst", true},
                                                      {"data", {{"i", "$i"}, {"name", "player"}, {"score", 12.5}}}}})
                                  .dump();
    if (const auto failed = server.run(rules); !failed.empty()) throw std::runtime_error(failed);

    Figures ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
      keepBest(ours, measureOurs(server.address()));
      keepBest(theirs, measureJavaScript(server.address()));
    }
    std::printf("%d events, process user+system CPU time, best of %d rounds each\n", kEvents, kRounds);
    std::printf("%-26s %14s %12s\n", "client", "CPU/event (us)", "wall (ms)");
    std::printf("%-26s %14.3f %12.1f\n", "ours (C++)", ours.cpuUsPerEvent, ours.wallMs);
    std::printf("%-26s %14.3f %12.1f\n", "socket.io-client (JS)", theirs.cpuUsPerEvent, theirs.wallMs);
    const double ratio = ours.cpuUsPerEvent / theirs.cpuUsPerEvent;
    const bool met = ratio <= 0.5;
    std::printf("ours / theirs = %.2f (target <= 0.50): %s\n", ratio, met ? "met" : "missed");
    return met ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "net_flood: " << e.what() << '\n';
    return 2;
  }
}
