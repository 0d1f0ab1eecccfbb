#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <iostream>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "net/socket_io_client.h"
#include "peer_support/main_queue.h"
#include "peer_support/peer_server.h"

namespace {

using namespace std::chrono_literals;

struct Counters {
  std::atomic<int> connects{0};
  std::atomic<int> disconnects{0};
  std::atomic<int> echoes{0};
};

std::unique_ptr<net::SocketIoClient> makeClient(const std::string& address, bool autoReconnect, peer::MainQueue& queue,
                                                Counters& counters) {
  net::ClientConfig config;
  config.address = address;
  config.autoReconnect = autoReconnect;
  config.post = queue.executor();
  config.log = [](logging::LogLevel, std::string_view) {};
  config.reconnectDelay = 2ms;
  config.reconnectDelayMax = 20ms;
  config.connectTimeout = 3s;
  auto client = std::make_unique<net::SocketIoClient>(std::move(config));
  client->on("connect", [&counters](const std::string&) { ++counters.connects; });
  client->on("disconnect", [&counters](const std::string&) { ++counters.disconnects; });
  client->on("echoed", [&counters](const std::string&) { ++counters.echoes; });
  return client;
}

// A thousand operations in random order from four threads, on clients of their own and on one
// client they share, while another thread makes the server drop or close every connection.
TEST(NetStress, RandomOperationsWhileTheServerDropsConnections) {
  peer::PeerServer server;
  ASSERT_EQ(server.run(R"({"on":"echo","send":"echoed","echo":true})"), "");
  peer::MainQueue queue;
  Counters counters;
  const auto shared = makeClient(server.address(), true, queue, counters);

  std::atomic<bool> running{true};
  std::thread dropper([&] {
    for (int i = 0; running; ++i) {
      server.submit(i % 3 == 2 ? R"({"disconnect":true,"all":true})" : R"({"drop":true,"all":true})");
      std::this_thread::sleep_for(15ms);
    }
  });

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  constexpr int kThreads = 4;
  constexpr int kOperationsPerThread = 250;
  std::vector<std::thread> workers;
  std::atomic<int> finished{0};
  // On a loaded machine connecting can be slow: go on past the planned operations until some
  // connection was actually lost, within a bound.
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  const auto keepGoing = [&](int op) {
    return op < kOperationsPerThread || (counters.disconnects == 0 && std::chrono::steady_clock::now() < deadline);
  };
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      std::mt19937 random(seed + t);
      std::array<std::unique_ptr<net::SocketIoClient>, 3> own;
      for (int op = 0; keepGoing(op); ++op) {
        auto& slot = own[random() % own.size()];
        if (!slot) slot = makeClient(server.address(), random() % 2 == 0, queue, counters);
        net::SocketIoClient& client = random() % 4 == 0 ? *shared : *slot;
        switch (random() % 7) {
          case 0: client.open(); break;
          case 1: client.close(); break;
          case 2: client.emit("echo", R"({"n":)" + std::to_string(op) + "}"); break;
          case 3: client.emit("ev"); break;
          case 4: slot.reset(); break;
          case 5:
            client.open();
            client.close();
            client.open();
            break;
          default: (void)client.isConnected(); break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
      }
      ++finished;
    });
  }
  // This thread plays the game's main thread meanwhile.
  queue.runUntil([&] { return finished == kThreads; }, 200s);
  for (auto& worker : workers) worker.join();
  running = false;
  dropper.join();
  ASSERT_EQ(server.run(R"({"wait":0})"), "");  // every drop handed over has been done

  // The shared client still works once the server stops dropping.
  shared->open();
  ASSERT_TRUE(queue.runUntil([&] { return shared->isConnected(); }));
  const int echoes = counters.echoes;
  shared->emit("echo", "{}");
  EXPECT_TRUE(queue.runUntil([&] { return counters.echoes > echoes; }));
  std::cout << "connects " << counters.connects << ", disconnects " << counters.disconnects << ", echoes "
            << counters.echoes << '\n';
  EXPECT_GT(counters.connects.load(), 0);
  EXPECT_GT(counters.disconnects.load(), 0);
}

}  // namespace
