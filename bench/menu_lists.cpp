// The menu's growing lists through the real handlers, on the headless engine with the client's own
// scenes and an offline link signed in through the sign-in screen: "resultLogin" with N friends
// (the friends list built) and with an old chat of N lines, one "friendOnlineOffline" among N
// friends and one "chatMessageCome" after N lines. Each event is handed to the link as its network
// thread would and delivered in one frame; a single event's cost is a frame that delivers a batch
// of such events, less an idle frame, divided by the batch.
// Prints min/median/max per size and the ratios the lists must keep: 1,000 to 10,000 at most 15x
// the time, one update at 10,000 at most 3x its cost at 100. MAFIA_BENCH_SHORT=1 runs small sizes
// only (no targets). Exit status 1 when a target is missed, 2 when the client cannot be set up.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/ui/button.h"
#include "offline_client.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
  double min = 0, median = 0, max = 0;
};

Figures figuresOf(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms.front(), ms[ms.size() / 2], ms.back()};
}

// A signed-in client in the menu, with a data folder of its own under dataDir (so that no sign-in
// method stored by an earlier one is used).
class Client {
 public:
  explicit Client(const std::filesystem::path& base) {
    static int made = 0;
    const std::filesystem::path dataDir = base / ("client" + std::to_string(++made));
    std::filesystem::create_directories(dataDir);
    auto backend = std::make_unique<engine::HeadlessBackend>();
    clock_ = backend.get();
    engine::EngineConfig config;
    config.randomSeed = 1;
    config.dataDir = dataDir;
    game_ = std::make_unique<engine::Engine>(std::move(backend), config);
    link_ = &bench::installClient(*game_);
    game_->loadScene("Menu");
    frames(3);
  }
  ~Client() { MyParametrs::resetAll(); }

  // Signs in with the desktop test button and the given sign-in reply; false when the menu did not
  // come up. Returns the milliseconds of the frame that delivered the reply.
  double signIn(const std::string& reply, bool& ok) {
    engine::GameObject* button = game_->find("Canvas/LoginController/LoginUI/LoginPanel/DesktopTestButton");
    engine::Button* desktop = button ? button->getComponent<engine::Button>() : nullptr;
    ok = desktop != nullptr;
    if (!ok) return 0;
    desktop->onClick.invoke();
    link_->receive("connect", "");
    frames(2);
    const double ms = deliver("resultLogin", reply);
    frames(2);
    engine::GameObject* menu = game_->find("Canvas/Menu/MenuUI");
    ok = menu && menu->activeInHierarchy();
    return ms;
  }
  // Hands one event to the link and runs the frame that delivers it; its milliseconds.
  double deliver(const std::string& event, std::string payload) {
    link_->receive(event, std::move(payload));
    return frame();
  }
  // Hands the events to the link and runs the one frame that delivers them all; its milliseconds.
  double deliver(const std::vector<std::pair<std::string, std::string>>& events) {
    for (const auto& [name, payload] : events) link_->receive(name, payload);
    return frame();
  }
  double frame() {
    clock_->advanceClock(1.0 / 60.0);
    const auto start = Clock::now();
    game_->step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

 private:
  engine::HeadlessBackend* clock_ = nullptr;
  std::unique_ptr<engine::Engine> game_;
  SocketIOComponent* link_ = nullptr;
};

std::string friendsJson(int n) {
  std::string out = "[";
  for (int i = 0; i < n; ++i)
    out += std::string(i ? "," : "") + R"({"nick":"friend)" + std::to_string(i) + R"(","mmr":)" +
           std::to_string(i % 120) + R"(,"wins":1,"loose":2,"isOnline":)" + (i % 3 ? "false" : "true") +
           R"(,"arMessages":[{"author":"friend)" + std::to_string(i) +
           R"(","message":"hi","colorNick":"#AAAAAA","isRead":false}]})";
  return out + "]";
}

std::string chatJson(int n) {
  std::string out = "[";
  for (int i = 0; i < n; ++i)
    out += std::string(i ? "," : "") + R"({"name":"player)" + std::to_string(i % 50) + R"(","message":"line )" +
           std::to_string(i) + (i % 7 ? "" : " that is long enough to take two lines of the chat and more than that") +
           R"(","colorNick":"#3CB371"})";
  return out + "]";
}

std::string reply(const std::string& friends, const std::string& oldChat) {
  std::string user = bench::profile;
  const std::size_t at = user.find(R"("myFriends":)");
  if (at == std::string::npos) return {};
  const std::size_t open = at + std::strlen(R"("myFriends":)");
  // The sample's list is flat: its end is the first "]" after it that closes the list.
  int depth = 0;
  std::size_t close = open;
  for (; close < user.size(); ++close) {
    if (user[close] == '[' || user[close] == '{') ++depth;
    if (user[close] == ']' || user[close] == '}') --depth;
    if (depth == 0) break;
  }
  user.replace(open, close + 1 - open, friends);
  return R"({"err":0,"errorText":"","userInfo":)" + user +
         R"(,"news1":"a","news2":"b","news3":"c","news4":"d","mainRole":"don","arCandidatesToVote":[],"oldChat":)" +
         oldChat + "}";
}

// Single events delivered in one frame, to measure one well above the frame's own cost.
constexpr int batchSize = 200;

struct Row {
  int size = 0;
  Figures build, update;
};

// Runs one case for every size: signs in with the list built (repeated `builds` times with a fresh
// client each) and then delivers `updates` single events, each less the median idle frame.
bool runCase(const char* title, const std::vector<int>& sizes, int builds, int updates,
             const std::function<std::string(int)>& signInReply,
             const std::function<std::pair<std::string, std::string>(int size, int k)>& event,
             const std::filesystem::path& dataDir, std::vector<Row>& rows) {
  std::printf("%s\n%8s %31s %31s\n", title, "N", "sign-in reply ms (min/med/max)", "one event ms (min/med/max)");
  for (int n : sizes) {
    const std::string text = signInReply(n);
    std::vector<double> build, single;
    for (int b = 0; b < builds; ++b) {
      Client client(dataDir);
      bool ok = false;
      build.push_back(client.signIn(text, ok));
      if (!ok) {
        std::fprintf(stderr, "%s: the menu did not come up with N = %d\n", title, n);
        return false;
      }
      if (b + 1 < builds) continue;
      for (int k = 0; k < updates; ++k) {
        std::vector<std::pair<std::string, std::string>> batch;
        for (int e = 0; e < batchSize; ++e) batch.push_back(event(n, k * batchSize + e));
        std::vector<double> idle;
        for (int i = 0; i < 5; ++i) idle.push_back(client.frame());
        single.push_back(std::max(0.0, client.deliver(batch) - figuresOf(idle).median) / batchSize);
      }
    }
    Row row{n, figuresOf(build), figuresOf(single)};
    std::printf("%8d %9.3f %9.3f %9.3f   %9.4f %9.4f %9.4f\n", n, row.build.min, row.build.median, row.build.max,
                row.update.min, row.update.median, row.update.max);
    rows.push_back(row);
  }
  return true;
}

const Row* rowOf(const std::vector<Row>& rows, int size) {
  for (const Row& r : rows)
    if (r.size == size) return &r;
  return nullptr;
}

// Prints the two ratios of a case (medians); false when one misses its target.
bool ratios(const char* title, const std::vector<Row>& rows) {
  const Row *r100 = rowOf(rows, 100), *r1k = rowOf(rows, 1000), *r10k = rowOf(rows, 10000);
  if (!r100 || !r1k || !r10k) return true;
  const double growth = r10k->build.median / r1k->build.median;
  const double single = r10k->update.median / std::max(r100->update.median, 1e-4);
  const bool ok = growth <= 15 && single <= 3;
  std::printf(
      "%s: sign-in reply 10,000 / 1,000 = %.1fx (target <= 15x); one event 10,000 / 100 = %.2fx (target <= 3x)%s\n\n",
      title, growth, single, ok ? "" : "  MISSED");
  return ok;
}

}  // namespace

int main() {
  const char* shortMode = std::getenv("MAFIA_BENCH_SHORT");
  const bool isShort = shortMode && std::string(shortMode) == "1";
  std::string pattern = (std::filesystem::temp_directory_path() / "mafia-bench-menu-lists-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::filesystem::path dataDir = pattern;
  const std::vector<int> sizes = isShort ? std::vector<int>{10, 100} : std::vector<int>{10, 100, 1000, 10000};
  const int builds = isShort ? 1 : 3, updates = isShort ? 3 : 15;

  bool ok = true, ran = true;
  std::vector<Row> friends, chat;
  ran = ran &&
        runCase(
            "Friends: \"resultLogin\" with N friends, then one \"friendOnlineOffline\"", sizes, builds, updates,
            [](int n) { return reply(friendsJson(n), "[]"); },
            [](int n, int k) {
              const std::string nick = "friend" + std::to_string((n / 2 + k) % std::max(n, 1));
              return std::pair<std::string, std::string>(
                  "friendOnlineOffline", R"({"nick":")" + nick + R"(","isOnline":)" + (k % 2 ? "false" : "true") + "}");
            },
            dataDir, friends);
  if (ran) ok = ratios("Friends", friends) && ok;
  ran = ran && runCase(
                   "News chat: \"resultLogin\" with an old chat of N lines, then one \"chatMessageCome\"", sizes,
                   builds, updates, [](int n) { return reply("[]", chatJson(n)); },
                   [](int, int k) {
                     return std::pair<std::string, std::string>(
                         "chatMessageCome",
                         R"({"name":"Olga","message":"new line )" + std::to_string(k) + R"(","colorNick":"#3CB371"})");
                   },
                   dataDir, chat);
  if (ran) ok = ratios("News chat", chat) && ok;

  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
  if (!ran) return 2;
  return ok || isShort ? 0 : 1;
}
