// The "Game" scene's start from the room handed over by the menu, on an offline server link.
#include <gtest/gtest.h>

#include <string>

#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "match/flow/GameScene.h"
#include "room_fixture.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

class RoomStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MyParametrs::resetAll();
    txt::resetForTests();
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", nullptr));
    auto& linkObject = game.create("Link");
    game->dontDestroyOnLoad(linkObject);
    auto& link = linkObject.addComponent<SocketIOComponent>();
    link.offline = true;
    link.receive("connect", "");
    game.frames(1);
    MyParametrs::socket = link;
    MyParametrs::nick = "bob";
    game->registerScene("Game", [](engine::Engine& e) { buildGameScene(e); });
    game->registerScene("Menu", [](engine::Engine& e) { e.createObject("MenuMarker"); });
  }
  void TearDown() override { MyParametrs::resetAll(); }

  int guardLines() {
    int n = 0;
    for (const auto& line : game.log().texts(engine::LogLevel::Info))
      if (line.starts_with("ERR - ")) ++n;
    return n;
  }

  engine::TestEngine game;
};

// A room the scene start cannot read (keys missing or of the wrong kind) gives one guard line and
// the menu again, never a half-built table; a good room starts the match.
TEST_F(RoomStartTest, AnUnreadableRoomGoesBackToTheMenu) {
  const std::string good = roomOf15;
  const char* bad[] = {
      R"({})",
      R"({"allCitizen":[],"dekorOfPlayer":"Ivan"})",
      R"({"id":"r","style":1,"dekorOfPlayer":"","dekor":{"DekorDoor":"504"},"roomStuff":[],"allCitizen":[]})",
      R"({"id":"r","style":1,"players":[],"dekorOfPlayer":"","dekor":{"DekorDoor":"504"},"roomStuff":[],"allCitizen":"x"})",
      R"({"id":"r","style":1,"players":[{"name":1}],"dekorOfPlayer":"","dekor":{"DekorDoor":"504"},"roomStuff":[],"allCitizen":[]})",
  };
  for (const char* room : bad) {
    SCOPED_TRACE(room);
    game.log().clear();
    MyParametrs::roomFromServer = json::parse(room);
    game.loadScene("Game");
    game.frames(3);
    EXPECT_EQ(guardLines(), 1);
    EXPECT_TRUE(game.errors().empty()) << game.errors().front();
    EXPECT_EQ(game->activeSceneName(), "Menu");
    EXPECT_FALSE(MyParametrs::roomFromServer.isThere() && !MyParametrs::roomFromServer.isNull());
  }
  game.log().clear();
  MyParametrs::roomFromServer = json::parse(good);
  game.loadScene("Game");
  game.frames(3);
  EXPECT_EQ(guardLines(), 0);
  EXPECT_EQ(game->activeSceneName(), "Game");
}

}  // namespace
