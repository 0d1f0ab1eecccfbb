// The match screen at the screen shapes players have: through a night, a day and the end, the
// countdown, the living counters, both smile bubbles and the notice of a left opponent stand where no
// door, its number, its marks or its tap area lies, apart from the action panels and from one
// another; a modal panel lies over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/files/FileReader.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/input/click_target.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "match/flow/GameScene.h"
#include "peer_support/peer_server.h"
#include "room_fixture.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::RectF;

struct Screen {
  int width, height;
  // googletest finds this through argument lookup and prints a failing parameter as 1000x540
  // instead of as raw bytes.
  friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a from
// 0 to 100 and b starting at 100, 100 < 100 is false.
bool overlap(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// Fractions are cut off, so a printed rectangle can be up to a pixel away from the value that was
// compared.
std::string show(const RectF& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + ")";
}

// The widgets that stay up while doors are tapped, by their path under the canvas.
const std::vector<std::string> widgets = {
    "LeftRail/NumberAlivePanel", "LeftRail/OpponentSmile", "RightRail/Timer",   "RightRail/OpponentSmileBubble",
    "RightRail/MySmile",         "SmilePanel/BtnOfSmiles", "ButtonStaffOfRoom", "ButtonLog",
    "PanelNightAction",          "PanelDayAction"};

class MatchScreenTest : public ::testing::TestWithParam<Screen> {
 protected:
  // The engine takes its options when it is constructed, so a lambda called on the spot fills them
  // from the parameter inside the initializer list.
  MatchScreenTest()
      : game([] {
          engine::TestEngineOptions o;
          o.screen = {GetParam().width, GetParam().height};
          o.offscreen = true;
          return o;
        }()) {}
  void SetUp() override {
    // Static state left by an earlier test in the same process is cleared before anything is set
    // up on it.
    MyParametrs::resetAll();
    txt::resetForTests();
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", nullptr));
    server = std::make_unique<peer::PeerServer>(peer::PeerOptions{.record = true});
    auto& linkObject = game.create("Link");
    // The link is created before the Game scene is loaded and has to outlive that load, or the
    // match would start without its connection.
    game->dontDestroyOnLoad(linkObject);
    auto& link = linkObject.addComponent<SocketIOComponent>();
    link.host = "127.0.0.1:" + std::to_string(server->port());
    bool connected = false;
    // The handler is registered before Connect is called, so the event can't arrive unheard.
    link.On("connect", [&](const SocketIOEvent&) { connected = true; });
    link.Connect();
    // A fatal failure in SetUp keeps the test body from running, so no match is attempted without
    // a connection.
    ASSERT_TRUE(runUntil([&] { return connected; }));
    MyParametrs::socket = link;
    // The room's player named bob is the local one. That is what makes his smile MySmile below and
    // Alice's the opponent's.
    MyParametrs::nick = "bob";
    // Every hint seen already: nothing stands between the events and the panels.
    std::string seen;
    // Writes the numbers 0 to 26, one on each line, to the helpText file before the scene that
    // could show hints is loaded.
    for (int i = 0; i <= 26; ++i) seen += std::to_string(i) + "\n";
    FileReader::WriteString("helpText", seen);
    game->registerScene("Game", [](engine::Engine& e) { buildGameScene(e); });
    game->registerScene("Menu", [](engine::Engine&) {});
  }
  void TearDown() override { MyParametrs::resetAll(); }

  // Waits in real time while the game moves on frame by frame. The condition is tested first, so
  // one that already holds costs no frame, and the short sleep gives the socket time to deliver.
  // On timeout it returns false and leaves the failure to the caller.
  bool runUntil(const std::function<bool()>& done, std::chrono::seconds timeout = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
      game.frames(1);
    }
    return true;
  }
  // The data is pasted in unquoted and so must be valid JSON itself: nightTimerTic with
  // {"time":35} becomes {"send":"nightTimerTic","data":{"time":35}}. The 30 frames with their
  // sleeps give the message at least 60 ms to cross the socket and take effect. A failed assertion
  // leaves only this helper, not the test.
  void send(const std::string& name, const std::string& data) {
    ASSERT_EQ(server->run(R"({"send":")" + name + R"(","data":)" + data + "}"), "");
    for (int i = 0; i < 30; ++i) {
      std::this_thread::sleep_for(2ms);
      game.frames(1);
    }
  }
  bool shown(const std::string& path) {
    GameObject* object = game.tryFind("Canvas/" + path);
    return object && object->activeInHierarchy();
  }
  std::string name() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }
  void screenshot(const std::string& state) {
    // Two frames let the layout and the drawing catch up with the latest change before the picture
    // is saved.
    game.frames(2);
    EXPECT_TRUE(engine::RenderSystem::of(game.engine())
                    .renderer()
                    ->savePng(game->assets().root().parent_path() / "screenshots" /
                              ("match_screen_" + name() + "_" + state + ".png")));
  }

  // Each door with what it shows round it: its frame, number, marks and tap area, on the screen.
  std::vector<std::pair<std::string, RectF>> doors() {
    std::vector<std::pair<std::string, RectF>> found;
    const engine::Camera* camera = engine::Camera::main(game.engine());
    GameObject* table = game.tryFind("Table/BackGround");
    // Without a camera or a table the list stays empty, which expectClear reports through its
    // count of doors.
    if (!camera || !table) return found;
    for (std::size_t i = 0; i < table->childCount(); ++i) {
      GameObject& door = table->child(i);
      if (door.name() != "IconCitizen" || !door.activeInHierarchy()) continue;
      // The box starts as the tap area and grows with each visible sprite under the door, so a
      // mark that sticks out beyond the tap area widens it.
      const engine::WorldBox click = door.getComponent<engine::ClickTarget>()->worldBounds();
      engine::Vec2 lo = click.min, hi = click.max;
      for (auto* sprite : door.getComponentsInChildren<engine::SpriteRenderer>())
        if (sprite->isActiveAndEnabled() && sprite->sprite) {
          const engine::Bounds b = sprite->worldBounds();
          lo = {std::min(lo.x, b.min.x), std::min(lo.y, b.min.y)};
          hi = {std::max(hi.x, b.max.x), std::max(hi.y, b.max.y)};
        }
      // World y grows upwards and screen y downwards, so the top left corner on the screen comes
      // from the smallest x and the largest y. Taking the two minima instead would give a negative
      // height.
      const engine::Vec2 a = camera->worldToScreen({lo.x, hi.y, 0});
      const engine::Vec2 b = camera->worldToScreen({hi.x, lo.y, 0});
      found.emplace_back("door " + game.textOf(*door.findChild("Texts")), RectF{a.x, a.y, b.x - a.x, b.y - a.y});
    }
    return found;
  }

  // No shown widget covers a door or another widget, and each lies on the screen.
  void expectClear(const std::string& state) {
    game.frames(2);
    const auto& canvas = game.get<engine::Canvas>("Canvas");
    // Hidden widgets are left out, so the same list serves the night and the day although their
    // action panels differ.
    std::vector<std::pair<std::string, RectF>> shownWidgets;
    for (const std::string& path : widgets)
      if (shown(path))
        shownWidgets.emplace_back(path, canvas.toScreen(engine::RectTransform::of(game.find("Canvas/" + path)).rect()));
    const auto all = doors();
    // Without this count the loops below would pass on an empty list. It stays 15 by day too,
    // after door 5 has died, so a dead citizen's door must remain on the table.
    ASSERT_EQ(all.size(), 15u) << state;
    const RectF screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    for (std::size_t i = 0; i < shownWidgets.size(); ++i) {
      const auto& [path, rect] = shownWidgets[i];
      // Half a pixel of slack allows for rounding when canvas units become pixels.
      EXPECT_TRUE(rect.x >= -0.5f && rect.y >= -0.5f && rect.x + rect.w <= screen.w + 0.5f &&
                  rect.y + rect.h <= screen.h + 0.5f)
          << state << ": " << path << " " << show(rect) << " leaves the screen";
      for (const auto& [door, doorRect] : all)
        EXPECT_FALSE(overlap(rect, doorRect))
            << state << ": " << path << " " << show(rect) << " covers " << door << " " << show(doorRect);
      // Starting at i + 1 compares each pair once and no widget with itself.
      for (std::size_t j = i + 1; j < shownWidgets.size(); ++j)
        EXPECT_FALSE(overlap(rect, shownWidgets[j].second))
            << state << ": " << path << " " << show(rect) << " covers " << shownWidgets[j].first << " "
            << show(shownWidgets[j].second);
    }
  }

  engine::TestEngine game;
  std::unique_ptr<peer::PeerServer> server;
};

TEST_P(MatchScreenTest, TheSmallWidgetsLeaveEveryDoorFree) {
  MyParametrs::roomFromServer = json::parse(roomOf15);
  game.loadScene("Game");
  game.frames(2);
  // The server must have heard that the match is loaded before the first event is sent to it.
  ASSERT_EQ(server->run(R"({"expect":"gameLoaded"})"), "");
  game.seconds(1.2);  // the house laid out for the screen

  send("nightStart", R"({"actingRole":[{"serverName":"sherif"},{"serverName":"doc"},{"serverName":"journalist"}],
      "isMafiaKillUnstoppable":false})");
  ASSERT_TRUE(runUntil([&] { return shown("PanelNightAction/PanelChooseRole"); })) << "the night opens";
  // The timer, the two smiles and the disconnect bring up the small widgets together, so that they
  // are measured in their most crowded state.
  send("nightTimerTic", R"({"time":35})");
  send("smileCome", R"({"indexOfSmile":1,"name":"Alice"})");
  send("smileCome", R"({"indexOfSmile":2,"name":"bob"})");
  send("playerDisconnect", R"({"name":"Alice"})");
  game.seconds(1.1);
  // expectClear skips whatever is hidden, so these five are first proven to be up. Otherwise a
  // widget that failed to appear would pass unnoticed.
  for (const char* path : {"RightRail/Timer", "RightRail/OpponentSmileBubble", "RightRail/MySmile",
                           "LeftRail/OpponentSmile", "LeftRail/NumberAlivePanel"})
    EXPECT_TRUE(shown(path)) << path;
  // Five mafia roles and seven peaceful ones are in play.
  EXPECT_EQ(game.textOf("Canvas/LeftRail/NumberAlivePanel/Mafia"), "5");
  EXPECT_EQ(game.textOf("Canvas/LeftRail/NumberAlivePanel/Mirnie"), "7");
  expectClear("night");
  screenshot("night");

  // The death of door 5 with the role mirnie is what takes the peaceful counter from 7 by night to
  // 6 by day.
  send("finishNight", R"({"arNightDie":[{"number":5}],"arNightDieRole":[{"role":"mirnie"}],"stepsMafia":[],
      "stepsMirnie":[{"actingCitizen":"sherif","result":"Citizen 4 is the Don","resultType":1}],
      "newRoleKnow":[],"allActForAllVision":[],"newAliveCitizens":[]})");
  // The result's headline leaves the doors free: on a night without deaths the table shows round it.
  ASSERT_TRUE(runUntil([&] { return shown("PanelResultNight/HeadlineColumn/Headline"); })) << "the result opens";
  game.seconds(0.6);
  // The headline is compared with the doors separately because it is not in the list of widgets
  // that expectClear goes through.
  const RectF headline = game.get<engine::Canvas>("Canvas").toScreen(
      engine::RectTransform::of(game.find("Canvas/PanelResultNight/HeadlineColumn/Headline")).rect());
  for (const auto& [door, doorRect] : doors())
    EXPECT_FALSE(overlap(headline, doorRect))
        << "the headline " << show(headline) << " covers " << door << " " << show(doorRect);
  // The night's result has to play to its end here, so the wait gets 60 seconds instead of the
  // default 20.
  ASSERT_TRUE(runUntil([&] { return !shown("PanelResultNight"); }, 60s)) << "the night's result ends";
  send("dayStart", R"({"actingRole":[],"numberActForMafia":0})");
  ASSERT_TRUE(runUntil([&] { return shown("PanelDayAction/PanelOfLogs"); })) << "the day opens";
  send("dayTimerTic", R"({"time":50})");
  // The living counters refresh once a second, so a little more than that must pass before the new
  // number is read.
  game.seconds(1.1);
  EXPECT_EQ(game.textOf("Canvas/LeftRail/NumberAlivePanel/Mirnie"), "6") << "a peaceful role died";
  expectClear("day");
  screenshot("day");

  send("gameFinish", R"({"room":)" + std::string(roomOf15) + R"(,"enemyLogs":[],"resultOfEnd":2,
      "updatePlayer":{"mafiaWin":1,"mafiaLoose":2,"mirnieWin":3,"mirnieLoose":4,"isFirstGameEnd":0,
      "plusmmr":1,"mmr":6,"plusmoney":40,"money":540,"boxes":0}})");
  ASSERT_TRUE(runUntil([&] { return shown("EndGame"); })) << "the end panel opens";
  // The end panel, as every modal panel, is drawn after (over) the small widgets.
  for (const char* modal : {"PanelResultNight", "PanelResultDay", "Staff_of_Room", "PanelLogsOfAction",
                            "PanelStartGame", "PanelAccept", "EndGame"}) {
    // The order among siblings decides what is drawn on top, and it can be read from hidden panels
    // too. That is why all seven modal panels are checked while only the end of the match has been
    // opened.
    GameObject* panel = game.tryFind(std::string("Canvas/") + modal);
    ASSERT_NE(panel, nullptr) << modal;
    for (const char* below : {"LeftRail", "RightRail", "SmilePanel"})
      EXPECT_LT(game.find(std::string("Canvas/") + below).siblingIndex(), panel->siblingIndex())
          << below << " over " << modal;
  }
  // The first end panel and the chat stand apart, both on the screen.
  game.frames(2);
  const auto& canvasOf = game.get<engine::Canvas>("Canvas");
  const RectF first = canvasOf.toScreen(engine::RectTransform::of(game.find("Canvas/EndGame/Panel1")).rect());
  const RectF chat = canvasOf.toScreen(engine::RectTransform::of(game.find("Canvas/EndGame/ChatAfterEnd")).rect());
  EXPECT_FALSE(overlap(first, chat)) << show(first) << " " << show(chat);
  // The first panel is held to the left edge of the screen and the chat to the right one, which
  // fits a layout with the chat on the right.
  EXPECT_GE(first.x, 0) << show(first);
  EXPECT_LE(chat.x + chat.w, static_cast<float>(GetParam().width)) << show(chat);
  screenshot("end");
}

// The first two sizes have the same proportions at different scales, 2400x1080 is wider, and
// 1600x1200 is the narrow 4:3 shape, where the rails have the least room beside the doors.
INSTANTIATE_TEST_SUITE_P(Screens, MatchScreenTest,
                         ::testing::Values(Screen{1000, 540}, Screen{2000, 1080}, Screen{2400, 1080},
                                           Screen{1600, 1200}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
