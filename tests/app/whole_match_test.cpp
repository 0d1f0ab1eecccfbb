// The client as main builds it, on the headless engine, against the stand-in server: a first
// sign-in with its nickname, a search, a whole match played by taps on doors and panel buttons, the
// end screens and the way back to the menu. The network and the server's timers are real; the
// client's clock is the test's.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/scenes.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/AppMetricaActivator.h"
#include "core/state/AppSettings.h"
#include "core/state/Main.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/render/render_system.h"
#include "engine/ui/text_case.h"
#include "json/json.h"
#include "match/GameScene.h"
#include "services/settings.h"
#include "services/string_tables.h"
#include "standin_process.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;

// The first active object of that name at or under root, depth first.
GameObject* activeNamed(GameObject* root, std::string_view name) {
  if (!root || !root->activeInHierarchy()) return nullptr;
  if (root->name() == name) return root;
  for (std::size_t i = 0; i < root->childCount(); ++i)
    if (GameObject* found = activeNamed(&root->child(i), name)) return found;
  return nullptr;
}

void collectNamed(GameObject* root, std::string_view name, std::vector<GameObject*>& out) {
  if (!root || !root->activeInHierarchy()) return;
  if (root->name() == name) out.push_back(root);
  for (std::size_t i = 0; i < root->childCount(); ++i) collectNamed(&root->child(i), name, out);
}

std::string pathOf(GameObject* o) {
  std::string path = o->name();
  for (GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

class WholeMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MyParametrs::resetAll();
    Main::isLogoutByPlayer = false;
    txt::resetForTests();
    // Quick server timers (nights of 10 s of real time), a fixed seed for the draws.
    server = std::make_unique<StandinProcess>(std::vector<std::string>{"--pace", "0.25", "--seed", "7"});

    // As the client's main does, with the stand-in's address on the command line.
    json::setLogSink(engine::Log::sink());
    const std::string host = "host=127.0.0.1:" + std::to_string(server->port());
    const std::vector<std::string_view> args = {"mafia-client", "--set", host, "--set", "secure=false"};
    AppSettings::set(services::Settings::load(game->assets().root() / "settings.json", args, engine::Log::sink()));
    engine::setCurrentLanguage("en");
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", engine::Log::sink()));
    AppMetricaActivator::Activate();
    engine::RenderSystem::of(game.engine());
    registerScenes(game.engine(), [](engine::Engine& e) { buildGameScene(e); });
    game.loadScene("Menu");
    game.frames(2);
  }
  void TearDown() override {
    if (SocketIOComponent* link = MyParametrs::socket.get()) link->Close();
    MyParametrs::resetAll();
    Main::isLogoutByPlayer = false;
    Main::_menuController.reset();
    AppSettings::set(services::Settings());
  }

  // One frame of the client, after a short real pause for the network and the server's timers.
  void step() {
    std::this_thread::sleep_for(2ms);
    game.frames(1);
  }
  bool waitFor(const std::function<bool()>& done, std::chrono::seconds timeout = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      step();
    }
    return true;
  }
  GameObject* shown(std::string_view path) {
    GameObject* o = game.tryFind(path);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  GameObject* shownUnder(std::string_view path, std::string_view name) { return activeNamed(shown(path), name); }
  void tap(GameObject& o) {
    game.click(o);
    game.frames(2);
  }

  // Answers what the menu puts up unasked: reads a hint, declines an offer, closes an update notice.
  bool dismissMenuNotice() {
    if (GameObject* hint = shown("Canvas/PanelEducation")) return tap(*hint), true;
    if (GameObject* offer = shownUnder("Canvas", "AcceptMenuPanel"))
      if (GameObject* no = shown(pathOf(offer) + "/Box/NO")) return tap(*no), true;
    if (GameObject* notices = shown("Canvas/Slots/Review"))
      for (std::size_t i = 0; i < notices->childCount(); ++i)
        if (GameObject& notice = notices->child(i);
            notice.activeInHierarchy() && notice.name().starts_with("UpdatePanel_"))
          if (GameObject* exit = shown(pathOf(&notice) + "/Box/Exit")) return tap(*exit), true;
    return false;
  }

  // What is on the screen, for a failure's message.
  std::string screen() {
    std::ostringstream out;
    out << "scene " << game->activeSceneName() << "; shown:";
    const std::function<void(GameObject*, int)> tree = [&](GameObject* o, int depth) {
      if (!o || !o->activeInHierarchy() || depth > 3) return;
      out << "\n" << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o->name();
      for (std::size_t i = 0; i < o->childCount(); ++i) tree(&o->child(i), depth + 1);
    };
    tree(shown("Canvas"), 1);
    out << "\nlast client lines:";
    const auto lines = game.log().lines();
    for (std::size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i)
      out << "\n  " << lines[i].text;
    out << "\nlast server lines:";
    const auto serverLines = server->lines();
    for (std::size_t i = serverLines.size() > 25 ? serverLines.size() - 25 : 0; i < serverLines.size(); ++i)
      out << "\n  " << serverLines[i];
    return out.str();
  }

  // The doors of the table a tap may choose now: shown, neither dead nor barred.
  std::vector<GameObject*> openDoors() {
    std::vector<GameObject*> doors, open;
    collectNamed(shown("Table"), "IconCitizen", doors);
    for (GameObject* d : doors)
      if (!activeNamed(d, "Died") && !activeNamed(d, "Disabled")) open.push_back(d);
    return open;
  }
  // Taps the next open door and accepts it on the citizen card.
  bool tapDoorAndAccept() {
    const auto doors = openDoors();
    if (doors.empty()) return false;
    tap(*doors[doorTurn++ % doors.size()]);
    GameObject* ok = shownUnder("Canvas/PanelAccept", "OK");
    if (!ok) return false;
    tap(*ok);
    return true;
  }

  // One look at the match screen and the tap a player would make there. Returns false once the
  // end screen is up.
  bool playOnce() {
    if (GameObject* hint = shown("Canvas/PanelEducation")) return tap(*hint), true;
    if (shown("Canvas/EndGame/Panel1")) return false;
    if (shown("Canvas/PanelAccept")) {  // a card left open: accept its action, else close it
      GameObject* button = shownUnder("Canvas/PanelAccept", "OK");
      if (!button) button = shownUnder("Canvas/PanelAccept", "Close");
      if (button) tap(*button);
      return true;
    }
    if (GameObject* etap = shown("Canvas/GameEtap/Box/Text")) {
      const std::string phase = game.textOf(*etap);
      if (phase != currentPhase) {
        currentPhase = phase;
        phases.push_back(phase);
        actedThisPhase = 0;
      }
      return true;
    }
    if (GameObject* pick = shown("Canvas/PanelChooseRole")) {  // the tournament's pick-and-ban
      if (GameObject* accept = shownUnder("Canvas/PanelChooseRole/PanelAccept", "ButtonAccept"))
        return tap(*accept), true;
      if (GameObject* content = activeNamed(pick, "Content"); content && content->childCount() > 0)
        tap(content->child(0));
      return true;
    }
    if (shown("Canvas/PanelNightAction")) {
      if (shown("Canvas/PanelNightAction/Waiting")) return true;
      if (shown("Canvas/PanelNightAction/PanelChooseTarget")) {
        GameObject* roles = shown("Canvas/PanelNightAction/PanelChooseTarget/ObjectOfChooseRole");
        if (roles && roles->childCount() > 0) {
          tap(roles->child(0).childCount() > 0 ? roles->child(0).child(0) : roles->child(0));
        } else {
          tapDoorAndAccept();
        }
        return true;
      }
      // One role acts each phase (a tap on its icon, then its doors); then the turn is ended.
      if (actedThisPhase == 0) {
        std::vector<GameObject*> faces;
        collectNamed(shown("Canvas/PanelNightAction/PanelChooseRole"), "Face", faces);
        if (!faces.empty()) {
          ++actedThisPhase;
          ++actions;
          return tap(*faces[0]), true;
        }
      }
      if (GameObject* back = shown("Canvas/PanelNightAction/ButtonDayAction")) return tap(*back), true;
      if (GameObject* end = shown("Canvas/PanelNightAction/ButtonEndTurn")) return tap(*end), true;
      return true;
    }
    if (shown("Canvas/PanelDayAction")) {
      if (shown("Canvas/PanelDayAction/Waiting")) return true;
      if (GameObject* toActions = shown("Canvas/PanelDayAction/ButtonDayAction"); toActions && actedThisPhase == 0)
        return tap(*toActions), true;
      if (GameObject* end = shown("Canvas/PanelDayAction/ButtonEndTurn")) return tap(*end), true;
      // The town's vote: a tap on a door, accepted on its card.
      if (actedThisPhase == 0 && tapDoorAndAccept()) {
        ++actedThisPhase;
        ++votes;
      }
      return true;
    }
    return true;
  }

  engine::TestEngine game;
  std::unique_ptr<StandinProcess> server;
  std::string currentPhase;
  std::vector<std::string> phases;
  int actedThisPhase = 0;
  int actions = 0;
  int votes = 0;
  std::size_t doorTurn = 0;
};

TEST_F(WholeMatchTest, SignInPlayAMatchByTapsAndComeBackToTheMenu) {
  // The first sign-in: the desktop test button, then the nickname.
  const std::string login = "Canvas/LoginController/LoginUI/";
  ASSERT_TRUE(waitFor([&] { return shown(login + "LoginPanel/DesktopTestButton"); })) << screen();
  tap(game.find(login + "LoginPanel/DesktopTestButton"));
  ASSERT_TRUE(waitFor([&] { return shown(login + "CreateAccount/Box/Nick"); })) << screen();
  tap(game.find(login + "CreateAccount/Box/Nick"));
  game.type("Tester");
  tap(game.find(login + "CreateAccount/Box/Create"));
  ASSERT_TRUE(waitFor([&] { return shown("Canvas/Menu/MenuUI"); })) << screen();
  EXPECT_EQ(game.textOf("Canvas/Menu/MenuUI/TopBar/Nick"), "Tester");

  // A rating search; the stand-in finds an opponent. Offers that come meanwhile (friendship, a
  // friend's game) are declined.
  bool searched = false;
  ASSERT_TRUE(waitFor([&] {
    if (dismissMenuNotice()) {
    } else if (GameObject* rating = shownUnder("Canvas/Slots/GameStyles", "Rating")) {
      tap(*rating);
    } else if (GameObject* start = shown("Canvas/Menu/MenuUI/StartSearch"); start && !searched) {
      searched = true;
      tap(*start);
    }
    return game->activeSceneName() == "Game";
  })) << screen();

  // The match, night after day, until the end screen.
  const auto deadline = std::chrono::steady_clock::now() + 240s;
  while (playOnce()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << screen();
    step();
  }
  EXPECT_GE(phases.size(), 2u);
  EXPECT_GT(actions, 0);
  EXPECT_GT(votes, 0);

  // The end screens: a word in the after-game chat, answered by the opponent, then the way out.
  ASSERT_TRUE(waitFor([&] {
    return shown("Canvas/EndGame/ChatAfterEnd/Input") || shown("Canvas/EndGame/Panel1/Chat");
  })) << screen();
  if (!shown("Canvas/EndGame/ChatAfterEnd/Input")) tap(game.find("Canvas/EndGame/Panel1/Chat"));
  ASSERT_TRUE(waitFor([&] { return shown("Canvas/EndGame/ChatAfterEnd/Input"); })) << screen();
  tap(game.find("Canvas/EndGame/ChatAfterEnd/Input"));
  game.type("gg");
  tap(game.find("Canvas/EndGame/ChatAfterEnd/Send"));
  ASSERT_TRUE(waitFor([&] { return game.findText("gg, one more?") != nullptr; })) << screen();
  ASSERT_TRUE(waitFor([&] { return shown("Canvas/EndGame/Panel1/Next"); })) << screen();
  tap(game.find("Canvas/EndGame/Panel1/Next"));
  ASSERT_TRUE(waitFor([&] { return shown("Canvas/EndGame/Panel2EndGame/Exit"); })) << screen();
  ASSERT_TRUE(waitFor([&] {
    if (GameObject* exit = shown("Canvas/EndGame/Panel2EndGame/Exit")) tap(*exit);
    return game->activeSceneName() == "Menu" && shown("Canvas/Menu/MenuUI");
  })) << screen();

  // No failure line over the whole run, on either side.
  for (const auto& line : game.log().lines()) {
    EXPECT_EQ(line.text.find("ERR - "), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("ERROR!!! - "), std::string::npos) << line.text;
  }
  EXPECT_TRUE(game.errors().empty()) << screen();
  // Every request had its rule at the stand-in, and every action came inside its phase.
  for (const auto& line : server->lines()) {
    EXPECT_EQ(line.find("no rule for"), std::string::npos) << line;
    EXPECT_EQ(line.find("outside the night"), std::string::npos) << line;
    EXPECT_EQ(line.find("not the town's vote now"), std::string::npos) << line;
    EXPECT_EQ(line.find("\" failed:"), std::string::npos) << line;
  }
}

}  // namespace
