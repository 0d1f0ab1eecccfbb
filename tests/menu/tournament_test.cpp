/*
 * Drives the TOURNAMENT panel and its BoxOpenPanel, mostly through server events and clicks, and
 * reads the result from the widgets and the MyParametrs fields. Showing the panel sends
 * getTournamentInfo; the answer fills the participant table, the own row and the facts, and
 * tournamentTime events then move the countdown. Opening a reward box is a second exchange, whose
 * new balances wait until the box panel closes. Tests that go over the wire call connect and
 * receive first, while others hand a record straight to the panel and so see its exceptions
 * themselves. MyParametrs is shared by panel and test, which is why tests set its fields before
 * the step that reads them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/files/Utils.h"
#include "core/sprites/SPRITES.h"
#include "engine/ui/build.h"
#include "menu/tournament/TOURNAMENT.h"
#include "tops_fixture.h"

namespace {

// The current counters are 0 while the overall ones are not, so a row that reads the wrong pair
// shows it. The own participant, place 5, is not in the participants list, which keeps the table
// at five rows.
const char* const finishedTournament = R"({"tournament":{
  "date":"12.01","time":"18:00","howLong":90,"maxGames":10,"mmr":9,"isTournamentStart":false,
  "participants":[
    {"place":1,"nick":"Olga","numberWin":0,"numberGames":0,"numberWinAll":9,"numberGamesAll":10},
    {"place":3,"nick":"Ivan","numberWin":0,"numberGames":0,"numberWinAll":7,"numberGamesAll":10},
    {"place":4,"nick":"Petr","numberWin":0,"numberGames":0,"numberWinAll":6,"numberGamesAll":9},
    {"place":7,"nick":"Anna","numberWin":0,"numberGames":0,"numberWinAll":4,"numberGamesAll":8},
    {"place":8,"nick":"Boris","numberWin":0,"numberGames":0,"numberWinAll":2,"numberGamesAll":8}],
  "myParticipant":{"place":5,"nick":"Me","numberWin":0,"numberGames":0,"numberWinAll":5,"numberGamesAll":9},
  "timeleft":0,"tournamentGameShouldPlay":[{"number":2},{"number":10}]}})";

class TournamentTest : public TopsFixture {
 protected:
  void SetUp() override {
    TopsFixture::SetUp();
    // The timer text lies outside the panel and is handed to create; the panel writes the
    // countdown or the word for the tournament into it, so it must exist first.
    timer = &engine::ui::text(*canvas, "MenuTimer", {.size = {300, 60}});
    tournament = &TOURNAMENT::create(*canvas, sprites, timer);
  }
  // A missing row throws with its number, so the test fails with a message instead of
  // dereferencing a null pointer.
  PlayerTournament& row(std::size_t i) {
    engine::GameObject* r = tournament->_contentOfPlayers->row(i);
    if (!r) throw std::out_of_range("no row " + std::to_string(i));
    return *r->getComponent<PlayerTournament>();
  }
  // Gives an empty text for a hidden image, whatever sprite it still holds, so "no prize" and
  // "wrong prize" can be told apart in one comparison.
  static std::string pictureOf(const engine::Handle<engine::Image>& image) {
    return image->gameObject().activeSelf() ? std::string(SPRITES::nameOf(image->sprite())) : "";
  }
  engine::Text* timer = nullptr;
  TOURNAMENT* tournament = nullptr;
};

TEST_F(TournamentTest, ShowingAsksTheServerAndAFinishedTournamentFillsTheTable) {
  connect();
  receive(tournament, nullptr);
  // A value other than NOGM, which makes the own row show its buy panel further down; the running
  // tournament test covers both values.
  MyParametrs::isGameMaster = "2027-01-01";
  MyParametrs::boxTournament = 2;
  tournament->gameObject().setActive(true);
  ASSERT_TRUE(waitSent(1));
  EXPECT_EQ(sent()[0], R"(42["getTournamentInfo"])");
  // Until the answer comes only the waiting sign shows; the main panel takes its place when the
  // record has been read.
  EXPECT_TRUE(tournament->_wait->activeSelf());
  EXPECT_FALSE(tournament->_mainPanel->activeSelf());

  serverSends("getTournamentInfoResult", finishedTournament);
  EXPECT_FALSE(tournament->_wait->activeSelf());
  EXPECT_TRUE(tournament->_mainPanel->activeSelf());
  EXPECT_TRUE(tournament->_canvas->interactable);
  EXPECT_EQ(tournament->_animationBox->currentClip(), TOURNAMENT::boxClip);
  EXPECT_EQ(tournament->_txtBoxCount->text(), "X2");
  // An assertion that stops the test, because the loop below reads five rows.
  ASSERT_EQ(tournament->_contentOfPlayers->count(), 5u);
  // Places 1, 3, 4, 7, 8 once the tournament is over: cup 1, cup 3, medal 1, medal 4, nothing.
  struct Expect {
    const char *nick, *place, *wins, *games, *cup, *medal;
  };
  // Wins and games are the overall numbers, since the tournament is not running. The sprite names
  // carry the place itself: place 4 has medal_4, place 7 has medal_7, and place 8 has neither cup
  // nor medal.
  const Expect rows[] = {{"Olga", "1", "9", "10", "cup_1", ""},
                         {"Ivan", "3", "7", "10", "cup_3", ""},
                         {"Petr", "4", "6", "9", "", "medal_4"},
                         {"Anna", "7", "4", "8", "", "medal_7"},
                         {"Boris", "8", "2", "8", "", ""}};
  for (std::size_t i = 0; i < 5; ++i) {
    PlayerTournament& r = row(i);
    EXPECT_EQ(r._txtNick->text(), rows[i].nick);
    EXPECT_EQ(r._txtPlace->text(), rows[i].place);
    EXPECT_EQ(r._txtWin->text(), rows[i].wins);
    EXPECT_EQ(r._txtNumberGames->text(), rows[i].games);
    EXPECT_EQ(pictureOf(r._cup), rows[i].cup) << rows[i].nick;
    EXPECT_EQ(pictureOf(r._medal), rows[i].medal) << rows[i].nick;
  }
  PlayerTournament& mine = *tournament->_myPlayerTournament;
  EXPECT_FALSE(mine._notBuyPanel->activeSelf());
  EXPECT_TRUE(mine._buyPanel->activeSelf());
  EXPECT_EQ(mine._txtNick->text(), "Me");
  EXPECT_EQ(mine._txtPlace->text(), "5");
  EXPECT_EQ(pictureOf(mine._medal), "medal_5");
  // The facts; no time left shows the schedule and the menu's word for the tournament.
  TournamentInfo& info = *tournament->_tournamentInfo;
  EXPECT_EQ(info._txtDate->text(), "12.01");
  EXPECT_EQ(info._txtTimeStart->text(), "18:00");
  // howLong is in minutes and shown in hours: 90 / 60 = 1.5.
  EXPECT_EQ(info._txtTimeLong->text(), "1.5ч");
  EXPECT_EQ(info._txtTCountGame->text(), "10");
  EXPECT_EQ(info._rang->_rang, 3);
  EXPECT_TRUE(info._tournamentInfoSheudle->gameObject().activeSelf());
  EXPECT_FALSE(info._tournamentTime->gameObject().activeSelf());
  EXPECT_EQ(timer->text(), "Tournament");
  EXPECT_EQ(MyParametrs::tournamentGameShouldPlay.write(), R"([{"number":2},{"number":10}])");
  EXPECT_EQ(MyParametrs::tournamentData.field("date").text(), "12.01");

  // The fraction is dropped, not rounded: 75.9 becomes 75 seconds, shown as 01:15. With time left
  // the countdown replaces the schedule, both in the facts and in the menu's timer.
  serverSends("tournamentTime", R"({"tournamentGameShouldPlay":[{"number":3},{"number":10}],"timeleft":75.9})");
  EXPECT_EQ(info._tournamentTime->text(), "01:15");
  EXPECT_TRUE(info._tournamentTime->gameObject().activeSelf());
  EXPECT_FALSE(info._tournamentInfoSheudle->gameObject().activeSelf());
  EXPECT_EQ(timer->text(), "01:15");
  EXPECT_EQ(MyParametrs::tournamentTime, 75);

  // A second record replaces the table.
  serverSends("getTournamentInfoResult", finishedTournament);
  EXPECT_EQ(tournament->_contentOfPlayers->count(), 5u);
  EXPECT_TRUE(game.errors().empty());
}

// While the tournament runs, a row shows numberWin and numberGames with maxGames behind them, here
// 2 and 3/10, instead of the overall 9 and 10. Even place 1 has no cup yet.
TEST_F(TournamentTest, RunningTournamentShowsGamesOfTheMaximumAndNoPrizes) {
  tournament->gameObject().setActive(true);
  struct Case {
    bool premium;
    bool notBuy;
    bool buy;
  };
  for (const Case c : {Case{false, true, false}, Case{true, false, true}}) {
    MyParametrs::isGameMaster = c.premium ? "2027-01-01" : MyParametrs::NOGM;
    // Parsed anew for each pass, so the changes below start from the same finished record.
    json::Value record = json::parse(finishedTournament).field("tournament");
    record.set("isTournamentStart", true);
    record.at("participants").at(std::size_t{0}).set("numberWin", 2).set("numberGames", 3);
    // Called directly, without a connection; the panel does not care whether a record came from
    // the server or from a test.
    tournament->tournamentInfoCome(record);
    PlayerTournament& first = row(0);
    EXPECT_EQ(first._txtWin->text(), "2");
    EXPECT_EQ(first._txtNumberGames->text(), "3/10");
    EXPECT_EQ(pictureOf(first._cup), "") << "a reused row lost its cup";
    PlayerTournament& mine = *tournament->_myPlayerTournament;
    // The two panels of the own row exclude each other: NOGM shows the first, a date the second.
    EXPECT_EQ(mine._notBuyPanel->activeSelf(), c.notBuy) << c.premium;
    EXPECT_EQ(mine._buyPanel->activeSelf(), c.buy) << c.premium;
    EXPECT_EQ(mine._back->color.r, 0);
  }
}

// One test walks through the whole life of the box, and each part starts from the state the one
// before left: the count goes from 0 to 2, then to 1 after a good answer, and stays at 1 through
// the refusals.
TEST_F(TournamentTest, ARewardBoxOpensWithEachResultCode) {
  connect();
  receive(tournament, nullptr);
  MyParametrs::money = 10;
  MyParametrs::diamond = 1;
  MyParametrs::smileBuy = "0/1";
  tournament->gameObject().setActive(true);
  serverSends("getTournamentInfoResult", finishedTournament);
  BoxOpenPanel& box = *tournament->_boxOpenPanel;

  // No box: the information panel, and nothing is sent.
  MyParametrs::boxTournament = 0;
  game.frames(1);
  game.click("Canvas/TOURNAMENT/Main/Box");
  EXPECT_TRUE(box.gameObject().activeSelf());
  EXPECT_TRUE(box._informationPanel->activeSelf());
  game.click("Canvas/TOURNAMENT/BoxOpenPanel/Box/Information/OK");
  EXPECT_FALSE(box.gameObject().activeSelf());
  // The one frame is still the getTournamentInfo request from the showing.
  EXPECT_EQ(sent().size(), 1u);

  // Result 0: two rewards on two of the five widgets; the box count drops at once, the balances
  // only when the panel closes.
  MyParametrs::boxTournament = 2;
  // The count on the button follows MyParametrs::boxTournament with the next frame, not at the
  // assignment.
  game.frames(1);
  EXPECT_EQ(tournament->_txtBoxCount->text(), "X2");
  game.click("Canvas/TOURNAMENT/Main/Box");
  ASSERT_TRUE(waitSent(2));
  EXPECT_EQ(sent()[1], R"(42["openBoxTournament"])");
  EXPECT_TRUE(box._openBoxPanel->activeSelf());
  EXPECT_FALSE(box._informationPanel->activeSelf());
  serverSends("openBoxTournamentResult",
              R"({"result":0,"rewards":[{"type":"money","count":150},{"type":"smile","count":9}],
    "boxTournament":1,"money":160,"diamond":4,"smileBuy":"0/1/9"})");
  // The count is taken over with the answer, while money stays at 10 until the panel closes,
  // although the answer already says 160.
  EXPECT_EQ(MyParametrs::boxTournament, 1);
  EXPECT_EQ(MyParametrs::money, 10);
  // Collected in a set because the test does not rely on which widgets carry the rewards or in
  // which order.
  std::set<std::string> shown;
  int visible = 0;
  for (const auto& widget : box.arPossibleRewards) {
    if (!widget->gameObject().activeSelf()) continue;
    ++visible;
    shown.insert(std::string(SPRITES::nameOf(widget->_image->sprite())) + " " + widget->_txtCount->text());
  }
  EXPECT_EQ(visible, 2);
  // For money the count is an amount, shown as +150. For a smile it is the number of the picture,
  // so the count text is empty and only the joining space remains after smile_9.
  EXPECT_EQ(shown, (std::set<std::string>{"reward_money +150", "smile_9 "}));
  game.frames(1);
  EXPECT_EQ(tournament->_txtBoxCount->text(), "X1");
  // The exit button appears with a delay, so the panel cannot be closed by it right after the
  // answer; 1.2 seconds are enough for it to show.
  EXPECT_FALSE(box._buttonExit->activeSelf());
  game.seconds(1.2);
  ASSERT_TRUE(box._buttonExit->activeSelf());
  game.click("Canvas/TOURNAMENT/BoxOpenPanel/Box/Exit");
  EXPECT_FALSE(box.gameObject().activeSelf());
  // Closing the panel is the moment at which the balances of the answer reach the profile.
  EXPECT_EQ(MyParametrs::money, 160);
  EXPECT_EQ(MyParametrs::diamond, 4);
  EXPECT_EQ(MyParametrs::smileBuy, "0/1/9");
  // The widgets are hidden again on closing, so the next box does not start with old rewards.
  for (const auto& widget : box.arPossibleRewards) EXPECT_FALSE(widget->gameObject().activeSelf());

  // Any other result only hides the box panel; balances and count stay.
  for (const char* result : {"1", "2", "-1", "1.9"}) {
    game.click("Canvas/TOURNAMENT/Main/Box");
    serverSends("openBoxTournamentResult", std::string(R"({"result":)") + result + R"(,"text":"no box"})");
    EXPECT_FALSE(box.gameObject().activeSelf()) << result;
    EXPECT_EQ(MyParametrs::boxTournament, 1) << result;
    EXPECT_EQ(MyParametrs::money, 160) << result;
  }
  EXPECT_TRUE(game.errors().empty());
}

TEST_F(TournamentTest, MoreRewardsThanWidgetsAndTheDoorPrize) {
  BoxOpenPanel& box = *tournament->_boxOpenPanel;
  box.open();
  json::Value rewards = json::Value::array();
  for (int i = 0; i < 7; ++i) rewards.append(json::Value::object().add("type", "diamond").add("count", i + 1));
  // Seven rewards for five widgets: the surplus is left out without an error.
  box.openBoxResultFromServer(rewards, nullptr);
  int visible = 0;
  for (const auto& widget : box.arPossibleRewards) visible += widget->gameObject().activeSelf();
  EXPECT_EQ(visible, 5);
  box.openBoxResultFromServer(json::parse(R"([{"type":"money","count":5}])"), nullptr);
  // The previous money reward must be gone, since each call starts with fresh widgets. The unknown
  // kind "hat" is shown with the door picture and noted in the log.
  box.openBoxResultFromServer(json::parse(R"([{"type":"door","count":1},{"type":"hat","count":2}])"), nullptr);
  // A multiset, because the same picture is expected twice and a set would merge the two.
  std::multiset<std::string> pictures;
  for (const auto& widget : box.arPossibleRewards)
    if (widget->gameObject().activeSelf()) pictures.insert(std::string(SPRITES::nameOf(widget->_image->sprite())));
  EXPECT_EQ(pictures, (std::multiset<std::string>{"reward_door", "reward_door"}));
  EXPECT_TRUE(game.logged("reward of unknown kind \"hat\""));
}

// Asking for more than the source holds, 9 of 5, returns all 5; asking for 0 returns nothing.
// Equal sizes of the result and of the set made from it mean that no element was drawn twice.
TEST_F(TournamentTest, DrawingDistinctElementsKeepsDrawingOrderAndStopsAtTheSource) {
  const std::vector<int> source{1, 2, 3, 4, 5};
  for (int count : {0, 2, 5, 9}) {
    const std::vector<int> drawn = tournament->_boxOpenPanel->getRandomElementsFromArray(source, count);
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(std::min(count, 5)));
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
  }
}

struct BadPayload {
  const char* event;
  const char* data;
};

// The payloads go from empty text through missing fields and wrong types to a bad entry behind a
// good one. Each must end in a single guard line, without counting as handled and without stopping
// later events.
TEST_F(TournamentTest, MalformedPayloadsWriteOneGuardLineEach) {
  connect();
  receive(tournament, nullptr);
  tournament->gameObject().setActive(true);
  // Several of the box answers below carry boxTournament 1, so a count taken over too early would
  // show as 1 instead of 3.
  MyParametrs::boxTournament = 3;
  const BadPayload cases[] = {
      {"getTournamentInfoResult", ""},
      {"getTournamentInfoResult", "{}"},
      {"getTournamentInfoResult", R"({"tournament":5})"},
      {"getTournamentInfoResult", R"({"tournament":{"date":"1","time":"2","howLong":60,"maxGames":1,"mmr":0}})"},
      {"getTournamentInfoResult",
       R"({"tournament":{"date":1,"time":"2","howLong":60,"maxGames":1,"mmr":0,"isTournamentStart":true,"participants":[]}})"},
      {"getTournamentInfoResult",
       R"({"tournament":{"date":"1","time":"2","howLong":60,"maxGames":1,"mmr":0,"isTournamentStart":"yes","participants":[]}})"},
      {"getTournamentInfoResult",
       R"({"tournament":{"date":"1","time":"2","howLong":60,"maxGames":1,"mmr":0,"isTournamentStart":false,
          "participants":[{"place":1,"nick":"A","numberWinAll":1,"numberGamesAll":1},{"place":2,"numberWinAll":1}]}})"},
      {"getTournamentInfoResult",
       R"({"tournament":{"date":"1","time":"2","howLong":60,"maxGames":1,"mmr":0,"isTournamentStart":false,"participants":{}}})"},
      {"tournamentTime", "null"},
      {"tournamentTime", R"({"tournamentGameShouldPlay":[]})"},
      {"tournamentTime", R"({"tournamentGameShouldPlay":7,"timeleft":5})"},
      {"openBoxTournamentResult", "{}"},
      {"openBoxTournamentResult", R"({"result":0})"},
      {"openBoxTournamentResult",
       R"({"result":0,"rewards":"many","boxTournament":1,"money":1,"diamond":1,"smileBuy":""})"},
      {"openBoxTournamentResult", R"({"result":0,"rewards":[],"money":1,"diamond":1,"smileBuy":""})"},
      {"openBoxTournamentResult",
       R"({"result":0,"rewards":[{"type":"smile","count":40}],"boxTournament":1,"money":1,"diamond":1,"smileBuy":""})"},
      {"openBoxTournamentResult",
       R"({"result":0,"rewards":[{"count":4}],"boxTournament":1,"money":1,"diamond":1,"smileBuy":""})"},
      {"openBoxTournamentResult", R"({"result":"zero"})"},
  };
  for (const BadPayload& c : cases) {
    // Lines are compared with the number before the event, because the log grows over the whole
    // loop.
    const int before = countLines("ERROR!!! - ");
    const int handledBefore = handled;
    serverSends(c.event, c.data);
    EXPECT_EQ(countLines("ERROR!!! - "), before + 1) << c.event << " " << c.data;
    EXPECT_EQ(handled, handledBefore) << c.event << " " << c.data;
  }
  // The failed records left the balances and the box count alone, and the next good events work.
  EXPECT_EQ(MyParametrs::boxTournament, 3);
  EXPECT_EQ(MyParametrs::money, 0);
  serverSends("getTournamentInfoResult", finishedTournament);
  EXPECT_EQ(tournament->_contentOfPlayers->count(), 5u);
  // A time beyond the int range is held at 2147483647, the largest int, instead of overflowing in
  // the conversion.
  serverSends("tournamentTime", R"({"tournamentGameShouldPlay":[],"timeleft":1e300})");
  EXPECT_EQ(timer->text(), Utils::timeFromMinuts(2147483647));
  // A huge table is shown whole.
  json::Value big = json::parse(finishedTournament);
  json::Value& participants = big.at("tournament").at("participants");
  // Repeats the fifth participant 400 times; with the five already there that makes 405 rows, as
  // the table has no limit like the lists of TOP.
  for (int i = 0; i < 400; ++i) participants.append(participants.elements()[4]);
  serverSends("getTournamentInfoResult", big.write());
  EXPECT_EQ(tournament->_contentOfPlayers->count(), 405u);
  EXPECT_TRUE(game.errors().empty());
}

// Closing the panel normally hands over the balances of the last answer. When a reward of that
// answer fails, there must be nothing to hand over, even if an earlier reward was already
// accepted.
TEST_F(TournamentTest, ABoxAnswerRefusedHalfWayChangesNoBalanceWhenThePanelCloses) {
  connect();
  receive(tournament, nullptr);
  tournament->gameObject().setActive(true);
  BoxOpenPanel& box = *tournament->_boxOpenPanel;
  MyParametrs::boxTournament = 2;
  MyParametrs::money = 10;
  MyParametrs::smileBuy = "0/1";
  // A reward that cannot be shown (no such smile, no kind) after one that can.
  for (const char* rewards : {R"([{"type":"money","count":5},{"type":"smile","count":40}])", R"([{"count":4}])"}) {
    // Names the payload in a failure message, since both passes share the same checks.
    SCOPED_TRACE(rewards);
    box.open();
    const int before = countLines("ERROR!!! - ");
    serverSends("openBoxTournamentResult", std::string(R"({"result":0,"rewards":)") + rewards +
                                               R"(,"boxTournament":1,"money":999,"diamond":9,"smileBuy":""})");
    EXPECT_EQ(countLines("ERROR!!! - "), before + 1);
    // Hiding the object is enough to trigger the hand-over, so this stands for the exit button,
    // which may not be showing after a refused answer.
    box.gameObject().setActive(false);
    EXPECT_EQ(MyParametrs::money, 10);
    EXPECT_EQ(MyParametrs::diamond, 0);
    EXPECT_EQ(MyParametrs::smileBuy, "0/1");
  }
}

// Rows are added while the participants are read, so the two before the broken third stay in the
// table. The exception leaves tournamentInfoCome before the main panel is shown; in this direct
// call it reaches the test, whereas an event would end in a guard line.
TEST_F(TournamentTest, ABadParticipantEndsTheTableThere) {
  json::Value record = json::parse(finishedTournament).field("tournament");
  record.at("participants").at(std::size_t{2}).removeField("nick");
  tournament->gameObject().setActive(true);
  EXPECT_THROW(tournament->tournamentInfoCome(record), json::Error);
  EXPECT_EQ(tournament->_contentOfPlayers->count(), 2u);
  EXPECT_FALSE(tournament->_mainPanel->activeSelf());
}

}  // namespace
