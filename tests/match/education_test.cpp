/*
 * Checks when a training hint is due: not yet recorded in the "helpText" file, and fitting the
 * state of the match. The first test goes through init, the click and the file; the second asks
 * checkConditionOfHelp alone, over a table of situations written into one controller and one
 * panel. The player's side, rating and training count are static, so they are reset around the
 * cases. A last test covers how a citizen's number is read from a record.
 */
#include <gtest/gtest.h>

#include "core/files/FileReader.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "match/flow/GameController.h"
#include "match/flow/PanelEducation.h"
#include "match/model/AllCitizens.h"
#include "match/model/CitizenRoleRecord.h"
#include "match/model/RoomStuff.h"
#include "silent_panels.h"
#include "support/test_engine.h"

namespace {

// "helpText" is tested on its whole text: after 12 is recorded, 1 and 2 count as shown too.
TEST(PanelEducationTest, AHintIsShownOnceByASubstringOfTheFile) {
  engine::TestEngine game;
  MyParametrs::resetAll();
  MyParametrs::nick = "bob";
  auto& canvas = game.create("Canvas");
  PanelEducation& panel = PanelEducation::create(canvas);
  int calls = 0;
  // Showing a hint records it at once, while the callback waits for the click.
  panel.init("first", 0, nullptr, [&] { ++calls; });
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(FileReader::ReadString("helpText"), "0\n");
  panel.onClick();
  EXPECT_EQ(calls, 1);
  // The text now contains "0", "1", "2" and "12", but not "24". 7 isn't in it either, so that hint
  // is turned down by its condition, not by the file.
  FileReader::WriteString("helpText", "0\n12");
  struct Case {
    int number;
    bool due;
  } cases[] = {{1, false}, {2, false}, {12, false}, {24, true}, {7, false}, {0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(panel.checkIsHelpNeed(c.number), c.due) << c.number;
  }
  // Hint 25 has no row in the table of situations below; here a rating of 6 makes it due.
  MyParametrs::mmr = 6;
  EXPECT_TRUE(panel.checkIsHelpNeed(25));
  MyParametrs::nick = "guest#1";
  MyParametrs::resetAll();
}

// Each match hint's condition: the player's side, the night or day, the table, the roles in play, the
// mafia's day allowance, the rating and the training count, as the match controller has them.
TEST(PanelEducationTest, EachMatchHintShowsOnlyInItsSituation) {
  // A row names only what differs from a first night at a table of 15 with no lawyer; without .due
  // it expects no hint. Designated initializers must keep the order of these fields, so a new
  // field's place matters to the rows.
  struct Case {
    int number;
    bool mafia;
    int nights = 1, days = 1;
    int citizens = 15;
    std::vector<std::string> stuff = {"don", "spy", "sherif", "doc"};
    int allowance = 0;
    bool lawyerDead = false;
    int mmr = 0, training = 0;
    std::string text;
    bool due = false;
  };
  const std::vector<std::string> withLawyer = {"don", "lawyer", "sherif", "doc"};
  // Three mafia roles instead of two, which is what turns hint 16 off.
  const std::vector<std::string> threeMafia = {"don", "spy", "lawyer", "sherif"};
  const std::vector<std::string> withThief = {"don", "spy", "sherif", "vor"};
  // Rows of one number mostly come in pairs that differ in one value. Hints 14 and 15 share the
  // lawyer and split on the allowance: 14 is due at 0 and 15 at 1. Hint 18 needs both the table of
  // 8 and "vor", and fails when either is missing. Hint 22 is not due for a text of exactly 25
  // characters.
  const std::vector<Case> cases = {
      {.number = 1, .mafia = false, .due = true},
      {.number = 1, .mafia = false, .nights = 2},
      {.number = 1, .mafia = true},
      {.number = 2, .mafia = false, .due = true},
      {.number = 3, .mafia = false, .nights = 2},
      {.number = 4, .mafia = false, .due = true},
      {.number = 5, .mafia = false, .nights = 3, .due = true},
      {.number = 5, .mafia = true},
      {.number = 6, .mafia = false, .days = 2, .due = true},
      {.number = 6, .mafia = false, .days = 1},
      {.number = 6, .mafia = true, .days = 2},
      {.number = 7, .mafia = false},
      {.number = 8, .mafia = false, .days = 2, .due = true},
      {.number = 8, .mafia = false, .days = 3},
      {.number = 9, .mafia = false, .due = true},
      {.number = 9, .mafia = false, .mmr = 1},
      {.number = 9, .mafia = true},
      {.number = 10, .mafia = true, .due = true},
      {.number = 10, .mafia = true, .nights = 2},
      {.number = 10, .mafia = false},
      {.number = 11, .mafia = true, .nights = 4, .due = true},
      {.number = 11, .mafia = false},
      {.number = 12, .mafia = false, .due = true},
      {.number = 12, .mafia = false, .citizens = 8},
      {.number = 13, .mafia = true},
      {.number = 20, .mafia = false, .due = true},
      {.number = 14, .mafia = true, .stuff = withLawyer, .due = true},
      {.number = 14, .mafia = true, .stuff = withLawyer, .allowance = 1},
      {.number = 14, .mafia = true, .stuff = withLawyer, .lawyerDead = true},
      {.number = 14, .mafia = true},
      {.number = 15, .mafia = true, .stuff = withLawyer, .allowance = 1, .due = true},
      {.number = 15, .mafia = true, .stuff = withLawyer, .allowance = 0},
      {.number = 15, .mafia = false, .stuff = withLawyer, .allowance = 1},
      {.number = 16, .mafia = false, .due = true},
      {.number = 16, .mafia = false, .stuff = threeMafia},
      {.number = 17, .mafia = false, .due = true},
      {.number = 17, .mafia = true},
      {.number = 18, .mafia = false, .citizens = 8, .stuff = withThief, .due = true},
      {.number = 18, .mafia = false, .citizens = 8},
      {.number = 18, .mafia = false, .citizens = 15, .stuff = withThief},
      {.number = 19, .mafia = false, .due = true},
      {.number = 19, .mafia = true},
      {.number = 21, .mafia = false, .text = "After a night without deaths", .due = true},
      {.number = 22, .mafia = false, .text = "Exactly twenty-five chars"},
      {.number = 22, .mafia = true, .text = "After a night without deaths"},
      {.number = 23, .mafia = false, .training = 2, .due = true},
      {.number = 23, .mafia = false, .training = 1},
      {.number = 24, .mafia = true, .due = true},
      {.number = 26, .mafia = false, .due = true},
      {.number = 27, .mafia = false},
  };
  // The engine, panel and controller serve all rows, so the loop must set again whatever a row can
  // change, or one row's values would decide the next.
  engine::TestEngine game;
  auto& canvas = game.create("Canvas");
  PanelEducation& panel = PanelEducation::create(canvas);
  engine::GameObject& match = game.create("Match");
  match.setActive(false);  // the controller only lends its match
  GameController& controller = match.addComponent<GameController>();
  SilentPanels& night = match.addComponent<SilentPanels>();
  controller._panelNightAction = &night;
  for (const Case& c : cases) {
    MyParametrs::resetAll();
    MyParametrs::nick = "bob";
    MyParametrs::mmr = c.mmr;
    MyParametrs::howManyEducationGameShouldBe = c.training;
    MyParametrs::myPlayer = Player::create("bob", c.mafia, true, false);
    json::Value stuff = json::Value::array(), citizens = json::Value::array();
    for (const auto& role : c.stuff) stuff.append(role);
    // The first seats take the roles in play and the rest become "mirnie": with 15 citizens and
    // the default list, numbers 1 to 4 are don, spy, sherif and doc, and 5 to 15 are "mirnie".
    for (int i = 0; i < c.citizens; ++i)
      citizens.append(json::Value::object()
                          .add("number", i + 1)
                          .add("role", i < static_cast<int>(c.stuff.size()) ? c.stuff[static_cast<std::size_t>(i)]
                                                                            : std::string("mirnie")));
    const json::Value room = json::Value::object()
                                 .add("roomStuff", stuff)
                                 .add("allCitizen", citizens)
                                 .add("dekor", json::Value::object().add("DekorDoor", "504"));
    controller.roomStuff = RoomStuff::fromRoom(room);
    // The citizens are built against the room's roles, so roomStuff has to be set first.
    controller.allCitizens = AllCitizens::fromRoom(room, *controller.roomStuff);
    // Clears the citizen's life flag and leaves the role's own isAlive alone, so hint 14 has to
    // follow the citizen.
    if (c.lawyerDead)
      for (const auto& citizen : controller.allCitizens->citizens())
        if (citizen->_role->serverName() == "lawyer") citizen->_isAlive = false;
    controller.numberNights = c.nights;
    controller.numberDays = c.days;
    night.numberOfActAllow = c.allowance;
    panel._gameController = &controller;
    panel._text = c.text;
    EXPECT_EQ(panel.checkConditionOfHelp(c.number), c.due)
        << "hint " << c.number << (c.mafia ? " mafia" : " town") << " night " << c.nights << " day " << c.days << " "
        << c.citizens << " citizens, allowance " << c.allowance;
  }
  MyParametrs::resetAll();
}

// A "newAliveCitizens" number is compared as read: 99 tells only the role, 99.5 names a citizen.
TEST(CitizenRoleRecordTest, NinetyNineIsComparedAsRead) {
  // 99.5 is cut to 99 in number yet still names a citizen, so number alone can't tell the two
  // kinds of record apart; namesCitizen() has to be asked.
  struct Case {
    const char* json;
    bool names;
    int number;
  } cases[] = {{R"({"number":99,"role":"doc"})", false, 99},
               {R"({"number":99.5,"role":"doc"})", true, 99},
               {R"({"number":4,"role":"doc"})", true, 4}};
  for (const auto& c : cases) {
    const auto r = CitizenRoleRecord::read(json::parse(c.json));
    EXPECT_EQ(r.namesCitizen(), c.names) << c.json;
    EXPECT_EQ(r.number, c.number) << c.json;
  }
}

}  // namespace
