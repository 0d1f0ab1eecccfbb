/*
 * Builds the match log, the roster of roles and the living counters on a test canvas, feeds them
 * rooms and JSON records, and reads the resulting texts, colours and child objects back. The log
 * tests create a panel, call init with the sprites and then add rows, either directly through
 * newLog or in bulk through addAllEnemyLogs, whose rejects are counted as warnings. The roster and
 * counter tests flip isAlive on the shared controller's roles and look at what the widgets make of
 * it. The parameterised test at the end takes pictures of the log and the roster on a dark and a
 * light backdrop.
 */
#include "core/text/txt.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "match/logs/LogText_3.h"
#include "match/logs/NumberAlivePanel.h"
#include "match/logs/PanelLogsOfAction.h"
#include "match/logs/Staff_of_Room.h"
#include "panels_fixture.h"

namespace panels_test {
namespace {

json::Value parse(const char* text) { return json::parse(text); }

class LogTest : public PanelsTest {};

TEST_F(LogTest, RowKindsFillThemselvesFromTheirRecords) {
  setUpRoom({{"don", "sherif", "mirnie"}, {{1, "don"}, {2, "sherif"}, {3, "mirnie"}}}, false);
  PanelLogsOfAction& log = PanelLogsOfAction::create(*canvas, false);
  log.init(*sprites);
  ILog* heading = log.newLog(0, "2 " + txt::night(), json::Value(), {});
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->_text->text(), "2 NIGHT");
  EXPECT_EQ(heading->_text->color, (engine::Color{0, 0, 0, 1}));
  ILog* day = log.newLog(0, "2 " + txt::day(), json::Value(), {});
  EXPECT_EQ(day->_text->text(), "2 DAY");
  // The night heading must be exactly black, while the day heading need only differ from it, so
  // its shade can change without touching this check.
  EXPECT_NE(day->_text->color, (engine::Color{0, 0, 0, 1}));
  // An empty citizen list makes a kind 1 row drop the title it was given and show
  // txt::nobodyDie(). With citizens in the list, as in the next row, the title stays.
  ILog* nobody = log.newLog(1, "Died tonight", json::Value(), {});
  EXPECT_EQ(nobody->_text->text(), txt::nobodyDie());
  ILog* died = log.newLog(1, "Died tonight", json::Value(),
                          {controller.citizens.citizens()[0], controller.citizens.citizens()[2]});
  EXPECT_EQ(died->_text->text(), "Died tonight");
  // Rows lie under Content in the order they were added: heading, day, nobody, died. Child 3 is
  // therefore the row given two citizens, which must hold one icon for each.
  EXPECT_EQ(
      game.find("Canvas/PanelLogsOfAction/Box/List/Viewport/Content").child(3).findChild("PanelOfIcon")->childCount(),
      2u);
  ILog* acted = log.newLog(2, "Acted", parse(R"([{"actingCitizen":"sherif"},{"actingCitizen":"doc"}])"), {});
  EXPECT_EQ(acted->logType(), 2);
  EXPECT_EQ(log.getAllLogs().size(), 5u);
  // Kinds run from 0 to 3. Kind 4 returns null, adds no row and leaves one warning, and as that is
  // the sole warning of the test, the five rows before it were made without one.
  EXPECT_EQ(log.newLog(4, "beyond the kinds", json::Value(), {}), nullptr);
  EXPECT_EQ(log.getAllLogs().size(), 5u);
  EXPECT_EQ(game.warnings().size(), 1u);
}

TEST_F(LogTest, AResultRowTakesItsTextColourAndHeightFromTheStep) {
  struct Case {
    std::size_t length;
    int resultType;
    float minHeight;
    bool templateColour;
  };
  // The lengths stand on both sides of each limit: 59 keeps the template height and 60 gets 55,
  // then 89 still has 55 and 90 gets 70. The result types 1 to 3 recolour the row, while 0 and 4
  // leave the template colour.
  const Case cases[] = {{10, 0, LogText_3::templateHeight, true},
                        {59, 1, LogText_3::templateHeight, false},
                        {60, 2, 55, false},
                        {89, 3, 55, false},
                        {90, 4, 70, true},
                        {120, 1, 70, false}};
  PanelLogsOfAction& log = PanelLogsOfAction::create(*canvas, false);
  log.init(*sprites);
  for (const Case& c : cases) {
    // The length is counted in UTF-16 units and not in bytes. A result of 59 of these letters
    // takes 118 bytes, so a height picked by the byte count would be 70 where the template height
    // is expected.
    std::string result;
    while (LogText_3::utf16Length(result) < c.length) result += "ж";  // two bytes, one unit
    json::Value step =
        json::Value::object().add("actingCitizen", "sherif").add("result", result).add("resultType", c.resultType);
    // A kind 3 row takes its text from the step's result, so the title passed here must not
    // appear. The cast gives null for another row type, and the assertion then stops before the
    // row is used.
    auto* row = dynamic_cast<LogText_3*>(log.newLog(3, "ignored", json::Value::array().append(step), {}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_text->text(), result);
    EXPECT_EQ(row->_layoutElement->minHeight, c.minHeight) << c.length;
    const engine::Color templateColour{0.2f, 0.2f, 0.26f, 1};
    EXPECT_EQ(row->_back->color == templateColour, c.templateColour) << c.resultType;
  }
  // The letter a and the Cyrillic letter take one unit each and the emoji takes a surrogate pair,
  // which makes 1 + 2 + 1 = 4.
  EXPECT_EQ(LogText_3::utf16Length("a😀ж"), 4u);
}

TEST_F(LogTest, TheOpponentsLogSkipsEveryRecordItCannotShowWithOneWarningEach) {
  PanelLogsOfAction& log = PanelLogsOfAction::create(*canvas, true);
  log.init(*sprites);
  // Each record fails in one way: a kind above or below the range, no name, no kind, a kind 3
  // without its step, a number where the acting citizen's name belongs, and two values that are
  // not objects.
  const char* bad[] = {
      R"({"logType":7,"nameLog":"beyond the kinds"})",
      R"({"logType":-1,"nameLog":"below the kinds"})",
      R"({"logType":0})",
      R"({"nameLog":"no kind"})",
      R"({"logType":3,"nameLog":"no step fields"})",
      R"({"logType":2,"nameLog":"acting","actingCitizen":5})",
      R"(null)",
      R"("text")",
  };
  json::Value records = json::Value::array();
  // Good records stand before and after the bad ones, so a loop that gave up at the first bad
  // record would lose the last two rows. Eleven records go in, three rows and eight warnings come
  // out.
  records.append(parse(R"({"logType":0,"nameLog":"1 night"})"));
  for (const char* b : bad) records.append(parse(b));
  records.append(parse(R"({"logType":1,"nameLog":"died"})"));
  records.append(
      parse(R"({"logType":3,"nameLog":"r","result":"found the mafia","actingCitizen":"sherif","resultType":1})"));
  // Clearing the log here keeps anything written during set-up out of the warning count below.
  game.log().clear();
  log.addAllEnemyLogs(records, controller);
  PanelLogsOfAction& enemy = *log._logsOfEnemy;
  EXPECT_TRUE(enemy.isEnemyLogsInit);
  ASSERT_EQ(enemy.getAllLogs().size(), 3u);
  EXPECT_EQ(enemy.getAllLogs()[1]->_text->text(), txt::nobodyDie());  // a kind-1 record carries no citizens
  EXPECT_EQ(enemy.getAllLogs()[2]->_text->text(), "found the mafia");
  EXPECT_EQ(game.warnings().size(), std::size(bad));
  EXPECT_TRUE(game.errors().empty());
  game.log().clear();
  // A single object in place of an array of records is also answered with one warning.
  log.addAllEnemyLogs(parse(R"({"logType":0})"), controller);
  EXPECT_EQ(game.warnings().size(), 1u);
}

TEST_F(LogTest, ShowingTheLogShowsTheOpponentsOnlyOnceFilled) {
  PanelLogsOfAction& log = PanelLogsOfAction::create(*canvas, true);
  log.init(*sprites);
  game.frames(1);
  log.show();
  EXPECT_TRUE(log.gameObject().activeSelf());
  // The opponent's log has no records yet, so show() opens the player's own log alone. Once
  // addAllEnemyLogs has run, the same call opens both, and one click on Close hides both.
  EXPECT_FALSE(log._logsOfEnemy->gameObject().activeSelf());
  game.click("Canvas/PanelLogsOfAction/Box/Close");
  EXPECT_FALSE(log.gameObject().activeSelf());
  log.addAllEnemyLogs(parse(R"([{"logType":0,"nameLog":"1 night"}])"), controller);
  log.show();
  EXPECT_TRUE(log._logsOfEnemy->gameObject().activeSelf());
  game.click("Canvas/PanelLogsOfAction/Box/Close");
  EXPECT_FALSE(log._logsOfEnemy->gameObject().activeSelf());
}

TEST_F(LogTest, TheRosterCountsTheLivingPlainCitizensOnOneBadge) {
  struct Case {
    int mirnie;
    const char* badge;  // nullptr: none
    bool widget;
  };
  // Seven living plain citizens share one widget with the badge x7. One living citizen gets the
  // widget without a badge, and none living means no widget.
  for (const Case c : {Case{7, "x7", true}, Case{1, nullptr, true}, Case{0, nullptr, false}}) {
    Room room{{"don", "putana", "sherif", "doc"}, {{1, "don"}, {2, "putana"}, {3, "sherif"}, {4, "doc"}}};
    for (int i = 0; i < c.mirnie; ++i) {
      room.roles.push_back("mirnie");
      // The numbers start at 10 and the dead citizen has 30, so with at most seven added here they
      // meet neither each other nor the four named roles.
      room.citizens.emplace_back(10 + i, "mirnie");
    }
    room.roles.push_back("mirnie");  // one more, dead
    room.citizens.emplace_back(30, "mirnie");
    setUpRoom(room, true);
    // The indexes rely on roomStuff keeping the order of room.roles, where the dead plain citizen
    // was pushed last and the putana is second. Counting the dead one too would turn x7 into x8.
    controller.roomStuff->roles().back()->isAlive = false;
    controller.roomStuff->roles()[1]->isAlive = false;  // the putana died
    Staff_of_Room& roster = Staff_of_Room::create(*canvas);
    roster.init(controller);
    roster.open(controller);
    game.frames(1);
    EXPECT_EQ(roster._panelMafia->childCount(), 1u) << c.mirnie;
    // The sherif and the doc make two children, and the widget shared by the plain citizens is the
    // third. Plain citizens get no description row, so the count below stays at 3 in each case.
    EXPECT_EQ(roster._panelMirnie->childCount(), c.widget ? 3u : 2u) << c.mirnie;
    EXPECT_EQ(roster._panelDescription->childCount(), 3u);  // don, sherif, doc
    EXPECT_EQ(roster._nickMafia->text(), "Ivan");
    EXPECT_EQ(roster._nickMirnie->text(), "Olga");
    // The shared widget is the last child. Without it the last child would belong to another role,
    // so the badge is then set to null without a search.
    engine::GameObject* badge = c.widget ? roster._panelMirnie->children().back()->findChild("NumberMirn") : nullptr;
    if (c.badge) {
      ASSERT_NE(badge, nullptr);
      EXPECT_EQ(game.textOf(*badge), c.badge);
    } else {
      EXPECT_EQ(badge, nullptr);
    }
    game.click(*roster.gameObject().findChild("Box/Close"));
    EXPECT_FALSE(roster.gameObject().activeSelf());
    game->destroy(roster.gameObject());
    game.frames(1);
  }
}

TEST_F(LogTest, TheCountersFollowTheLivingRolesOnceASecond) {
  setUpRoom({{"don", "putana", "sherif", "doc", "mirnie"}, {}}, false);
  NumberAlivePanel& counters = NumberAlivePanel::create(*canvas, &controller);
  game.seconds(1.1);
  EXPECT_EQ(counters._mafia->text(), "2");
  EXPECT_EQ(counters._mirnie->text(), "3");
  // Nothing tells the panel about the death. It has to read the flag again by itself within the
  // next second.
  controller.roomStuff->roles()[0]->isAlive = false;
  game.seconds(1);
  EXPECT_EQ(counters._mafia->text(), "1");
}

// The log and the roster in each language; the roster is shot at each screenshot size.
class LogShotTest : public PanelsTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The language is set in the constructor because googletest runs that before SetUp.
  LogShotTest() : PanelsTest(true) { language = GetParam(); }
};

TEST_P(LogShotTest, TheLogAndTheRosterAreDrawnByNightAndByDay) {
  setUpRoom({{"don", "putana", "sherif", "doc", "mirnie", "mirnie", "mirnie"},
             {{1, "don"}, {2, "putana"}, {3, "sherif"}, {4, "doc"}, {5, "mirnie"}, {6, "mirnie"}, {7, "mirnie"}}},
            false);
  MyParametrs::mainRole = "sherif";
  // The backdrop is created before the panels, so they are drawn over it. Changing its colour
  // later turns the night picture into the day one without rebuilding a row.
  engine::Image& back = engine::ui::image(*canvas, engine::Color{0.04f, 0.07f, 0.14f, 1});
  PanelLogsOfAction& log = PanelLogsOfAction::create(*canvas, true);
  log.init(*sprites);
  const auto& c = controller.citizens.citizens();
  log.newLog(0, "1 " + txt::night(), json::Value(), {});
  log.newLog(2, "The mafia acted tonight", parse(R"([{"actingCitizen":"don"},{"actingCitizen":"putana"}])"), {});
  log.newLog(3, "", parse(R"([{"actingCitizen":"sherif","result":"Door 2 hides a mafioso!","resultType":1}])"), {});
  // This result is 96 units long and so gets the tallest row, next to the 23 units of the sherif's
  // result at template height.
  log.newLog(
      3, "",
      parse(
          R"([{"actingCitizen":"doc","result":"Your doctor visited door 5, but nobody attacked it tonight, so there was nothing to heal at all.","resultType":2}])"),
      {});
  log.newLog(1, "Died tonight", json::Value(), {c[4], c[5]});
  log.newLog(0, "1 " + txt::day(), json::Value(), {});
  log.newLog(1, "Executed", json::Value(), {c[1]});
  log.addAllEnemyLogs(
      parse(
          R"([{"logType":0,"nameLog":"1 night"},{"logType":2,"nameLog":"The town acted","actingCitizen":"sherif"},{"logType":3,"nameLog":"","result":"Your kill went through","actingCitizen":"mafiaKill","resultType":1}])"),
      controller);
  log.show();
  const std::string suffix = language == "en" ? "" : "_" + language;
  screenshot("log_night" + suffix);
  back.color = engine::Color{0.78f, 0.72f, 0.6f, 1};
  screenshot("log_day" + suffix);
  log.close();
  Staff_of_Room& roster = Staff_of_Room::create(*canvas);
  roster.init(controller);
  roster.open(controller);
  // The frame of the player's own role lies exactly on its row.
  const auto frameOnItsRow = [&] {
    // Each row owns a frame object but only the one for mainRole may be active, so the count must
    // end at exactly 1. The half unit of tolerance below absorbs rounding in the layout.
    int framed = 0;
    for (const auto& row : roster._panelDescription->children()) {
      engine::GameObject* frame = row->findChild("RamkaMainRole");
      ASSERT_NE(frame, nullptr);
      if (!frame->activeSelf()) continue;
      ++framed;
      const engine::CanvasRect rowRect = engine::RectTransform::of(*row).rect();
      const engine::CanvasRect frameRect = engine::RectTransform::of(*frame).rect();
      EXPECT_NEAR(frameRect.x, rowRect.x, 0.5f);
      EXPECT_NEAR(frameRect.y, rowRect.y, 0.5f);
      EXPECT_NEAR(frameRect.w, rowRect.w, 0.5f);
      EXPECT_NEAR(frameRect.h, rowRect.h, 0.5f);
    }
    EXPECT_EQ(framed, 1);
  };
  back.color = engine::Color{0.04f, 0.07f, 0.14f, 1};
  shots("roster_night", frameOnItsRow);
  back.color = engine::Color{0.78f, 0.72f, 0.6f, 1};
  shots("roster_day", frameOnItsRow);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, LogShotTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace panels_test
