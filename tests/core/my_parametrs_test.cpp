/*
 * Checks the two ways of clearing the static state shared by the game. The fixture moves the
 * fields away from their initial values, so a field forgotten by a reset shows up as a leftover.
 * resetAll returns the player's data, season, tournament and link fields to their start values,
 * while resetGameParams clears only the room data and the player handed over to a match. Because
 * the fields are static, each test ends with a full reset.
 */
#include "core/state/MyParametrs.h"

#include <gtest/gtest.h>

#include "core/link/SocketIOComponent.h"
#include "core/state/Player.h"
#include "support/test_engine.h"

namespace {

class MyParametrsTest : public ::testing::Test {
 protected:
  void TearDown() override { MyParametrs::resetAll(); }

  // Every field away from its initial value, through the names callers use.
  void setEveryField() {
    MyParametrs::nick = "Ivan";
    // An optional text: before a value arrives it is empty, which differs from holding "0", the
    // value of NOGM.
    MyParametrs::isGameMaster = "1";
    MyParametrs::isIAdmin = true;
    MyParametrs::mmr = 1200;
    MyParametrs::money = 500;
    MyParametrs::diamond = 7;
    MyParametrs::boxTournament = 2;
    MyParametrs::rolesBuy = "doc/vor";
    MyParametrs::dekorBuy = "12/12/3";
    MyParametrs::smileBuy = "1/2";
    MyParametrs::friends = json::parse(R"([{"nick":"Petr","arMessages":[]}])");
    MyParametrs::mafiaWin = 1;
    MyParametrs::mafiaLoose = 2;
    MyParametrs::mirnieWin = 3;
    MyParametrs::mirnieLoose = 4;
    // The initial value here is 3, not zero, so 0 is the value that counts as changed.
    MyParametrs::howManyEducationGameShouldBe = 0;
    MyParametrs::isMakeAllTutorials = true;
    MyParametrs::mainRole = "doc";
    MyParametrs::iVoteForMainRole = "vor";
    MyParametrs::iMayChooseMyVote = true;
    MyParametrs::newSeasonData = json::parse(R"({"season":2})");
    MyParametrs::tournamentData = json::parse(R"({"id":1})");
    MyParametrs::tournamentTime = 60;
    MyParametrs::tournamentGameShouldPlay = json::parse("[1,3]");
    MyParametrs::isMadeReview = true;
    MyParametrs::isShouldShowReviewWindow = true;
    MyParametrs::isStreamerModeOn = true;
    // Only a reference to the component is kept; the scene object owns the link.
    MyParametrs::socket = link;
    MyParametrs::roomFromServer = json::parse(R"({"room":"r1"})");
    Player::create("Ivan", true, true, false);  // publishes myPlayer
    // A failed ASSERT leaves only this helper, and the calling test goes on with its own checks.
    ASSERT_NE(MyParametrs::myPlayer, nullptr);
  }

  engine::TestEngine game;
  // Declared after game because members are initialised in order, and this one needs a running
  // engine to create its object.
  SocketIOComponent& link = game.create("SocketIO").addComponent<SocketIOComponent>();
};

TEST_F(MyParametrsTest, ResetAllRestoresEveryInitialValue) {
  setEveryField();
  MyParametrs::resetAll();
  EXPECT_EQ(MyParametrs::nick, "");
  // The reset must empty the optional, not store an empty text or "0" in it.
  EXPECT_FALSE(MyParametrs::isGameMaster.has_value());
  EXPECT_FALSE(MyParametrs::isIAdmin);
  EXPECT_EQ(MyParametrs::mmr, 0);
  EXPECT_EQ(MyParametrs::money, 0);
  EXPECT_EQ(MyParametrs::diamond, 0);
  EXPECT_EQ(MyParametrs::boxTournament, 0);
  EXPECT_EQ(MyParametrs::rolesBuy, "");
  EXPECT_EQ(MyParametrs::dekorBuy, "");
  EXPECT_EQ(MyParametrs::smileBuy, "");
  // A default json::Value stands for "nothing received", so an empty array left behind would not
  // pass.
  EXPECT_EQ(MyParametrs::friends, json::Value());
  EXPECT_EQ(MyParametrs::mafiaWin, 0);
  EXPECT_EQ(MyParametrs::mafiaLoose, 0);
  EXPECT_EQ(MyParametrs::mirnieWin, 0);
  EXPECT_EQ(MyParametrs::mirnieLoose, 0);
  // The number of education games goes back to 3; zeroing every number alike would break this.
  EXPECT_EQ(MyParametrs::howManyEducationGameShouldBe, 3);
  EXPECT_FALSE(MyParametrs::isMakeAllTutorials);
  EXPECT_FALSE(MyParametrs::mainRole.has_value());
  EXPECT_EQ(MyParametrs::iVoteForMainRole, "");
  EXPECT_FALSE(MyParametrs::iMayChooseMyVote);
  EXPECT_EQ(MyParametrs::newSeasonData, json::Value());
  EXPECT_EQ(MyParametrs::tournamentData, json::Value());
  EXPECT_EQ(MyParametrs::tournamentTime, 0);
  EXPECT_EQ(MyParametrs::tournamentGameShouldPlay, json::Value());
  EXPECT_FALSE(MyParametrs::isMadeReview);
  EXPECT_FALSE(MyParametrs::isShouldShowReviewWindow);
  EXPECT_FALSE(MyParametrs::isStreamerModeOn);
  // The reference is cleared while the component itself lives on, as the last check of this test
  // confirms.
  EXPECT_TRUE(MyParametrs::socket.missing());
  EXPECT_EQ(MyParametrs::roomFromServer, json::Value());
  EXPECT_EQ(MyParametrs::myPlayer, nullptr);
  EXPECT_TRUE(MyParametrs::yandexMobileAdsInterstitial.missing());
  // The constants are not state.
  EXPECT_EQ(MyParametrs::DEFAULT, "");
  EXPECT_EQ(MyParametrs::NOGM, "0");
  // The link itself is only forgotten, not closed or destroyed.
  EXPECT_FALSE(link.destroyed());
}

// After a match the player stays signed in: the room and myPlayer go, but profile, friends,
// settings and the link must survive.
TEST_F(MyParametrsTest, ResetGameParamsDropsOnlyTheMatchHandOver) {
  setEveryField();
  MyParametrs::resetGameParams();
  EXPECT_EQ(MyParametrs::roomFromServer, json::Value());
  EXPECT_EQ(MyParametrs::myPlayer, nullptr);
  EXPECT_EQ(MyParametrs::nick, "Ivan");
  EXPECT_EQ(MyParametrs::money, 500);
  // Still the changed value; a full reset would have made it 3.
  EXPECT_EQ(MyParametrs::howManyEducationGameShouldBe, 0);
  EXPECT_EQ(MyParametrs::mainRole, "doc");
  EXPECT_EQ(MyParametrs::friends.elements().size(), 1u);
  // Compares addresses, so the very same link must still be referenced, not a new one.
  EXPECT_EQ(MyParametrs::socket.get(), &link);
  EXPECT_TRUE(MyParametrs::isStreamerModeOn);
}

}  // namespace
