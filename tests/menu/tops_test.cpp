/*
 * Shows the TOP and STATS panels on the fixture's canvas and compares their texts with known
 * numbers. STATS takes its figures from the MyParametrs fields when it is shown, so a test fills
 * those first and activates the panel afterwards. TOP works over the wire: a showing sends getTop,
 * and the resultTop answer fills three lists, each ranked by its own percentage. The tests call
 * connect and receive before the first showing, so that the request can go out and the answer
 * finds its panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/txt.h"
#include "engine/ui/text_case.h"
#include "menu/tops/LineInTop.h"
#include "menu/tops/STATS.h"
#include "menu/tops/TOP.h"
#include "tops_fixture.h"

namespace {

class TopsTest : public TopsFixture {
 protected:
  void SetUp() override {
    TopsFixture::SetUp();
    top = &TOP::create(*canvas, sprites);
    // Three lines make the cut visible with four players. The limit is set after create and still
    // counts, because the rows are filled when an answer arrives.
    top->linesPerList = 3;
  }
  // The index must be below list.count(), as in the loop of shown.
  LineInTop& line(engine::ListView& list, std::size_t i) { return *list.row(i)->getComponent<LineInTop>(); }
  // Joins the rows into one text such as "1 High 71%;2 Mid 55%;", so a single comparison covers
  // order, number of rows and content.
  std::string shown(engine::ListView& list) {
    std::string out;
    for (std::size_t i = 0; i < list.count(); ++i) {
      LineInTop& l = line(list, i);
      out += l._place->text() + " " + l._nick->text() + " " + l._percent->text() + ";";
    }
    return out;
  }
  TOP* top = nullptr;
};

struct PercentCase {
  int w, l;
  const char *en, *ru;
};

// The ties: 33 of 400 is 8.25 and gives 8.2, 1 of 16 is 6.25 and gives 6.2, 3 of 16 is 18.75 and
// gives 18.8. A zero decimal is dropped, as in 50%, and no games at all give 0%.
TEST(StatsPercentTest, OneDecimalWithTiesToEvenInTheLanguagesSeparator) {
  const PercentCase cases[] = {{0, 0, "0%", "0%"},       {1, 2, "33.3%", "33,3%"}, {33, 367, "8.2%", "8,2%"},
                               {5, 5, "50%", "50%"},     {2, 0, "100%", "100%"},   {0, 7, "0%", "0%"},
                               {1, 7, "12.5%", "12,5%"}, {1, 15, "6.2%", "6,2%"},  {3, 13, "18.8%", "18,8%"}};
  for (const PercentCase& c : cases) {
    engine::setCurrentLanguage("en");
    EXPECT_EQ(STATS::percentage(c.w, c.l), c.en) << c.w << "/" << c.l;
    engine::setCurrentLanguage("ru");
    EXPECT_EQ(STATS::percentage(c.w, c.l), c.ru) << c.w << "/" << c.l;
  }
  // The language is set for the whole program, not for this test; left at Russian it could turn
  // the 33.3% expected elsewhere into 33,3%.
  engine::setCurrentLanguage("en");
}

TEST_F(TopsTest, StatisticsFollowTheProfileAtEachShowing) {
  STATS& stats = STATS::create(*canvas, sprites);
  MyParametrs::mmr = 13;
  MyParametrs::mafiaWin = 1;
  MyParametrs::mafiaLoose = 2;
  stats.gameObject().setActive(true);
  EXPECT_EQ(stats._textMafia->text(), txt::mafia() + " 1/2");
  EXPECT_EQ(stats._textMirnie->text(), txt::mirnie() + " 0/0");
  EXPECT_EQ(stats._textMafiaPercent->text(), "33.3%");
  EXPECT_EQ(stats._textMirniePercent->text(), "0%");
  EXPECT_EQ(stats._textPercent->text(), "33.3%");
  EXPECT_EQ(stats._rang->_rang, 4);
  game.frames(1);
  game.click("Canvas/STATS/Box/Close");
  EXPECT_FALSE(stats.gameObject().activeSelf());
  MyParametrs::mirnieWin = 5;
  MyParametrs::mirnieLoose = 5;
  stats.gameObject().setActive(true);
  EXPECT_EQ(stats._textMirniePercent->text(), "50%");
  // Both sides together: 6 wins in 13 games are 46.15, rounded to one decimal.
  EXPECT_EQ(stats._textPercent->text(), "46.2%");
}

TEST_F(TopsTest, TheFirstShowingAsksAndTheListsAreRankedByEachPercentage) {
  connect();
  receive(nullptr, top);
  top->gameObject().setActive(true);
  ASSERT_TRUE(waitSent(1));
  EXPECT_EQ(sent()[0], R"(42["getTop"])");
  EXPECT_TRUE(top->_wait->activeSelf());
  // The three percentages order the players differently, so a list sorted by the wrong one is
  // noticed. Fractions are cut here, not rounded: 40.9 shows as 40%.
  serverSends("resultTop", R"({"arTopPlayers":[
    {"name":"Low","mmr":3,"mafiaPercent":40.9,"mirniePercent":90,"allPercent":50},
    {"name":"High","mmr":45,"mafiaPercent":71.2,"mirniePercent":10,"allPercent":60.5},
    {"name":"Mid","mmr":8,"mafiaPercent":55,"mirniePercent":50,"allPercent":70},
    {"name":"Last","mmr":0,"mafiaPercent":1,"mirniePercent":0,"allPercent":0}]})");
  EXPECT_FALSE(top->_wait->activeSelf());
  // Four players on three lines: the first three of each ranking.
  EXPECT_EQ(shown(*top->_arLineMafia), "1 High 71%;2 Mid 55%;3 Low 40%;");
  EXPECT_EQ(shown(*top->_arLineMirnie), "1 Low 90%;2 Mid 50%;3 High 10%;");
  EXPECT_EQ(shown(*top->_arLineAll), "1 Mid 70%;2 High 60%;3 Low 50%;");
  LineInTop& first = line(*top->_arLineMafia, 0);
  EXPECT_EQ(first._ramkaPlace->color, first._1st);
  EXPECT_EQ(line(*top->_arLineMafia, 1)._ramkaPlace->color, first._2st);
  EXPECT_EQ(line(*top->_arLineMafia, 2)._ramkaPlace->color, first._3st);
  EXPECT_EQ(first._rang->_rang, 12);

  // A second showing in the same scene sends nothing.
  game.frames(1);
  game.click("Canvas/TOP/Close");
  top->gameObject().setActive(true);
  // Leaves time for a second request to appear before the frames are counted.
  game.frames(5);
  EXPECT_EQ(sent().size(), 1u);
  // An empty answer leaves the lists empty, so the next showing asks again.
  serverSends("resultTop", R"({"arTopPlayers":[]})");
  EXPECT_EQ(top->_arLineMafia->count(), 0u);
  top->gameObject().setActive(false);
  top->gameObject().setActive(true);
  ASSERT_TRUE(waitSent(2));
  EXPECT_EQ(sent()[1], R"(42["getTop"])");
  EXPECT_TRUE(game.errors().empty());
}

// The list is compared after each payload, so a good entry in front of a bad one must not show
// either: in the sixth case A precedes an entry without a name, and Kept still stands.
TEST_F(TopsTest, MalformedTopPayloadsWriteOneGuardLineEachAndChangeNothing) {
  connect();
  receive(nullptr, top);
  top->gameObject().setActive(true);
  serverSends("resultTop",
              R"({"arTopPlayers":[{"name":"Kept","mmr":1,"mafiaPercent":5,"mirniePercent":5,"allPercent":5}]})");
  const char* cases[] = {
      "",
      "{}",
      R"({"arTopPlayers":5})",
      R"({"arTopPlayers":{"name":"x"}})",
      R"({"arTopPlayers":[{"name":"A","mmr":1,"mafiaPercent":5,"mirniePercent":5}]})",
      R"({"arTopPlayers":[{"name":"A","mmr":1,"mafiaPercent":5,"mirniePercent":5,"allPercent":5},{"mmr":1,"mafiaPercent":5,"mirniePercent":5,"allPercent":5}]})",
      R"({"arTopPlayers":[{"name":7,"mmr":1,"mafiaPercent":5,"mirniePercent":5,"allPercent":5}]})",
      R"({"arTopPlayers":[null]})",
  };
  for (const char* data : cases) {
    const int before = countLines("ERROR!!! - ");
    serverSends("resultTop", data);
    EXPECT_EQ(countLines("ERROR!!! - "), before + 1) << data;
    EXPECT_EQ(shown(*top->_arLineMafia), "1 Kept 5%;") << data;
  }
  // Out-of-range numbers are shown saturated; a huge list fills only the lines.
  json::Value many = json::Value::array();
  for (int i = 0; i < 2000; ++i)
    many.append(json::Value::object()
                    .add("name", "P" + std::to_string(i))
                    .add("mmr", json::Value::ofNumber(1e300))
                    .add("mafiaPercent", i)
                    .add("mirniePercent", json::Value::ofNumber(-1e300))
                    .add("allPercent", 0));
  serverSends("resultTop", json::Value::object().add("arTopPlayers", many).write());
  // The best percentage belongs to the player added last, so all 2000 have to be ranked before the
  // list is cut to three.
  EXPECT_EQ(shown(*top->_arLineMafia), "1 P1999 1999%;2 P1998 1998%;3 P1997 1997%;");
  // No rows are made for the players beyond the lines.
  EXPECT_EQ(top->_arLineMafia->pooledRows(), 3u);
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace
