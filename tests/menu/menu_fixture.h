/*
 * Runs the menu scene against a scripted server inside the test, so a test can drive sign-in and
 * server events and check what the client shows and sends. SetUp clears the shared static state,
 * starts the server, points the client's settings at its port and registers the scenes; the menu
 * is not loaded until loadMenu runs, directly or through a sign-in helper. After that, tests
 * alternate between scripting a server step and stepping frames with runUntil until its effect
 * appears. The team editors and the game-style chooser are small fakes put into the menu's slots.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/files/FileReader.h"
#include "core/state/AppSettings.h"
#include "core/state/Main.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "menu/hub/LoginController.h"
#include "menu/hub/MenuController.h"
#include "menu/hub/MenuScene.h"
#include "menu/play/IPanelChooseGameStyle.h"
#include "menu/signin/AppleAuthMy.h"
#include "menu/signin/GoogleAuthMy.h"
#include "menu/teams/IPanelTeam.h"
#include "peer_support/peer_server.h"
#include "services/sign_in.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

// A team editor with a fixed selection.
class FixedTeam : public IPanelTeam {
 public:
  // Returned unchanged by selectedRoles; the scene builder in SetUp fills in five names for each
  // side.
  std::vector<std::string> roles;
  std::vector<bool> answers;
  void init() override {}
  void setBuyedAlreadyRoles() override {}
  void roleBuyed(bool ok) override { answers.push_back(ok); }
  std::vector<std::string> selectedRoles() const override { return roles; }
};

// The game-style chooser that picks a style at once and records the events it gets.
class PickingChooser : public IPanelChooseGameStyle {
 public:
  int style = 1;
  int shows = 0;
  std::vector<std::string> calls;
  void show(std::function<void(int)> callback, SPRITES*) override {
    ++shows;
    // The callback runs before show returns, so the caller gets its style with no frame in
    // between.
    callback(style);
  }
  void playersInFindCome(const json::Value&) override { calls.push_back("playersInFindCome"); }
  void declineInvite() override { calls.push_back("declineInvite"); }
  void recieveInvite(const std::string& name) override { calls.push_back("recieveInvite " + name); }
};

// The "Menu" scene as the client builds it, a minimal "Game" scene, the scripted server, scripted
// providers and English texts.
class MenuFixture : public ::testing::Test {
 protected:
  MenuFixture() = default;
  explicit MenuFixture(engine::TestEngineOptions options) : game(options) {}

  void SetUp() override {
    MyParametrs::resetAll();
    // Static state outlives a test, so a value left by one would reach the next; TearDown clears
    // it again.
    Main::isLogoutByPlayer = false;
    txt::resetForTests();
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}));
    peer::PeerOptions options;
    // sent and waitSent look through the frames the server recorded, so they depend on this flag.
    options.record = true;
    server = std::make_unique<peer::PeerServer>(options);
    services::Settings settings;
    // The port can be asked for only once the server exists, so the settings are built after it.
    settings.set("host", "127.0.0.1:" + std::to_string(server->port()));
    settings.set("autoReconnect", "false");
    AppSettings::set(settings);
    google = std::make_shared<services::ScriptedGoogleSignIn>();
    apple = std::make_shared<services::ScriptedAppleSignIn>();
    GoogleAuthMy::setProvider(google);
    AppleAuthMy::setProvider(apple);
    game->registerScene("Menu", [this](engine::Engine& e) {
      // parts is overwritten on each build and describes the latest one, while menuLoads tells a
      // test how often the scene was built.
      ++menuLoads;
      parts = buildMenuScene(e, {[this](MenuSceneParts& p) {
                               auto& mafia = p.teamEditor->addChild("Mafia").addComponent<FixedTeam>();
                               auto& mirnie = p.teamEditor->addChild("Mirnie").addComponent<FixedTeam>();
                               mafia.roles = {"don", "mafiaKill", "vor", "putana", "lawyer"};
                               mirnie.roles = {"sherif", "doctor", "mirnie", "bodyguard", "witness"};
                               p.menu->_panelMafia = mafia;
                               p.menu->_panelMirnie = mirnie;
                               auto& chooser = p.gameStyles->addChild("Chooser").addComponent<PickingChooser>();
                               p.menu->_panelChooseGameStyle = chooser;
                             }});
    });
    game->registerScene("Game", [](engine::Engine& e) { e.createObject("Table"); });
  }
  void TearDown() override {
    // The link is reached through MyParametrs, so it is closed before resetAll; a test that never
    // connected has none to close.
    if (SocketIOComponent* link = MyParametrs::socket.get()) link->Close();
    MyParametrs::resetAll();
    Main::isLogoutByPlayer = false;
    Main::_menuController.reset();
    GoogleAuthMy::setProvider(nullptr);
    AppleAuthMy::setProvider(nullptr);
    AppSettings::set(services::Settings());
  }

  // Tests done before the first frame, so a condition that already holds returns at once.
  // Otherwise each round sleeps 2 ms of real time, which lets the network move, and then steps one
  // frame. False means the timeout passed.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      game.frames(1);
    }
    return true;
  }
  // The frames the client sent for an event, as on the wire.
  std::vector<std::string> sent(const std::string& event) {
    std::vector<std::string> out;
    // The closing quote is part of the prefix, so an event whose name merely begins the same way
    // is not matched. Frames with and without a payload both match: 42["deleteAccount"] and
    // 42["buyRole",{...}].
    for (const auto& frame : server->received())
      if (frame.starts_with("42[\"" + event + "\"")) out.push_back(frame);
    return out;
  }
  bool waitSent(const std::string& event, std::size_t count = 1) {
    // The count covers the whole recording, not just frames sent after this call, so waiting for a
    // repeat needs the new total.
    return runUntil([&] { return sent(event).size() >= count; });
  }
  bool shown(const std::string& path) {
    engine::GameObject* o = game.tryFind(path);
    // A missing object and one hidden by an inactive parent both give false.
    return o && o->activeInHierarchy();
  }
  void loadMenu() {
    game.loadScene("Menu");
    game.frames(2);
  }
  // A profile as the server sends it.
  static std::string profile(const std::string& name, int isFirstGameEnd = 0, bool isCreateNewAccount = false) {
    // The name is pasted in without escaping, so it must not contain quotes or backslashes. Tests
    // rely on these defaults, such as a balance of 1500 and one friend, Olga.
    return R"({"isFirstGameEnd":)" + std::to_string(isFirstGameEnd) + R"(,"name":")" + name +
           R"(","isIAdmin":0,"isGameMaster":"0","voteForRole":"","mayChooseRole":true,"mmr":9,"money":1500,"diamond":3,)"
           R"("boxTournament":0,"isTournamentParticipant":[],"rolesBuy":"don/","dekorBuy":"","smileBuy":"1/",)"
           R"("myFriends":[{"nick":"Olga","isOnline":false,"arMessages":[]}],"timeTournament":30,"mafiaWin":2,"mafiaLoose":1,)"
           R"("mirnieWin":4,"mirnieLoose":0,"isMadeReview":0,"isCreateNewAccount":)" +
           (isCreateNewAccount ? "true" : "false") + "}";
  }
  static std::string resultLogin(const std::string& userInfo, int err = 0) {
    // userInfo is inserted as raw JSON, not as a quoted string. The errorText is sent even when
    // err is 0.
    return R"({"send":"resultLogin","data":{"err":)" + std::to_string(err) + R"(,"errorText":"banned","userInfo":)" +
           userInfo +
           R"(,"news1":"a","news2":"b","news3":"c","news4":"d","mainRole":"don","arCandidatesToVote":[],"oldChat":[]}})";
  }
  // Loads the menu, signs in with the desktop test button and answers with that profile.
  void sendSignIn(const std::string& user) {
    loadMenu();
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/LoginController/LoginUI/LoginPanel/DesktopTestButton"); }));
    game.click("Canvas/LoginController/LoginUI/LoginPanel/DesktopTestButton");
    ASSERT_EQ(server->run(R"({"accept":true})"), "");
    // The reply is sent only after the client's login frame has been recorded, so the exchange
    // keeps its real order.
    ASSERT_TRUE(waitSent("login"));
    server->submit(resultLogin(user));
  }
  void signInWithDesktopTest(const std::string& nick = "Ivan") {
    sendSignIn(profile(nick));
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/Menu/MenuUI"); }));
  }

  // Declared first and so destroyed last: the server, the providers and the scene parts go before
  // the engine does.
  engine::TestEngine game;
  std::unique_ptr<peer::PeerServer> server;
  std::shared_ptr<services::ScriptedGoogleSignIn> google;
  std::shared_ptr<services::ScriptedAppleSignIn> apple;
  MenuSceneParts parts;
  int menuLoads = 0;
};
