// The client as main builds it, on the headless engine, against the stand-in server: a first
// sign-in with its nickname, a search, a whole match played by taps on doors and panel buttons, the
// end screens and the way back to the menu. The network and the server's timers are real; the
// client's clock is the test's.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/client_driver.h"
#include "standin_process.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;

class WholeMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::resetClientState();
    // Quick server timers (nights of 10 s of real time), a fixed seed for the draws.
    server = std::make_unique<StandinProcess>(std::vector<std::string>{"--pace", "0.25", "--seed", "7"});
    e2e::bootClient(game, "127.0.0.1:" + std::to_string(server->port()));
  }
  void TearDown() override { e2e::shutClient(); }

  void step() { client.step(); }
  bool waitFor(const std::function<bool()>& done, std::chrono::seconds timeout = 30s) {
    return client.waitFor(done, timeout);
  }
  GameObject* shown(std::string_view path) { return client.shown(path); }
  void tap(GameObject& o) { client.tap(o); }
  std::string screen() { return client.screen(); }

  engine::TestEngine game;
  std::unique_ptr<StandinProcess> server;
  e2e::ClientDriver client{game, [this] { return server ? server->lines() : std::vector<std::string>{}; }};
  e2e::MatchPlayer player{client, game};
};

TEST_F(WholeMatchTest, SignInPlayAMatchByTapsAndComeBackToTheMenu) {
  // The first sign-in: the desktop test button, then the nickname.
  bool askedNick = false;
  ASSERT_TRUE(client.signIn("Tester", &askedNick)) << screen();
  EXPECT_TRUE(askedNick);
  EXPECT_EQ(game.textOf("Canvas/Menu/MenuUI/TopBar/Nick"), "Tester");

  // A rating search; the stand-in finds an opponent. Offers that come meanwhile (friendship, a
  // friend's game) are declined.
  ASSERT_TRUE(client.search("Rating")) << screen();

  // The match, night after day, until the end screen.
  const auto deadline = std::chrono::steady_clock::now() + 240s;
  while (player.playOnce()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << screen();
    step();
  }
  EXPECT_GE(player.phases.size(), 2u);
  EXPECT_GT(player.actions, 0);
  EXPECT_GT(player.votes, 0);

  // The end screens: a word in the after-game chat (which stands beside the first panel), answered
  // by the opponent, then the way out. Hints that come up meanwhile are read away.
  ASSERT_TRUE(client.awaitShown("Canvas/EndGame/ChatAfterEnd/Input")) << screen();
  ASSERT_TRUE(client.awaitHidden("Canvas/PanelEducation")) << screen();
  tap(game.find("Canvas/EndGame/ChatAfterEnd/Input"));
  game.type("gg");
  tap(game.find("Canvas/EndGame/ChatAfterEnd/Send"));
  ASSERT_TRUE(waitFor([&] { return game.findText("gg, one more?") != nullptr; })) << screen();
  ASSERT_TRUE(client.awaitShown("Canvas/EndGame/Panel1/Next")) << screen();
  ASSERT_TRUE(client.awaitHidden("Canvas/PanelEducation")) << screen();
  tap(game.find("Canvas/EndGame/Panel1/Next"));
  ASSERT_TRUE(client.awaitShown("Canvas/EndGame/Panel2EndGame/Exit")) << screen();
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
