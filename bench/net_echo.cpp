// Our socket.io client against the official JavaScript socket.io-client (bench/net), one after the
// other on loopback against the same scripted peer server: echo round trip (median and 99th
// percentile) and events received per second, from the first to the last of a burst that the
// server writes in one piece. Prints both clients' figures; exits with 1 when ours
// is slower on either. MAFIA_BENCH_SHORT=1: one short round.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "net/socket_io_client.h"
#include "peer_support/peer_server.h"
#include "support.h"

namespace {

using Clock = std::chrono::steady_clock;

// Echoes sent before any time is kept, so that one-off start-up costs stay out of the median and
// the 99th percentile.
constexpr int kWarmUp = 200;
const int kRoundTrips = bench::rounds(5000, 500);
// Both the server's repeat count and the number each client waits for. If the two differed, the
// wait for the last event could end early or not at all.
const int kEvents = bench::rounds(50000, 5000);
const int kRounds = bench::rounds(5, 1);

// A zero in either latency field means "no round yet" to keepBest.
struct Figures {
  double medianUs = 0;
  double p99Us = 0;
  double eventsPerSecond = 0;
};

// Runs posted tasks on the thread that waits for them. That thread polls without sleeping, as a
// frame loop that never waits would, so the figures are the client's own and not a frame's length.
class PollingQueue {
 public:
  // The returned function holds a pointer to this queue, so the queue must outlive whoever posts
  // through it.
  net::Executor executor() {
    return [this](std::function<void()> task) {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    };
  }

  // The condition is checked between batches, not between tasks, so a counter may already be past
  // its goal on return. Conditions on counters therefore use >= and not ==.
  void runUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::deque<std::function<void()>> batch;
      {
        std::lock_guard lock(mutex_);
        // Taking the whole list keeps the lock short, and the tasks run without it. A task that
        // posts another would otherwise lock the same mutex twice; its new task lands in the next
        // batch.
        batch.swap(tasks_);
      }
      if (batch.empty()) std::this_thread::yield();
      for (auto& task : batch) task();
    }
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

// Takes a copy because it sorts. With 5000 values, 0.5 picks index 2500 and 0.99 picks index 4950;
// the min keeps a q of 1 on the last value. Needs at least one value.
double percentile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
}

// The queue is declared before the client and so destroyed after it, which keeps the executor's
// pointer valid for the client's whole life.
Figures measureOurs(const std::string& address) {
  PollingQueue queue;
  net::ClientConfig config;
  config.address = address;
  config.autoReconnect = false;
  config.post = queue.executor();
  net::SocketIoClient client(config);
  bool connected = false;
  int echoed = 0, flooded = 0;
  client.on("connect", [&](const std::string&) { connected = true; });
  client.on("echoed", [&](const std::string&) { ++echoed; });
  client.on("n", [&](const std::string&) { ++flooded; });
  client.open();
  queue.runUntil([&] { return connected; });

  // One echo is in flight at a time: the goal is set from the count before sending, and the call
  // returns once the answer has been counted. The result is thus latency in microseconds, not
  // throughput.
  const auto echo = [&](int seq) {
    const auto start = Clock::now();
    const int expected = echoed + 1;
    client.emit("echo", R"({"seq":)" + std::to_string(seq) + R"(,"text":"round trip"})");
    queue.runUntil([&] { return echoed >= expected; });
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  };
  for (int i = 0; i < kWarmUp; ++i) echo(i);
  std::vector<double> times;
  for (int i = 0; i < kRoundTrips; ++i) times.push_back(echo(i));

  // The clock starts only after an event has arrived, which leaves the request's own trip out of
  // the rate.
  client.emit("flood");
  queue.runUntil([&] { return flooded >= 1; });
  const auto first = Clock::now();
  queue.runUntil([&] { return flooded >= kEvents; });
  const double seconds = std::chrono::duration<double>(Clock::now() - first).count();
  client.close();
  return {percentile(times, 0.5), percentile(times, 0.99), (kEvents - 1) / seconds};
}

// Blocks until node exits, so the two clients never run at once. The script gets the same counts
// as our client and must print nothing but one JSON object; a parse error or a missing key throws
// and ends in main's catch.
Figures measureJavaScript(const std::string& address) {
  const auto script = peer::sourceDir() / "bench" / "net" / "bench.js";
  const std::string command =
      "node '" + script.string() + "' " + address + " " + std::to_string(kRoundTrips) + " " + std::to_string(kEvents);
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  char chunk[4096];
  while (std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
  // Checked before parsing, so that a failed script is reported with its own output instead of as
  // bad JSON.
  if (::pclose(pipe) != 0) throw std::runtime_error("the JavaScript client failed: " + output);
  const auto figures = nlohmann::json::parse(output);
  return {figures.at("medianUs").get<double>(), figures.at("p99Us").get<double>(),
          figures.at("eventsPerSecond").get<double>()};
}

// The best of the rounds on each figure.
void keepBest(Figures& best, const Figures& round) {
  // Each figure is kept on its own, so the result can mix rounds: 40/90 us and then 42/80 us gives
  // 40/80.
  if (best.medianUs == 0 || round.medianUs < best.medianUs) best.medianUs = round.medianUs;
  if (best.p99Us == 0 || round.p99Us < best.p99Us) best.p99Us = round.p99Us;
  best.eventsPerSecond = std::max(best.eventsPerSecond, round.eventsPerSecond);
}

void print(const char* who, const Figures& f) {
  std::printf("%-26s %12.1f %12.1f %16.0f\n", who, f.medianUs, f.p99Us, f.eventsPerSecond);
}

}  // namespace

// Exits with 2 when the comparison could not be made, which keeps a broken set-up apart from the 1
// of a slower client.
int main() {
  try {
    if (!std::filesystem::exists(peer::sourceDir() / "bench" / "net" / "node_modules" / "socket.io-client"))
      throw std::runtime_error("run scripts/setup.sh first (npm ci in bench/net)");
    peer::PeerServer server;
    // nlohmann::json turns a braced list of pairs that start with a string into an object, so this
    // is an array of two rules. Their event names must match the handlers in measureOurs.
    const std::string rules = nlohmann::json::array({{{"on", "echo"}, {"send", "echoed"}, {"echo", true}},
                                                     {{"on", "flood"},
                                                      {"send", "n"},
                                                      {"repeat", kEvents},
                                                      {"burst", true},
                                                      {"data", {{"i", "$i"}, {"name", "player"}, {"score", 12.5}}}}})
                                  .dump();
    if (const auto failed = server.run(rules); !failed.empty()) throw std::runtime_error(failed);

    Figures ours, theirs;
    // The clients take turns within each round, so a slow spell of the machine is less likely to
    // hit just one of them.
    for (int round = 0; round < kRounds; ++round) {
      keepBest(ours, measureOurs(server.address()));
      keepBest(theirs, measureJavaScript(server.address()));
    }
    std::printf("%d round trips, %d events, best of %d rounds each\n", kRoundTrips, kEvents, kRounds);
    std::printf("%-26s %12s %12s %16s\n", "client", "median (us)", "p99 (us)", "events/s");
    print("ours (C++)", ours);
    print("socket.io-client (JS)", theirs);
    // A tie counts as fast enough, but one lost figure is enough to fail.
    const bool asFast = ours.medianUs <= theirs.medianUs && ours.p99Us <= theirs.p99Us &&
                        ours.eventsPerSecond >= theirs.eventsPerSecond;
    std::printf("ours at least as fast on every figure: %s\n", asFast ? "yes" : "no");
    return bench::verdict(asFast);
  } catch (const std::exception& e) {
    std::cerr << "net_echo: " << e.what() << '\n';
    return 2;
  }
}
