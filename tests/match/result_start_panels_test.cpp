/*
 * Drives the match's result, start and end panels through a simulated game and checks what they
 * show, when they close and what they report back. Server events enter as JSON through
 * serverSends, are read under the handler guard and reach a panel, whose callbacks and controller
 * calls are recorded for the assertions. Time moves only when a test runs frames or seconds, so a
 * deadline is checked by stopping just before it and then stepping just past it. The room has to
 * be set up and the connection made before a panel is created and given data.
 */
#include <chrono>
#include <thread>

#include "core/link/HandlerGuard.h"
#include "core/text/txt.h"
#include "engine/ui/image.h"
#include "match/end/panel2EndGame.h"
#include "match/end/star.h"
#include "match/flow/GameController.h"
#include "match/model/CitizenRoleRecord.h"
#include "match/model/StepRecord.h"
#include "match/panels/IKillPanel.h"
#include "match/panels/PanelChooseRoleTournament.h"
#include "match/panels/PanelResultDay.h"
#include "match/panels/PanelResultNight.h"
#include "match/panels/PanelStartGame.h"
#include "match/table/IconCitizenUI.h"
#include "panels_fixture.h"

namespace panels_test {
namespace {

// The role list and the numbered doors describe the same eight citizens, so the two must be kept
// in step. Payloads below use doors 1 to 8; 42, 77 and 99 are chosen to lie outside them.
const Room table{
    {"don", "hypnotist", "agent", "sherif", "doc", "vor", "mirnie", "mirnie"},
    {{1, "don"}, {2, "hypnotist"}, {3, "agent"}, {4, "sherif"}, {5, "doc"}, {6, "vor"}, {7, "mirnie"}, {8, "mirnie"}}};

using Dead = std::vector<int>;
// Keeps the order of the list, so that a test can check the order of the dead as well as who they
// are.
Dead numbersOf(const std::vector<std::shared_ptr<Citizen>>& citizens) {
  Dead out;
  for (const auto& c : citizens) out.push_back(c->_number);
  return out;
}
// Children without an IconRole are skipped, so a row that mixes icons with other entries gives
// only its roles, in child order.
std::vector<std::string> rolesIn(engine::GameObject& container) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < container.childCount(); ++i)
    if (auto* icon = container.child(i).getComponent<IconRole>()) out.push_back(icon->_role->serverName());
  return out;
}

// ---- the second end panel's star ----

// The badge shows the rating from before the match, then one star moves by the rating's change: a
// star lit or put out, or, at the edge of a rank, the whole badge with the rank's clip.
TEST_F(PanelsTest, TheSecondEndPanelsStarFollowsTheRatingsChange) {
  // Four rating points make a rank. A rating of 5 therefore has one star lit, and +1 lights the
  // star at index 1; a rating of 6 has two lit, and -1 puts out that same star. Going from 7 to 8
  // or back crosses a rank, so no single star plays.
  struct Case {
    int oldMMR, plusMMR;
    int star;          // the star that plays, or -1
    std::string anim;  // its animation
    std::string clip;  // the clip the panel plays ("" = none)
    bool rank;         // the badge's rank animation plays
  } cases[] = {
      {7, 1, -1, "", "Sounds/rank_plus", true},    // the fourth star completes rank 2
      {8, -1, -1, "", "Sounds/rank_minus", true},  // no star lit: the rank is lost
      {5, 1, 1, "starPlus", "Sounds/star_plus", false},
      {6, -1, 1, "starMinus", "Sounds/star_minus", false},
      {5, 0, -1, "", "", false},  // no change, no animation
      {7, 0, -1, "", "", false},
  };
  engine::GameObject& match = game.create("Match");
  match.setActive(false);  // the controller only lends its day count
  GameController& controller = match.addComponent<GameController>();
  for (const Case& c : cases) {
    panel2EndGame& panel = panel2EndGame::create(*canvas);
    // The backend's sound records build up over the whole loop, so each case looks only at those
    // added after this point.
    const std::size_t soundsBefore = game.backend().records().sounds.size();
    // The panel gets the change and the new rating, not the old one: for the first case it is
    // given 1 and 8, and has to start the badge from 7.
    panel.show(true, c.plusMMR, c.oldMMR + c.plusMMR, 10, 100, 0, sprites, controller);
    game.seconds(1.1);
    const std::string what = std::to_string(c.oldMMR) + " " + std::to_string(c.plusMMR);
    for (std::size_t i = 0; i < panel._arStars.size(); ++i) {
      engine::Animation* animation = panel._arStars[i]->_animation.get();
      ASSERT_NE(animation, nullptr);
      const bool plays = static_cast<int>(i) == c.star;
      // Each star is checked, not just the expected one, so a second star moving at the same time
      // fails the case. With star at -1 no index matches and all of them must be still.
      EXPECT_EQ(animation->isPlaying("starPlus") || animation->isPlaying("starMinus"), plays) << what << " star " << i;
      if (plays) EXPECT_TRUE(animation->isPlaying(c.anim)) << what;
    }
    EXPECT_EQ(panel._rangAnimation->isPlaying("PlusRang"), c.rank) << what;
    std::vector<std::string> clips;
    const auto& sounds = game.backend().records().sounds;
    // Only records of kind Play count as clips; other kinds of sound record are passed over.
    for (std::size_t i = soundsBefore; i < sounds.size(); ++i)
      if (sounds[i].kind == engine::SoundRecord::Kind::Play) clips.push_back(sounds[i].clip);
    EXPECT_EQ(clips, c.clip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.clip}) << what;
    // The old panel is destroyed and a frame is run before the next case builds its own on the
    // same canvas.
    game->destroy(panel.gameObject());
    game.frames(1);
  }
  // MyParametrs is static and outlives the test's objects, so it is put back for the tests that
  // follow.
  MyParametrs::resetAll();
}

// ---- night and day results ----

class ResultTest : public PanelsTest {
 protected:
  // The flag goes straight to the base fixture; the screenshot tests derive from this class and
  // pass true.
  explicit ResultTest(bool offscreen = false) : PanelsTest(offscreen) {}
  // The base fixture comes first, as it provides the canvas, the controller and the game used
  // here. The closing frame lets the new panels settle before a result is handed to them.
  void SetUp() override {
    PanelsTest::SetUp();
    setUpRoom(table, false);
    connect();
    night = &PanelResultNight::create(*canvas);
    day = &PanelResultDay::create(*canvas);
    game.frames(1);
  }
  // "finishNight" as the server sends it, handed to the panel under the handler guard.
  void finishNight(const std::string& data) {
    // The records are read inside the guard, as arguments of show. If one cannot be read, show is
    // not entered at all and the guard turns the error into a log line.
    serverSends("finishNight", data, [&](const SocketIOEvent& e) {
      guardHandler(GuardLine::Err, [&] {
        night->show(e.data.field("arNightDie"), e.data.field("arNightDieRole"),
                    StepRecord::readList(e.data.field("stepsMafia")), StepRecord::readList(e.data.field("stepsMirnie")),
                    CitizenRoleRecord::readList(e.data.field("newAliveCitizens")), *sprites, controller,
                    [&](const std::vector<std::shared_ptr<Citizen>>& dead) { nightCalls.push_back(numbersOf(dead)); });
      });
    });
  }
  // The day's counterpart of finishNight. It has no steps of the town and nobody brought back, so
  // only the dead, their roles and the mafia's steps are passed.
  void finishDay(const std::string& data) {
    serverSends("finishDay", data, [&](const SocketIOEvent& e) {
      guardHandler(GuardLine::Err, [&] {
        day->show(e.data.field("arDayDie"), e.data.field("arDayDieRole"),
                  StepRecord::readList(e.data.field("stepsMafia")), *sprites, controller,
                  [&](const std::vector<std::shared_ptr<Citizen>>& dead) { dayCalls.push_back(numbersOf(dead)); });
      });
    });
  }
  // The entry follows the size of the scene: 2 plays three dead, while 0 plays a single one and
  // also the quiet night.
  IKillPanel& kill(int entry) { return *night->arAllKillPanels[static_cast<std::size_t>(entry)]; }

  // These point at panels living on the canvas; the fixture does not delete them.
  PanelResultNight* night = nullptr;
  PanelResultDay* day = nullptr;
  // One entry per run of the callback. The outer size therefore counts the calls, and an empty
  // inner list means that the panel reported a night or day with nobody dead.
  std::vector<Dead> nightCalls, dayCalls;
};

TEST_F(ResultTest, TheNightHeadlineCountsTheDead) {
  // The counts sit at the borders of the word forms: 1 has its own opening and noun, 2 and 4 share
  // a second noun, and 5 takes a third. Russian plurals need this split, so one plural form would
  // not do.
  const std::vector<std::pair<std::size_t, std::string>> cases{
      {0, txt::nobodyDieAtNight()},
      {1, txt::dieAtAtNight2() + "1" + txt::cit1()},
      {2, txt::dieAtAtNight() + "2" + txt::cit2()},
      {4, txt::dieAtAtNight() + "4" + txt::cit2()},
      {5, txt::dieAtAtNight() + "5" + txt::cit3()},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(PanelResultNight::headline(n), text) << n;
}

TEST_F(ResultTest, FourDeathsPlayASceneOfThreeThenOneAndReportAllFourOnce) {
  finishNight(R"({"arNightDie":[{"number":7},{"number":2},{"number":5},{"number":8}],
                  "arNightDieRole":[{"role":"mirnie"},{"role":"hypnotist"},{"role":"doc"},{"role":"mirnie"}],
                  "stepsMafia":[{"actingCitizen":"don","result":"","resultType":0},{"actingCitizen":"hypnotist","result":"","resultType":0}],
                  "stepsMirnie":[],"newAliveCitizens":[]})");
  EXPECT_TRUE(night->isShown());
  EXPECT_EQ(night->_textResultNight->text(), txt::dieAtAtNight() + "4" + txt::cit2());
  EXPECT_EQ(rolesIn(*night->_panelMafiaActing),
            (std::vector<std::string>{"don", "hypnotist"}));  // the town sees the mafia's
  EXPECT_TRUE(night->_parentPanelMafiaActing->activeSelf());
  // Both hints are given as soon as the result is shown. The first one's text is built around door
  // 7, the first of the dead in the payload.
  ASSERT_EQ(controller.hints.size(), 2u);
  EXPECT_EQ(controller.hints[0], (std::pair<int, std::string>{4, txt::help_4() + "7" + txt::help_4_1()}));
  EXPECT_EQ(controller.hints[1].first, 6);
  // The scene of the dead is checked only after a frame has run, not directly after show.
  game.frames(1);
  EXPECT_TRUE(kill(2).gameObject().activeSelf());
  EXPECT_EQ(kill(2).arDieCitizens.size(), 3u);
  // One scene fits into 9.5 seconds. After the first one the last death is on the stage and the
  // callback must still be waiting, since reporting here would leave the night half told.
  game.seconds(9.5);
  EXPECT_TRUE(nightCalls.empty());
  EXPECT_TRUE(kill(0).gameObject().activeSelf());
  EXPECT_EQ(kill(0).arDieCitizens.size(), 1u);
  game.seconds(9.5);
  ASSERT_EQ(nightCalls.size(), 1u);
  // The report covers both scenes in one list, in the order the server sent: 7, 2, 5, 8.
  EXPECT_EQ(nightCalls[0], (Dead{7, 2, 5, 8}));
  EXPECT_FALSE(night->isShown());
  EXPECT_EQ(controller.prepareForDay, 1);
  EXPECT_FALSE(controller.citizens.getCitizenByNumber(2)->_isAlive);
  EXPECT_EQ(controller.citizens.getCitizenByNumber(2)->_role->serverName(), "hypnotist");
  EXPECT_TRUE(game.errors().empty());
}

// Three dead fill one scene exactly, so the night must end after it and not go on to a second,
// empty scene. Three citizens are sent as brought back, but the panel has only two places for
// them.
TEST_F(ResultTest, ThreeDeathsEndAfterTheFullBatchAndTwoAreBroughtBack) {
  finishNight(R"({"arNightDie":[{"number":7},{"number":8},{"number":3}],
                  "arNightDieRole":[{"role":"mirnie"},{"role":"mirnie"},{"role":"agent"}],
                  "stepsMafia":[],"stepsMirnie":[],
                  "newAliveCitizens":[{"number":4,"role":"sherif"},{"number":99,"role":"doc"},{"number":6,"role":"vor"}]})");
  // With no steps sent the mafia's row is hidden together with its parent.
  EXPECT_FALSE(night->_parentPanelMafiaActing->activeSelf());
  EXPECT_TRUE(night->_resuretedCitizen->gameObject().activeSelf());
  EXPECT_TRUE(night->_resuretedCitizen2->gameObject().activeSelf());
  EXPECT_EQ(night->_resuretedCitizen->_number, 4);
  EXPECT_EQ(night->_resuretedCitizen2->_citizen, nullptr);  // 99: the role only
  // Number 99 belongs to no door, so the card holds no citizen and shows a question mark in place
  // of the number.
  EXPECT_EQ(night->_resuretedCitizen2->_textNumber->text(), "?");
  EXPECT_TRUE(controller.citizens.getCitizenByNumber(4)->_isAlive);
  EXPECT_FALSE(door(6).dead);  // the third entry is ignored
  game.seconds(9.5);
  ASSERT_EQ(nightCalls.size(), 1u);
  EXPECT_EQ(nightCalls[0], (Dead{7, 8, 3}));
  EXPECT_FALSE(night->isShown());
}

// The box of the brought back stands on the screen only on the nights that have someone to show.
TEST_F(ResultTest, TheBroughtBackBoxIsShownOnlyWithSomeoneInIt) {
  // The empty night comes twice on purpose: the second time it follows a night that filled the
  // box, and so proves that the box is hidden again and not only hidden at the start.
  const std::vector<std::pair<std::string, bool>> nights{
      {R"([])", false},
      {R"([{"number":99,"role":"doc"}])", true},
      {R"([])", false},
  };
  for (const auto& [back, shown] : nights) {
    SCOPED_TRACE(back);
    finishNight(R"({"arNightDie":[],"arNightDieRole":[],"stepsMafia":[],"stepsMirnie":[],"newAliveCitizens":)" + back +
                "}");
    ASSERT_TRUE(night->isShown());
    // activeInHierarchy also takes the parents into account, so a card that is active inside a
    // hidden box still counts as not shown.
    EXPECT_EQ(game.find("Canvas/PanelResultNight/Resurected").activeInHierarchy(), shown);
    EXPECT_EQ(night->_resuretedCitizen->gameObject().activeInHierarchy(), shown);
    // Closes the result by hand, so that the next night starts from a closed panel without waiting
    // for the scene to play out.
    night->goToGame({});
  }
}

TEST_F(ResultTest, AQuietNightAfterTheDoctorAndTheThiefGivesTheThiefsHint) {
  finishNight(R"({"arNightDie":[],"arNightDieRole":[],"stepsMafia":[],
                  "stepsMirnie":[{"actingCitizen":"doc","result":"","resultType":0},{"actingCitizen":"vor","result":"","resultType":0}],
                  "newAliveCitizens":[]})");
  EXPECT_EQ(night->_textResultNight->text(), txt::nobodyDieAtNight());
  game.frames(1);
  EXPECT_TRUE(kill(0).gameObject().activeSelf());
  // 4.8 seconds and then 0.4 more put the checks on both sides of the five seconds a quiet night
  // lasts.
  game.seconds(4.8);
  EXPECT_TRUE(nightCalls.empty());
  game.seconds(0.4);
  ASSERT_FALSE(controller.hints.empty());
  // Only the last hint is compared, so hints given earlier in the night do not matter here. The
  // thief's step adds the second part to the text.
  EXPECT_EQ(controller.hints.back(), (std::pair<int, std::string>{21, txt::help_21() + txt::help_21_2()}));
  ASSERT_EQ(nightCalls.size(), 1u);
  // Nobody died, yet the callback still has to run, with an empty list; whoever waits for the
  // night's end depends on that call.
  EXPECT_TRUE(nightCalls[0].empty());
  EXPECT_GE(controller.educationClosed, 1);
}

// The night's result hands its dead over once, however often it closes: at its end while the quiet
// night's hint is up (which closes the hint, whose callback ends the result too), again, and at the
// player's tap on a hint left open.
TEST_F(ResultTest, TheNightsCallbackRunsOnceHoweverOftenThePanelCloses) {
  // The controller now keeps a hint's callback in heldHint instead of running it at once, which
  // leaves the result open behind the hint.
  controller.holdHints = true;
  finishNight(R"({"arNightDie":[],"arNightDieRole":[],"stepsMafia":[],
                  "stepsMirnie":[{"actingCitizen":"doc","result":"","resultType":0}],"newAliveCitizens":[]})");
  game.seconds(5.2);
  ASSERT_TRUE(controller.heldHint) << "the quiet night's hint is up";
  EXPECT_TRUE(nightCalls.empty()) << "the result waits for the hint";
  night->goToGame({});
  EXPECT_FALSE(controller.heldHint) << "the hint closed with the result";
  night->goToGame({});
  // Stands in for a hint left open after the result is over: closing it runs the callback, which
  // calls goToGame a third time. The count below must still be one.
  controller.heldHint = [&] { night->goToGame({}); };
  controller.closeEducationIfOpen();
  EXPECT_EQ(nightCalls.size(), 1u);
  EXPECT_FALSE(night->gameObject().activeSelf());
}

TEST_F(ResultTest, AnExecutedMafiosoIsNamedMafiaAfterSixSecondsThenHint16) {
  // The rating is static, so it is set here to keep the test independent of what an earlier one
  // left behind.
  MyParametrs::mmr = 0;
  finishDay(R"({"arDayDie":[{"number":2}],"arDayDieRole":[{"role":"hypnotist"}],
                "stepsMafia":[{"actingCitizen":"hypnotist","result":"","resultType":0},
                              {"actingCitizen":"don","result":"The door was watched","resultType":2}]})");
  EXPECT_EQ(day->_text->text(), txt::executeCitizen());
  // The two steps take different forms in the same row: the one with an empty text becomes a role
  // icon, the one with a text becomes a log entry.
  ASSERT_EQ(day->_panelMafiaActingRow->childCount(), 2u);
  EXPECT_NE(day->_panelMafiaActingRow->child(0).getComponent<IconRole>(), nullptr);
  EXPECT_NE(day->_panelMafiaActingRow->child(1).getComponent<ILog>(), nullptr);
  EXPECT_TRUE(day->_txtDayActingRole->gameObject().activeSelf());
  game.frames(1);
  EXPECT_TRUE(day->_killPanel->gameObject().activeSelf());
  // A single execution uses the first kill panel, and the second has to stay hidden.
  EXPECT_FALSE(day->_killPanel_2->gameObject().activeSelf());
  // The checks fall at 5.8 and 6.4 seconds, on both sides of the moment when the executed
  // citizen's side is named.
  game.seconds(5.8);
  EXPECT_FALSE(day->_txtOfTeamHelp->gameObject().activeSelf());
  game.seconds(0.6);
  EXPECT_TRUE(day->_txtOfTeamHelp->gameObject().activeSelf());
  EXPECT_EQ(day->_txtOfTeamHelp->text(), txt::mafia());
  // The day reports its dead when the side is revealed, not when the panel closes, so the callback
  // has already run while the hint is still to come.
  ASSERT_EQ(dayCalls.size(), 1u);
  EXPECT_EQ(dayCalls[0], (Dead{2}));
  // This brings the total to 9.6 seconds, by which time the hint has been given and has closed the
  // result.
  game.seconds(3.2);
  ASSERT_FALSE(controller.hints.empty());
  EXPECT_EQ(controller.hints.back().first, 16);
  EXPECT_FALSE(day->isShown());  // the hint's callback ended the result
  // Either state will do: the kill panel has dropped its dead, or it is hidden and what it still
  // holds cannot be seen.
  EXPECT_TRUE(day->_killPanel->arDieCitizens.empty() || !day->_killPanel->gameObject().activeSelf());
}

// Without an execution the day lasts five seconds, checked at 4.8 and 5.2, and ends with a report
// of an empty list.
TEST_F(ResultTest, ADayWithoutExecutionReportsNobodyAfterFiveSeconds) {
  finishDay(R"({"arDayDie":[],"arDayDieRole":[],"stepsMafia":[]})");
  EXPECT_EQ(day->_text->text(), txt::nobodyExecute());
  EXPECT_FALSE(day->_panelMafiaActing->activeSelf());
  game.frames(1);
  EXPECT_TRUE(day->_killPanel->gameObject().activeSelf());
  game.seconds(4.8);
  EXPECT_TRUE(dayCalls.empty());
  game.seconds(0.4);
  ASSERT_EQ(dayCalls.size(), 1u);
  EXPECT_TRUE(dayCalls[0].empty());
  EXPECT_FALSE(day->isShown());
}

TEST_F(ResultTest, MalformedResultsGiveALogLineAndTheNextGoodOneIsShown) {
  // Each payload breaks one thing only. The step without its role fails while the records are
  // read, before show is called; doors 42 and 77 read well but do not exist among the eight of the
  // table.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"null lists",
       R"({"arNightDie":null,"arNightDieRole":null,"stepsMafia":[],"stepsMirnie":[],"newAliveCitizens":[]})"},
      {"missing number",
       R"({"arNightDie":[{"nummer":3}],"arNightDieRole":[{"role":"agent"}],"stepsMafia":[],"stepsMirnie":[],"newAliveCitizens":[]})"},
      {"role of a wrong kind",
       R"({"arNightDie":[{"number":3}],"arNightDieRole":[{"role":5}],"stepsMafia":[],"stepsMirnie":[],"newAliveCitizens":[]})"},
      {"counts differ",
       R"({"arNightDie":[{"number":3},{"number":4}],"arNightDieRole":[{"role":"agent"}],"stepsMafia":[],"stepsMirnie":[],"newAliveCitizens":[]})"},
      {"no such door",
       R"({"arNightDie":[{"number":42}],"arNightDieRole":[{"role":"agent"}],"stepsMafia":[],"stepsMirnie":[],"newAliveCitizens":[]})"},
      {"step without its role",
       R"({"arNightDie":[],"arNightDieRole":[],"stepsMafia":[{"result":""}],"stepsMirnie":[],"newAliveCitizens":[]})"},
      {"revived door unknown",
       R"({"arNightDie":[],"arNightDieRole":[],"stepsMafia":[],"stepsMirnie":[],"newAliveCitizens":[{"number":77,"role":"doc"}]})"},
  };
  // The guard's lines and the warnings: one per bad payload.
  const auto lines = [&] {
    std::size_t n = game.warnings().size() + game.errors().size();
    // rfind with position 0 matches only at the start of the line, and the comparison adds 1 or 0
    // to the count.
    for (const auto& line : game.log().texts(engine::LogLevel::Info)) n += line.rfind("ERR - ", 0) == 0;
    return n;
  };
  for (const auto& [name, data] : cases) {
    SCOPED_TRACE(name);
    // The room is built anew for each case, so that anything a bad result changed among the
    // citizens before it failed does not reach the next one.
    setUpRoom(table, false);
    const std::size_t before = lines();
    nightCalls.clear();
    finishNight(data);
    // Twenty seconds are longer than any single scene here, so a warning that comes late, while a
    // scene plays, is counted too.
    game.seconds(20);
    // Exactly one line: none would mean that the bad result went by in silence, two that one
    // mistake was reported twice.
    EXPECT_EQ(lines(), before + 1);
    // Some bad results may leave the panel open, and it has to be closed before the next case uses
    // it.
    if (night->isShown()) night->goToGame({});
  }
  // Still whole: a good result is shown and reported.
  setUpRoom(table, false);
  nightCalls.clear();
  finishNight(
      R"({"arNightDie":[{"number":1}],"arNightDieRole":[{"role":"don"}],"stepsMafia":[],"stepsMirnie":[],"newAliveCitizens":[]})");
  game.seconds(9.5);
  ASSERT_EQ(nightCalls.size(), 1u);
  EXPECT_EQ(nightCalls[0], (Dead{1}));
}

// ---- start of the match and the pick-and-ban ----

class StartTest : public PanelsTest {
 protected:
  explicit StartTest(bool offscreen = false) : PanelsTest(offscreen) {}
  // The steps depend on each other: the room is filled first, a tournament then drops its room
  // data, and only after that is the panel created and initialised. A second call replaces the
  // panel that start points to.
  void open(bool iAmMafia, bool tournament) {
    setUpRoom(table, iAmMafia);
    if (tournament) controller.roomStuff.reset();  // none until the pick-and-ban ends
    connect();
    start = &PanelStartGame::create(*canvas);
    game.frames(1);
    start->init(controller, "Olga", tournament);
  }
  // A candidate of the chooser by server name.
  engine::GameObject& candidate(const std::string& serverName) {
    engine::GameObject& content = *start->_panelChooseRole->_contentForRole;
    for (std::size_t i = 0; i < content.childCount(); ++i)
      if (auto* c = content.child(i).getComponent<IconRoleTournament>(); c && c->_role->serverName() == serverName)
        return content.child(i);
    // A missing role fails the test with its name instead of clicking on something else.
    throw std::out_of_range("no candidate " + serverName);
  }
  std::vector<std::string> candidates() {
    std::vector<std::string> out;
    engine::GameObject& content = *start->_panelChooseRole->_contentForRole;
    // An icon whose destruction has been requested can still be among the children, so it is
    // skipped; otherwise the last turn's candidates would mix with the new ones.
    for (std::size_t i = 0; i < content.childCount(); ++i)
      if (auto* c = content.child(i).getComponent<IconRoleTournament>(); c && !content.child(i).destroyRequested())
        out.push_back(c->_role->serverName());
    return out;
  }
  // A turn event as the receiver hands it on: my side is the town.
  void turn(const std::string& ev, const std::string& data) {
    // The fields are read under the guard, as for the results, so a bad turn ends as a log line
    // before the panel is touched.
    serverSends(ev, data, [&](const SocketIOEvent& e) {
      guardHandler(GuardLine::Err, [&] {
        // The offer is optional: missing or not a text, it becomes empty. The sets, the bans and
        // the player's name below are required and raise an error instead.
        const std::string buy(e.data.field("buyRole").tryText().value_or(""));
        const std::string mine = e.data.field("setMirnie").text(), theirs = e.data.field("setMafia").text();
        const std::string myBan = e.data.field("mirnieBan").text(), theirBan = e.data.field("mafiaBan").text();
        // The player to move is found by name. With the nick "Ivan", a turn of "Ivan" asks me to
        // choose, and one of "Olga" only shows the opponent choosing, without an offer.
        const bool me = e.data.field("playerNowPick").text() == MyParametrs::nick;
        if (ev == "nowPickPlayer")
          me ? start->IshouldChooseRole(buy, mine, theirs, myBan, theirBan)
             : start->opponentChooseRole(mine, theirs, myBan, theirBan);
        else
          me ? start->IshouldBanRole(buy, mine, theirs, myBan, theirBan)
             : start->opponentBanRole(mine, theirs, myBan, theirBan);
      });
    });
    game.frames(1);
  }
  PanelStartGame* start = nullptr;
};

TEST_F(StartTest, AnOrdinaryMatchShowsTheLineUpBySideAndClosesAfterSevenSeconds) {
  open(true, false);
  EXPECT_EQ(rolesIn(*start->_panelTwo), (std::vector<std::string>{"don", "hypnotist"}));
  EXPECT_EQ(rolesIn(*start->_panelOne),
            (std::vector<std::string>{"agent", "sherif", "doc", "vor"}));  // no plain citizens
  EXPECT_FLOAT_EQ(start->_panelOne->child(0).transform().localEulerAngles().z, 180);
  EXPECT_EQ(start->_nameOfTeam1->text(), txt::town());
  EXPECT_EQ(start->_nameOfTeam2->text(), txt::mafia());
  EXPECT_EQ(start->_nameOfTeam2->color, start->colorMafia);
  EXPECT_EQ(start->_txtPlayer2->text(), "Ivan");
  EXPECT_EQ(start->_txtPlayer1->text(), "Olga");
  EXPECT_TRUE(start->_visionOfDekorPlayer1->activeSelf());
  EXPECT_FALSE(start->_visionOfDekorPlayer2->activeSelf());
  // The panel is checked at 6.9 and 7.1 seconds, on both sides of its seven.
  game.seconds(6.9);
  EXPECT_TRUE(start->isShown());
  game.seconds(0.2);
  EXPECT_FALSE(start->isShown());
  EXPECT_EQ(controller.waiting, (std::vector<bool>{true}));
  // An ordinary match sends nothing from here: the one frame the server has is the earlier one
  // (waited for, since it travels on the network thread).
  ASSERT_TRUE(server->waitReceived(1));
  // This waits in real time, as game seconds do not wait for the network thread. A frame sent by
  // mistake gets the chance to arrive before the count is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(server->received().size(), 1u);
}

TEST_F(StartTest, ThePickAndBanSendsItsChoicesInTheirWireForms) {
  open(false, true);
  // The opening line-up has to pass first; once it is over the versus picture is hidden and the
  // turns can be shown.
  game.seconds(7.1);
  EXPECT_FALSE(start->_vs->activeSelf());
  // A pick: "doc" goes by name, "sherif" by the ban, the mafia's by the side.
  turn(
      "nowPickPlayer",
      R"({"playerNowPick":"Ivan","buyRole":"detective","setMafia":"","setMirnie":"doc","mafiaBan":"","mirnieBan":"sherif"})");
  // The bought "detective" comes first. Of the town's own sherif, doc, vor, journalist and
  // witness, "doc" is already taken and "sherif" banned, which leaves the last three.
  EXPECT_EQ(candidates(), (std::vector<std::string>{"detective", "vor", "journalist", "witness"}));
  EXPECT_EQ(start->_panelChooseRole->_textOfIShouldChoose->text(), txt::chooseRole());
  // No empty countdown box before the first tick.
  engine::GameObject& clock = *start->_panelChooseRole->_txtTime->gameObject().parent();
  EXPECT_FALSE(clock.activeSelf());
  serverSends("pickTimerTic", R"({"time":12})",
              [&](const SocketIOEvent& e) { start->timerTic(e.data.field("time").toInt()); });
  serverSends("pickTimerTic", R"({"time":-1})",
              [&](const SocketIOEvent& e) { start->timerTic(e.data.field("time").toInt()); });
  // A tick below zero is ignored: after 12 and then -1 the clock still reads 12.
  EXPECT_EQ(start->_panelChooseRole->_txtTime->text(), "12");
  EXPECT_TRUE(clock.activeSelf());
  // A tap only opens the question with the role's description. The choice is sent when it is
  // accepted, so a player can still look at another role.
  game.click(candidate("vor"));
  EXPECT_TRUE(start->_panelChooseRole->_panelAccept->activeSelf());
  EXPECT_EQ(start->_panelChooseRole->_textDescription->text(), IRole::createRole("vor")->description());
  // The tapped role is named above its description.
  EXPECT_EQ(game.textOf("Canvas/PanelStartGame/PanelChooseRole/PanelAccept/Name"), IRole::createRole("vor")->name());
  game.click("Canvas/PanelStartGame/PanelChooseRole/PanelAccept/ButtonAccept");
  EXPECT_FALSE(start->_panelChooseRole->isShown());
  // The opponent picks; then my ban: the other side's roles minus what the opponent has.
  turn("nowPickPlayer",
       R"({"playerNowPick":"Olga","setMafia":"don","setMirnie":"doc/vor","mafiaBan":"","mirnieBan":"sherif"})");
  EXPECT_EQ(start->_textOfOpponentChoose->text(), txt::opponentChoose());
  EXPECT_EQ(rolesIn(*start->panelMafia), (std::vector<std::string>{"don"}));
  // The sets arrive as one text with slashes between the names, and "doc/vor" gives two icons in
  // that order.
  EXPECT_EQ(rolesIn(*start->panelMirnie), (std::vector<std::string>{"doc", "vor"}));
  turn(
      "nowBanPlayer",
      R"({"playerNowPick":"Ivan","buyRole":"","setMafia":"don","setMirnie":"doc/vor","mafiaBan":"","mirnieBan":"sherif"})");
  EXPECT_FALSE(start->_textOfOpponentChoose->gameObject().activeSelf());
  EXPECT_EQ(candidates(), (std::vector<std::string>{"lawyer", "spy", "bodyguard", "putana"}));
  game.click(candidate("spy"));
  game.click("Canvas/PanelStartGame/PanelChooseRole/PanelAccept/ButtonAccept");
  // Three frames are awaited: the loading message sent before the panel came into play, then my
  // pick and my ban. The opponent's turn must add none.
  const auto frames = sentFrames(3);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0], R"(42["gameLoaded"])");
  EXPECT_EQ(frames[1], R"(42["playerPick",{"role":"vor"}])");
  EXPECT_EQ(frames[2], R"(42["playerBan",{"role":"spy"}])");
  // The end: the final line-up, the bans, the gong, closed after 8 seconds.
  start->addPickedRole("doc/vor/", "don/putana", "sherif", "spy", false, true);
  EXPECT_TRUE(start->_banRoleMy->gameObject().activeSelf());
  EXPECT_EQ(start->_banRoleOpponent->_role->serverName(), "spy");
  // "don", "doc" and "vor" were shown in earlier turns, so only "putana" is new. The slash at the
  // end of "doc/vor/" must not add an empty role, which would make five.
  EXPECT_EQ(start->arPickedRole.size(), 4u);  // each role once, in the order first shown
  start->pickFinish();
  EXPECT_TRUE(start->_vs->activeSelf());
  // The final line-up has its own time of eight seconds, longer than the seven of the opening one.
  game.seconds(8.1);
  EXPECT_FALSE(start->isShown());
  EXPECT_EQ(controller.waiting, (std::vector<bool>{true}));
}

TEST_F(StartTest, MalformedTurnsGiveOneLineEachAndTheNextTurnIsShown) {
  open(false, true);
  const std::vector<std::pair<const char*, std::string>> cases{
      {"null", "null"},
      {"sets missing", R"({"playerNowPick":"Ivan","buyRole":"detective"})"},
      {"set of a wrong kind",
       R"({"playerNowPick":"Ivan","buyRole":"","setMafia":3,"setMirnie":"","mafiaBan":"","mirnieBan":""})"},
      {"no player", R"({"setMafia":"","setMirnie":"","mafiaBan":"","mirnieBan":""})"},
  };
  const auto guardLines = [&] {
    std::size_t n = 0;
    // Only the guard's own lines are counted here, wherever they were logged; plain warnings are
    // left out, unlike in the count for the night results.
    for (const auto& line : game.log().texts(engine::LogLevel::Info)) n += line.rfind("ERR - ", 0) == 0;
    for (const auto& line : game.errors()) n += line.find("ERR - ") != std::string::npos;
    return n;
  };
  for (const auto& [name, data] : cases) {
    SCOPED_TRACE(name);
    const std::size_t before = guardLines();
    turn("nowPickPlayer", data);
    // The count is taken per case, so two lines for one bad turn cannot make up for none in
    // another.
    EXPECT_EQ(guardLines(), before + 1);
  }
  // Odd but readable: unknown and empty pieces in the offer, a huge offer.
  std::string huge;
  // The same role five hundred times, with a slash at the end. Repeated names are kept and the end
  // gives no extra piece, so exactly 500 bought candidates are expected.
  for (int i = 0; i < 500; ++i) huge += "detective/";
  turn("nowPickPlayer", R"({"playerNowPick":"Ivan","buyRole":")" + huge +
                            R"(","setMafia":"","setMirnie":"","mafiaBan":"","mirnieBan":""})");
  EXPECT_EQ(candidates().size(), 500u + 5u);  // the bought ones, then the town's five owned roles
  turn("nowPickPlayer",
       R"({"playerNowPick":"Ivan","buyRole":"","setMafia":"","setMirnie":"","mafiaBan":"","mirnieBan":""})");
  // With an empty offer the list is back to the five owned roles, so nothing of the 500 is left
  // over.
  EXPECT_EQ(candidates(), (std::vector<std::string>{"sherif", "doc", "vor", "journalist", "witness"}));
}

// ---- pictures ----

bool overlap(const engine::CanvasRect& a, const engine::CanvasRect& b) {
  // The comparisons are strict, so rectangles that only touch do not overlap: one from 0 to 10 and
  // one starting at 10 lie apart.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The result panels in each language, shot at each screenshot size.
class ResultShots : public ResultTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The language is set in the constructor, which GoogleTest runs before SetUp, so the panels are
  // already built with it.
  ResultShots() : ResultTest(true) { language = GetParam(); }
};

TEST_P(ResultShots, TheResultPanelsAreDrawnByNightAndByDay) {
  finishNight(R"({"arNightDie":[{"number":7},{"number":2},{"number":5}],
                  "arNightDieRole":[{"role":"mirnie"},{"role":"hypnotist"},{"role":"doc"}],
                  "stepsMafia":[{"actingCitizen":"don","result":"","resultType":0},{"actingCitizen":"hypnotist","result":"","resultType":0}],
                  "stepsMirnie":[],"newAliveCitizens":[{"number":4,"role":"sherif"}]})");
  game.seconds(2.0);
  shots("result_night_doors");
  // Seven seconds into the scene the dead are revealed, and the scene has not yet ended.
  game.seconds(5.0);
  // The headline, the dead's cards and the scenery beside them lie apart.
  shots("result_night_revealed", [&] {
    std::vector<engine::GameObject*> apart{night->gameObject().findChild("HeadlineColumn/Headline")};
    // The card of the citizen brought back is of the same component type, so the name is used to
    // pick out only the cards of the dead.
    for (auto* card : night->gameObject().getComponentsInChildren<IconCitizenUI>())
      if (card->gameObject().activeInHierarchy() && card->gameObject().name() == "DieCitizen")
        apart.push_back(&card->gameObject());
    for (const auto& kill : night->arAllKillPanels)
      if (kill && kill->gameObject().activeInHierarchy())
        for (const auto& scenery : kill->arObjectsOnScene)
          if (scenery->activeInHierarchy()) apart.push_back(scenery.get());
    // The headline and three cards make four. Without this check, a search that found nothing
    // would leave no pairs to compare and the test would pass.
    ASSERT_GE(apart.size(), 4u);
    // Starting j after i compares each pair once and keeps an object from being compared with
    // itself.
    for (std::size_t i = 0; i < apart.size(); ++i)
      for (std::size_t j = i + 1; j < apart.size(); ++j) {
        const engine::CanvasRect a = engine::RectTransform::of(*apart[i]).rect();
        const engine::CanvasRect b = engine::RectTransform::of(*apart[j]).rect();
        EXPECT_FALSE(overlap(a, b)) << apart[i]->path() << " overlaps " << apart[j]->path();
      }
  });
  // The night's scene has played out by now, at twelve seconds, so the day's result does not
  // appear on top of it.
  game.seconds(5.0);
  MyParametrs::mmr = 0;
  finishDay(R"({"arDayDie":[{"number":1}],"arDayDieRole":[{"role":"don"}],
                "stepsMafia":[{"actingCitizen":"hypnotist","result":"","resultType":0},
                              {"actingCitizen":"agent","result":"Door 4 was watched all night","resultType":3}]})");
  // Past the six seconds after which the side is named, and before the hint that closes the
  // result.
  game.seconds(6.5);
  // The executed's side shows apart from the headline, the card, its number and the day's actions.
  shots("result_day_revealed", [&] {
    engine::GameObject& side = *day->gameObject().findChild("Stage/TeamHelp");
    ASSERT_TRUE(side.activeSelf());
    const engine::CanvasRect sideRect = engine::RectTransform::of(side).rect();
    std::vector<engine::GameObject*> others{day->gameObject().findChild("HeadlineColumn/Headline"),
                                            day->gameObject().findChild("MafiaActing")};
    for (auto* card : day->gameObject().getComponentsInChildren<IconCitizenUI>())
      if (card->gameObject().activeInHierarchy()) {
        others.push_back(&card->gameObject());
        // The number badge has a rectangle of its own, so it is compared separately from the card
        // it belongs to.
        if (engine::GameObject* badge = card->gameObject().findChild("NumberBadge")) others.push_back(badge);
      }
    for (engine::GameObject* other : others) {
      const engine::CanvasRect r = engine::RectTransform::of(*other).rect();
      EXPECT_FALSE(overlap(sideRect, r)) << "the side text overlaps " << other->path();
    }
  });
}

// The whole screenshot test runs once for each language, as the length of the texts decides
// whether they fit beside each other.
INSTANTIATE_TEST_SUITE_P(Languages, ResultShots, ::testing::Values("en", "ru"));

class StartShots : public StartTest {
 protected:
  StartShots() : StartTest(true) {}
};

// Two matches are opened in one test. The second call of open sets up a new room and panel, and
// start then refers to the pick-and-ban, not to the line-up already shot.
TEST_F(StartShots, TheStartPanelAndThePickAndBanAreDrawn) {
  open(true, false);
  screenshot("start_game_lineup");
  open(false, true);
  game.seconds(7.1);
  turn(
      "nowPickPlayer",
      R"({"playerNowPick":"Ivan","buyRole":"detective","setMafia":"don","setMirnie":"doc","mafiaBan":"","mirnieBan":"sherif"})");
  // The countdown box stays hidden until its first tick, so one is given here to have it in the
  // picture; the tap below opens the question about the role for the same reason.
  start->timerTic(14);
  game.click(candidate("vor"));
  screenshot("start_game_pick");
}

}  // namespace
}  // namespace panels_test
