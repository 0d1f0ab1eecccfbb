// Fuzzes every handler of a received server event in one running client: the headless engine with
// the client's own "Menu" and "Game" scenes, signed in once through the sign-in screen, its server
// link offline. Each input is a few lines "eventName<TAB>payload"; a line's name picks the event
// (a name that is none of the handled ones picks one of the target's scene by its hash), the rest
// of the line is the payload text as the server would send it. The link hands each event over as
// its network thread does, and the client runs frames and game time after it.
//
// Built twice, each for the events of one scene: fuzz_handlers for the menu's, on a "Menu" scene,
// and fuzz_handlers_game (FUZZ_HANDLERS_GAME) for the match's, on a "Game" scene of a 15-citizen
// room; the other scene's events are left to the other. Before each input the client's state is
// restored (the player's state as the scene had it new, the link connected) and the scene is kept
// from the input before, so that an input costs its events and not a scene's build; it is built
// afresh when a handler left another scene and after inputsPerScene inputs, so that what earlier
// inputs left in it stays bounded.
//
// A failure is any line the log writes at error level (an exception that escaped a handler's guard,
// a failed task or hook) or two guard lines for one event; it traps after printing it. One found on
// a kept scene counts when the input fails on its own too, run again on a fresh scene (a failure
// that needs earlier inputs is printed and passed over: its input alone does not show it).
#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/AppSettings.h"
#include "core/state/Main.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/ui/text_case.h"
#include "json/json.h"
#include "match/flow/GameScene.h"
#include "services/settings.h"
#include "services/string_tables.h"
#include "support/sample_match.h"
#include "support/test_engine.h"

namespace {

enum class SceneOf { Menu, Game };

struct Handled {
  const char* name;
  SceneOf scene;
};

// Every event the client handles: the link's two, the sign-in and lasting ones, the menu's, the match's.
constexpr std::array<Handled, 42> handled{{
    {"connect", SceneOf::Menu},
    {"disconnect", SceneOf::Menu},
    {"resultLogin", SceneOf::Menu},
    {"resultInsertNick", SceneOf::Menu},
    {"newMessageToFriend", SceneOf::Menu},
    {"addSearcherResult", SceneOf::Menu},
    {"gameStart", SceneOf::Menu},
    {"adminInfoCome", SceneOf::Menu},
    {"playersInFindCome", SceneOf::Menu},
    {"recieveInvite", SceneOf::Menu},
    {"declineInvite", SceneOf::Menu},
    {"buyRoleResult", SceneOf::Menu},
    {"resultPurchasePA", SceneOf::Menu},
    {"inviteFriendship", SceneOf::Menu},
    {"newFriend", SceneOf::Menu},
    {"deleteFriend", SceneOf::Menu},
    {"friendOnlineOffline", SceneOf::Menu},
    {"FriendWantToPlay", SceneOf::Menu},
    {"PlayWithFriendResult", SceneOf::Menu},
    {"newsCome", SceneOf::Menu},
    {"chatMessageCome", SceneOf::Menu},
    {"newVoteForRole", SceneOf::Menu},
    {"newMainRole", SceneOf::Menu},
    {"resultTop", SceneOf::Menu},
    {"getTournamentInfoResult", SceneOf::Menu},
    {"tournamentTime", SceneOf::Menu},
    {"openBoxTournamentResult", SceneOf::Menu},
    {"buyDekorResult", SceneOf::Menu},
    {"nowPickPlayer", SceneOf::Game},
    {"nowBanPlayer", SceneOf::Game},
    {"pickTimerTic", SceneOf::Game},
    {"pickFinish", SceneOf::Game},
    {"nightStart", SceneOf::Game},
    {"nightTimerTic", SceneOf::Game},
    {"finishNight", SceneOf::Game},
    {"dayStart", SceneOf::Game},
    {"dayTimerTic", SceneOf::Game},
    {"finishDay", SceneOf::Game},
    {"smileCome", SceneOf::Game},
    {"playerDisconnect", SceneOf::Game},
    {"gameFinish", SceneOf::Game},
    {"messageCome", SceneOf::Game},
}};

constexpr std::size_t maxEventsPerInput = 12;
constexpr int inputsPerScene = 32;

#ifdef FUZZ_HANDLERS_GAME
constexpr SceneOf targetScene = SceneOf::Game;
#else
constexpr SceneOf targetScene = SceneOf::Menu;
#endif

using sample::profile;
using sample::room;

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "fuzz_handlers: %s\n", why.c_str());
  std::fflush(stderr);
  __builtin_trap();
}

bool isGuardLine(const std::string& text) { return text.starts_with("ERR - ") || text.starts_with("ERROR!!! - "); }

class Client {
 public:
  Client() : game(options()) {
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);  // the log is read from the capture
    json::setLogSink(engine::Log::sink());
    services::Settings settings;
    settings.set("host", "127.0.0.1:9");
    settings.set("autoConnect", "false");
    settings.set("autoReconnect", "false");
    AppSettings::set(settings);
    MyParametrs::resetAll();
    txt::resetForTests();
    engine::setCurrentLanguage("en");
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}));

    // The start-up object with the link, made before the first scene so the scene keeps it.
    engine::GameObject& main = game.create("Main");
    main.addComponent<Main>();
    link = &main.addComponent<SocketIOComponent>();
    link->offline = true;
    registerScenes(game.engine(), [](engine::Engine& e) { buildGameScene(e); });

    game.loadScene("Menu");
    game.frames(3);
    game.click("Canvas/LoginController/LoginUI/LoginPanel/DesktopTestButton");
    deliver("connect", "");
    deliver("resultLogin", std::string(R"({"err":0,"errorText":"","userInfo":)") + profile +
                               R"(,"news1":"a","news2":"b","news3":"c","news4":"d","mainRole":"don",)"
                               R"("arCandidatesToVote":[],"oldChat":[]})");
    game.frames(3);
    if (!menuShown()) fail("the client did not reach the menu after signing in");
    signedIn = MyParametrs::fields;
    if (auto failure = checkLog(0); !failure.empty()) fail(failure);
  }

  void run(const std::uint8_t* data, std::size_t size) {
    std::vector<std::pair<const Handled*, std::string>> events;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty() && events.size() < maxEventsPerInput) {
      const std::size_t end = input.find('\n');
      const std::string_view line = input.substr(0, end);
      input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
      const std::size_t tab = line.find('\t');
      const std::string_view name = line.substr(0, tab);
      const std::string_view payload = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
      events.emplace_back(pick(name), std::string(payload));
    }
    if (events.empty()) return;

    const bool keptScene = sceneNow() == targetScene && inputsOnScene_ < inputsPerScene;
    const std::string failure = play(events, !keptScene);
    if (failure.empty()) return;
    if (!keptScene) fail(failure);
    // Found on a kept scene: it counts when the input fails on its own, on a fresh scene.
    if (const std::string alone = play(events, true); !alone.empty()) fail(alone + " (on a fresh scene)");
    if (++passedOver_ <= 10)
      std::fprintf(stderr, "fuzz_handlers: after earlier inputs only, not counted%s: %s\n",
                   passedOver_ == 10 ? " (the last one shown)" : "", failure.c_str());
  }

 private:
  static engine::TestEngineOptions options() { return {}; }

  static const Handled* pick(std::string_view name) {
    for (const Handled& h : handled)
      if (name == h.name) return &h;
    static const std::vector<const Handled*> ofScene = [] {
      std::vector<const Handled*> events;
      for (const Handled& h : handled)
        if (h.scene == targetScene) events.push_back(&h);
      return events;
    }();
    std::size_t hash = 5381;
    for (const char c : name) hash = hash * 33 + static_cast<unsigned char>(c);
    return ofScene[hash % ofScene.size()];
  }

  // The events on the restored client, on a fresh scene or the one kept; the failure found, if any.
  std::string play(const std::vector<std::pair<const Handled*, std::string>>& events, bool freshScene) {
    // The player's state as the scene had it when it was new: signed in, and in a match its room
    // and local player.
    MyParametrs::fields = freshScene ? signedIn : sceneFields_;
    if (!link->IsConnected()) deliver("connect", "");
    game.log().clear();
    if (freshScene) open(targetScene);
    ++inputsOnScene_;
    for (const auto& [event, payload] : events) {
      if (event->scene != targetScene) continue;  // the other target's
      if (sceneNow() != targetScene) open(targetScene);
      const std::size_t before = game.log().lines().size();
      deliver(event->name, payload);
      if (auto failure = checkLog(before, event->name); !failure.empty()) return failure;
    }
    // Game time for what the handlers started (timers, banners, the shakes, the scene changes).
    for (int i = 0; i < 4; ++i) {
      game.backend().advanceClock(1.0);
      game->step();
    }
    if (std::getenv("FUZZ_HANDLERS_LOG"))
      for (const auto& line : game.log().lines()) std::fprintf(stderr, "  %s\n", line.text.c_str());
    return checkLog(0);
  }

  SceneOf sceneNow() const { return game.engine().activeSceneName() == "Game" ? SceneOf::Game : SceneOf::Menu; }

  bool menuShown() {
    engine::GameObject* hub = game.tryFind("Canvas/Menu/MenuUI");
    return hub && hub->activeInHierarchy();
  }

  // A fresh scene of the kind: the menu hub shown, or a match on the room begun.
  void open(SceneOf scene) {
    if (scene == SceneOf::Game) MyParametrs::roomFromServer = json::parse(room);
    game.loadScene(scene == SceneOf::Game ? "Game" : "Menu");
    game.frames(3);
    inputsOnScene_ = 0;
    sceneFields_ = MyParametrs::fields;
  }

  // Delivers as the network thread does and runs the frame that hands it over; the handler's work
  // goes on in the frames of the events after it and in the game time after the input.
  void deliver(const char* name, const std::string& payload) {
    link->receive(name, payload);
    game.frames(1);
  }

  // What the log shows wrong from line from on; empty when nothing.
  std::string checkLog(std::size_t from, const char* event = nullptr) {
    const auto lines = game.log().lines();
    int guards = 0;
    for (std::size_t i = from; i < lines.size(); ++i) {
      if (lines[i].level == engine::LogLevel::Error) return "error line: " + lines[i].text;
      if (isGuardLine(lines[i].text)) ++guards;
    }
    if (event && guards > 1) return std::string("\"") + event + "\" wrote " + std::to_string(guards) + " guard lines";
    return "";
  }

  mutable engine::TestEngine game;
  SocketIOComponent* link = nullptr;
  MyParametrs::Fields signedIn;
  MyParametrs::Fields sceneFields_;  // as the kept scene had them new
  int inputsOnScene_ = 0;
  int passedOver_ = 0;  // failures that needed earlier inputs
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Lives for the whole run, as the client does; gone at exit before the log it writes to.
  static const std::unique_ptr<Client> client = std::make_unique<Client>();
  client->run(data, size);
  return 0;
}
