#include <gtest/gtest.h>

#include "menu/hub/ConnectionMenu.h"
#include "menu_fixture.h"

namespace {

struct BadCase {
  const char* event;
  const char* data;    // the payload, or nullptr for none
  const char* prefix;  // the guard line's start ("" for the text alone)
};

// Every menu handler that reads a payload (the two chooser events are dropped while the chooser is
// hidden) and both sign-in replies with a payload they cannot read: one guard line
// each, no crash, and the menu still handles the next good event.
TEST_F(MenuFixture, MalformedPayloadsWriteTheirGuardLine) {
  signInWithDesktopTest();
  const BadCase cases[] = {
      {"gameStart", "[1,2]", "ERROR!!! - "},
      {"newsCome", R"({"news1":1})", "ERROR!!! - "},
      {"resultTop", R"({"arTopPlayers":"x"})", "ERROR!!! - "},
      {"buyRoleResult", R"({"result":0,"obj":{"money":5}})", "ERROR!!! - "},
      {"addSearcherResult", R"({"result":1})", "ERROR!!! - "},
      {"recieveInvite", R"({"name":null})", "ERROR!!! - "},
      {"adminInfoCome", R"({"data1":1})", "ERROR!!! - "},
      {"resultPurchasePA", R"({"result":0})", "ERROR!!! - "},
      {"buyDekorResult", R"({"result":1})", "ERROR!!! - "},
      {"chatMessageCome", R"({"name":"a"})", "ERR - "},
      {"newVoteForRole", R"({"name":"a","role":"don"})", "ERR - "},
      {"newMainRole", R"({"mainRole":5})", "ERR - "},
      {"inviteFriendship", R"({})", ""},
      {"newFriend", "7", ""},
      {"deleteFriend", R"({"nick":[]})", ""},
      {"friendOnlineOffline", R"({"nick":"Olga","isOnline":"yes"})", ""},
      {"FriendWantToPlay", nullptr, ""},
      {"PlayWithFriendResult", R"({"err":3})", ""},
      {"getTournamentInfoResult", R"({"tournament":[]})", "ERROR!!! - "},
      {"tournamentTime", R"({"tournamentGameShouldPlay":{}})", "ERROR!!! - "},
      {"openBoxTournamentResult", R"({"result":1})", "ERROR!!! - "},
      {"resultLogin", R"({"err":0,"userInfo":{}})", "ERR - "},
      {"resultInsertNick", R"({"result":1})", "ERR - "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    const std::size_t before = game.log().texts(engine::LogLevel::Info).size();
    const std::string step =
        std::string(R"({"send":")") + c.event + "\"" + (c.data ? std::string(R"(,"data":)") + c.data : "") + "}";
    ASSERT_EQ(server->run(step), "");
    ASSERT_TRUE(runUntil([&] {
      const auto lines = game.log().texts(engine::LogLevel::Info);
      for (std::size_t i = before; i < lines.size(); ++i)
        if (!lines[i].starts_with("On data") && !lines[i].starts_with("JSON-") &&
            !lines[i].starts_with("On menu event") && !lines[i].starts_with("dissconnectSocket") &&
            (std::string(c.prefix).empty() || lines[i].starts_with(c.prefix)))
          return true;
      return false;
    }));
    EXPECT_TRUE(game.errors().empty());
  }
  // The next good event is handled.
  server->submit(R"({"send":"addSearcherResult","data":{"result":1,"err":"busy"}})");
  ASSERT_TRUE(runUntil([&] { return game.findText("busy") != nullptr; }));
  EXPECT_EQ(game->activeSceneName(), "Menu");
}

// A friend record that no row can be made of is refused before it is stored, so later rebuilds
// of the friends list and the unread count still work; a good one is stored even without a panel.
TEST_F(MenuFixture, ABadNewFriendRecordIsNotStored) {
  signInWithDesktopTest();
  ASSERT_EQ(MyParametrs::friends.size(), 1u);
  const char* bad[] = {R"({"nick":"Dan"})", R"({"nick":"Dan","mmr":1,"wins":0,"loose":0,"isOnline":true})",
                       R"({"nick":"Dan","mmr":1,"wins":0,"loose":0,"isOnline":true,"arMessages":[null]})",
                       R"({"mmr":1,"wins":0,"loose":0,"isOnline":true,"arMessages":[]})"};
  for (const char* record : bad) {
    SCOPED_TRACE(record);
    const std::size_t before = game.log().texts(engine::LogLevel::Info).size();
    server->submit(std::string(R"({"send":"newFriend","data":)") + record + "}");
    ASSERT_TRUE(runUntil([&] {
      const auto lines = game.log().texts(engine::LogLevel::Info);
      for (std::size_t i = before; i < lines.size(); ++i)
        if (!lines[i].starts_with("On data") && !lines[i].starts_with("JSON-") &&
            !lines[i].starts_with("On menu event"))
          return true;
      return false;
    }));
    EXPECT_EQ(MyParametrs::friends.size(), 1u);
  }
  server->submit(
      R"({"send":"newFriend","data":{"nick":"Dan","mmr":1,"wins":0,"loose":0,"isOnline":true,"arMessages":[]}})");
  ASSERT_TRUE(runUntil([&] { return MyParametrs::friends.size() == 2u; }));
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace
