// CPU time per received event: our socket.io client and the official JavaScript socket.io-client
// (bench/net/flood.js), one after the other on loopback against the same scripted peer server, each
// receiving a flood of 200,000 events that the server paces as a busy server would: 2,000 events
// written per turn of its event loop. Each side's figure is its whole process's user plus system
// time (getrusage; node's process.cpuUsage) from asking for the flood to its last event, over the
// number of events; the rounds alternate between the two, and the median, least and greatest are
// printed (MAFIA_BENCH_SHORT=1: one short round). The JavaScript handler is
// given the event's argument parsed into an object, so ours parses its payload into a json::Value.
// Our main thread sleeps on a condition variable between tasks, as node's loop sleeps in epoll.
// Exits with 1 when ours takes more than half of theirs (the medians).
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
#include <vector>

#include "json/json.h"
#include "net/socket_io_client.h"
#include "peer_support/peer_server.h"
#include "support.h"

namespace {

const int kEvents = bench::rounds(200000, 20000);
const int kRounds = bench::rounds(7, 1);
constexpr int kPerTurn = 2000;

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
                                                      {"perTurn", kPerTurn},
                                                      {"data", {{"i", "$i"}, {"name", "player"}, {"score", 12.5}}}}})
                                  .dump();
    if (const auto failed = server.run(rules); !failed.empty()) throw std::runtime_error(failed);

    std::vector<double> oursCpu, theirsCpu, oursWall, theirsWall;
    for (int round = 0; round < kRounds; ++round) {
      const Figures o = measureOurs(server.address());
      const Figures t = measureJavaScript(server.address());
      oursCpu.push_back(o.cpuUsPerEvent);
      oursWall.push_back(o.wallMs);
      theirsCpu.push_back(t.cpuUsPerEvent);
      theirsWall.push_back(t.wallMs);
    }
    const auto ours = bench::Spread::of(oursCpu), theirs = bench::Spread::of(theirsCpu);
    std::printf("%d events paced %d per turn of the server's loop; process user+system CPU time; %d rounds each\n",
                kEvents, kPerTurn, kRounds);
    std::printf("%-24s %-28s %s\n", "client", "CPU/event us: median (min-max)", "wall ms: median (min-max)");
    std::printf("%-24s %-28s %s\n", "ours (C++)", bench::describe(ours, 3).c_str(),
                bench::describe(bench::Spread::of(oursWall), 1).c_str());
    std::printf("%-24s %-28s %s\n", "socket.io-client (JS)", bench::describe(theirs, 3).c_str(),
                bench::describe(bench::Spread::of(theirsWall), 1).c_str());
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) ratios.push_back(oursCpu[round] / theirsCpu[round]);
    const double ratio = ours.median / theirs.median;
    const bool met = ratio <= 0.5;
    std::printf("ours / theirs, of the medians = %.2f (target <= 0.50): %s; round by round %s\n", ratio,
                met ? "met" : "missed", bench::describe(bench::Spread::of(ratios), 2).c_str());
    return bench::verdict(met);
  } catch (const std::exception& e) {
    std::cerr << "net_flood: " << e.what() << '\n';
    return 2;
  }
}
