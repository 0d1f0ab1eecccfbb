// The match flow in the "Game" scene, driven by the scripted server over a real WebSocket.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/files/FileReader.h"
#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/render/render_system.h"
#include "engine/ui/input_field.h"
#include "game_scene_fixture.h"
#include "match/end/EndGame.h"
#include "match/end/panel2EndGame.h"
#include "match/flow/GameController.h"
#include "match/flow/PanelEducation.h"
#include "match/flow/Timer.h"
#include "match/table/BackGround.h"
#include "match/table/IconCitizen.h"
#include "match/table/Model.h"
#include "peer_support/peer_server.h"
#include "recording_panels.h"
#include "roles/IRole.h"
#include "room_fixture.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;

// Connects to the scripted server and registers the scenes. The "Game" builder runs when the scene
// is loaded, so a test can register another one first and swap recorded panels for real ones.
class GameFlowTest : public ::testing::Test, protected GameSceneFixture {
 protected:
  void SetUp() override {
    connectToPeer();
    MyParametrs::friends = json::parse(R"([{"nick":"Alice","wins":2,"loose":1}])");
    game->registerScene("Game", [this](engine::Engine& e) { buildGameScene(e, panels.parts()); });
    // An empty scene, there so that leaving the match has somewhere to go.
    game->registerScene("Menu", [](engine::Engine&) {});
  }
  // The parameters are static and would otherwise carry over into the next test.
  void TearDown() override { MyParametrs::resetAll(); }

  // Counts plays since the test began, so expected numbers add up across phases: one timer warning
  // by night and one by day make 2.
  int sounds(const std::string& path) {
    int n = 0;
    for (const auto& s : game.backend().records().sounds)
      if (s.kind == engine::SoundRecord::Kind::Play && s.clip == path) ++n;
    return n;
  }

  // Declared in the fixture because the scene is built from its parts() and the tests then read
  // its calls, raise its "shown" flags and run the callbacks it was handed.
  RecordingPanels panels;
};

TEST_F(GameFlowTest, AWholeMatchFromTheRoomToTheMenu) {
  // The room has to be in place before the load, which takes it from here and, as checked below,
  // uses it up.
  MyParametrs::roomFromServer = json::parse(roomOf15);
  game.loadScene("Game");
  game.frames(2);
  ASSERT_EQ(server->run(R"({"expect":"gameLoaded","equals":null})"), "");
  EXPECT_TRUE(MyParametrs::roomFromServer.isNull() || !MyParametrs::roomFromServer.isThere());
  ASSERT_TRUE(controller().allCitizens);
  EXPECT_EQ(controller().allCitizens->size(), 15u);

  // The night waits while the day result panel is up.
  panels.resultDayShown = true;
  send("nightStart", R"({"actingRole":[{"serverName":"sherif"}],"isMafiaKillUnstoppable":false})");
  // The night is counted as soon as the event arrives; only its visible opening waits for the
  // panel.
  EXPECT_EQ(controller().numberNights, 1);
  EXPECT_FALSE(game.find("Canvas/PanelEducation").activeSelf());
  panels.resultDayShown = false;
  game.frames(2);
  // Hints 1 and 12 are due for a new peaceful player at a table of 15; 18 is not.
  ASSERT_TRUE(game.find("Canvas/PanelEducation").activeSelf());
  EXPECT_EQ(game.textOf("Canvas/PanelEducation/Card/Text"), txt::help_1());
  screenshot("match_hint");
  // Each tap leads on: hint 1 gives way to hint 12, and closing that one brings up the banner.
  game.click("Canvas/PanelEducation");
  EXPECT_EQ(game.textOf("Canvas/PanelEducation/Card/Text"), txt::help_12());
  game.click("Canvas/PanelEducation");
  EXPECT_FALSE(game.find("Canvas/PanelEducation").activeSelf());
  ASSERT_TRUE(game.find("Canvas/GameEtap").activeSelf());
  EXPECT_EQ(game.textOf("Canvas/GameEtap/Box/Text"), txt::night() + " 1");
  EXPECT_EQ(sounds("Sounds/night_jingle"), 1);
  game.seconds(1.0);
  screenshot("match_banner");
  game.seconds(2.0);
  EXPECT_FALSE(game.find("Canvas/GameEtap").activeSelf());
  // The first number is how many acting roles were read, one here; another test sends two good
  // records and expects 2.
  EXPECT_TRUE(panels.called("night.init night 1 3"));
  EXPECT_TRUE(panels.called("log 0 1 " + txt::night()));
  // Hint 2 counts as shown once 12 is recorded (a test on the whole text).
  EXPECT_EQ(FileReader::ReadString("helpText"), "1\n12\n");

  // The countdown: 21 says nothing, 20 warns once and stops the music, 19 says nothing.
  send("nightTimerTic", R"({"time":21})");
  EXPECT_TRUE(game.find("Canvas/RightRail/Timer").activeSelf());
  send("nightTimerTic", R"({"time":20})");
  send("nightTimerTic", R"({"time":19})");
  EXPECT_EQ(sounds("Sounds/timer_warning"), 1);
  EXPECT_EQ(game.textOf("Canvas/RightRail/Timer/Time"), "19");
  screenshot("match_timer");

  send("finishNight", R"({"arNightDie":[{"number":5}],"arNightDieRole":[{"role":"mirnie"}],
      "stepsMafia":[{"actingCitizen":"don","result":"","resultType":1}],
      "stepsMirnie":[{"actingCitizen":"sherif","result":"4 is mafia","resultType":2}],
      "newRoleKnow":[{"number":4,"role":"don"}],"allActForAllVision":[{"target":3,"role":"doc"}],
      "newAliveCitizens":[{"number":99,"role":"doc"}]})");
  EXPECT_FALSE(game.find("Canvas/RightRail/Timer").activeSelf());
  // The controller hands over a callback to run when the night's result has been shown. The test
  // runs it in the panel's place, passing the dead citizens, and then lowers the shown flag
  // itself.
  ASSERT_TRUE(panels.nightCallback);
  panels.nightCallback(controller().allCitizens->getCitizensByNumber(json::parse(R"([{"number":5}])")));
  panels.resultNightShown = false;
  EXPECT_TRUE(panels.called("log 1 Died tonight #5"));
  EXPECT_TRUE(panels.called("log 2 The opponent's roles acted [don]"));
  EXPECT_TRUE(panels.called("log 3  [sherif]"));
  game.seconds(0.3);
  // Either of the two clips may play, so the sum is checked: one passes, and both or neither fail.
  EXPECT_EQ(sounds("Sounds/end_night_1") + sounds("Sounds/end_night_2"), 1);

  send("dayStart", R"({"actingRole":[],"numberActForMafia":0})");
  EXPECT_EQ(game.textOf("Canvas/GameEtap/Box/Text"), txt::day() + " 1");
  game.seconds(2.5);
  EXPECT_TRUE(panels.called("day.show 1"));
  send("dayTimerTic", R"({"time":20})");
  // The night's warning plus the day's.
  EXPECT_EQ(sounds("Sounds/timer_warning"), 2);
  send(
      "finishDay",
      R"({"arDayDie":[],"arDayDieRole":[],"stepsMafia":[],"targetOfGolos":7.9,"isExecuteRedirect":{"to":6,"from":4}})");
  ASSERT_TRUE(panels.dayCallback);
  panels.dayCallback({});
  // The vote's target 7.9 is cut to 7, not rounded to 8, and the redirect's "from" of 4 gives the
  // words in brackets.
  EXPECT_TRUE(panels.called("log 1 (Redirected from citizen 4) The town voted against #7"));
  // stepsMafia was empty this time, so the day's log gets no line for the opponents, unlike the
  // night's.
  EXPECT_FALSE(panels.called("log 2 The opponent's roles acted by day"));

  // The finish waits for the day result panel.
  send("gameFinish", R"({"room":)" + std::string(roomOf15) + R"(,"enemyLogs":[{}],"resultOfEnd":2,
      "updatePlayer":{"mafiaWin":1,"mafiaLoose":2,"mirnieWin":3,"mirnieLoose":4,"isFirstGameEnd":2,
      "updateFriend":{"friendNick":"Alice","isIWin":true},"plusmmr":1,"mmr":6,"plusmoney":40,"money":540,"boxes":1}})");
  EXPECT_TRUE(panels.called("start.gameEnd"));
  EXPECT_FALSE(game.find("Canvas/EndGame").activeSelf());
  // The day's result was raised again by finishDay and is still up; lowering it lets the end panel
  // open within two frames.
  panels.resultDayShown = false;
  game.frames(2);
  ASSERT_TRUE(game.find("Canvas/EndGame").activeSelf());
  EXPECT_EQ(game.textOf("Canvas/EndGame/Panel1/Text"), txt::mirnieWin());
  // The two waits bracket the moment: the enemy logs come after 3.9 seconds and before about 4.1.
  game.seconds(3.9);
  EXPECT_FALSE(panels.called("enemyLogs"));
  game.seconds(0.2);
  EXPECT_TRUE(panels.called("enemyLogs 1"));
  // Citizen 4 was learnt to be the don in the night. The finish carries a room of its own, whose
  // entry takes over.
  EXPECT_EQ(controller().allCitizens->getCitizenByNumber(4)->_role->serverName(), "unknown");
  game.seconds(3.0);
  EXPECT_EQ(sounds("Sounds/win_sting"), 1);
  game.find("Canvas/PanelEducation").setActive(false);
  screenshot("match_end_panel1");

  send("messageCome", R"({"name":"Alice","message":"good game \"bob\"","colorNick":"#3CB371"})");
  // The quotes inside the message must survive the trip through JSON and appear unescaped.
  EXPECT_NE(game.findText("good game \"bob\""), nullptr);
  game.click("Canvas/EndGame/ChatAfterEnd/Send");  // empty: nothing is sent
  game.click("Canvas/EndGame/ChatAfterEnd/Input");
  game.type("gg");
  game.click("Canvas/EndGame/ChatAfterEnd/Send");
  ASSERT_EQ(server->run(R"({"expect":"messageAfterEnd","equals":{"message":"gg"}})"), "");
  EXPECT_EQ(game.get<engine::InputField>("Canvas/EndGame/ChatAfterEnd/Input").text(), "");
  screenshot("match_after_game_chat");
  // The chat alone on the screen, and its way back to Continue.
  EXPECT_FALSE(game.find("Canvas/EndGame/ChatAfterEnd/Back").activeSelf());
  game.click("Canvas/EndGame/Panel1/Chat");
  EXPECT_FALSE(game.find("Canvas/EndGame/Panel1").activeSelf());
  screenshot("match_after_game_chat_alone");
  game.click("Canvas/EndGame/ChatAfterEnd/Back");
  EXPECT_TRUE(game.find("Canvas/EndGame/Panel1").activeSelf());
  EXPECT_FALSE(game.find("Canvas/EndGame/ChatAfterEnd/Back").activeSelf());

  game.click("Canvas/EndGame/Panel1/Next");
  ASSERT_EQ(server->run(R"({"expect":"leaveRoom","equals":null})"), "");
  // The update's totals replace the old values: money becomes 540, while the 40 in "plusmoney" is
  // what the second panel shows as the gain.
  EXPECT_EQ(MyParametrs::mirnieLoose, 4);
  EXPECT_EQ(MyParametrs::mmr, 6);
  EXPECT_EQ(MyParametrs::money, 540);
  EXPECT_EQ(FileReader::ReadString("isFirstGameEnd"), "2\n");
  EXPECT_FALSE(FileReader::isExist("isMakeAllTutorials"));
  EXPECT_EQ(game.textOf("Canvas/EndGame/Panel2EndGame/Money"), "+40");
  EXPECT_EQ(game.textOf("Canvas/EndGame/Panel2EndGame/Title"), txt::endGameWinBest());
  // A second opening counts the friend's match once.
  game.get<EndGame>("Canvas/EndGame").openSecondPanel();
  // Alice started with 2 wins in SetUp and the won match makes 3; counting again on the second
  // opening would give 4.
  EXPECT_EQ(MyParametrs::friends.elements()[0].field("wins").toInt(), 3);
  game.seconds(1.5);
  screenshot("match_end_panel2");
  // Compares the whole raw frame, where "42" marks a Socket.IO event message, so leaveRoom must go
  // out with no argument at all.
  bool sentWell = false;
  for (const auto& frame : server->received())
    if (frame == "42[\"leaveRoom\"]") sentWell = true;
  EXPECT_TRUE(sentWell);

  game.click("Canvas/EndGame/Panel2EndGame/Exit");
  game.frames(2);
  EXPECT_EQ(game->activeSceneName(), "Menu");
  // Leaving for the menu also releases the match's player.
  EXPECT_FALSE(MyParametrs::myPlayer);
}

// The citizen card lies over the action panels of the real scene: a role, a door and the card's OK,
// all by taps, send the action while the night is on.
TEST_F(GameFlowTest, TheCardOpenedDuringTheNightTakesItsOwnTap) {
  // Replaces the fixture's scene with one built without recorded parts, so the taps meet the
  // scene's own panels.
  game->registerScene("Game", [](engine::Engine& e) { buildGameScene(e); });
  MyParametrs::roomFromServer = json::parse(roomOf15);
  game.loadScene("Game");
  game.frames(2);
  ASSERT_EQ(server->run(R"({"expect":"gameLoaded"})"), "");
  send(
      "nightStart",
      R"({"actingRole":[{"serverName":"sherif","disbledTargets":[],"disbledTargets_2":[],"disbledTargets_3":[],"rolesAsTarget":[]}],"isMafiaKillUnstoppable":false})");
  engine::GameObject& roles = game.find("Canvas/PanelNightAction/PanelChooseRole/PanelRole");
  // Steps one frame at a time until the role column is visible and filled, tapping hints away as
  // they come. The limit of 600 frames keeps a night that never opens from hanging the test; the
  // assertions after the loop then fail.
  for (int i = 0; i < 600 && !(roles.activeInHierarchy() && roles.childCount() > 0);
       ++i) {  // the hints, then the banner
    if (game.find("Canvas/PanelEducation").activeInHierarchy()) game.click("Canvas/PanelEducation");
    game.frames(1);
  }
  ASSERT_TRUE(roles.activeInHierarchy());
  ASSERT_GT(roles.childCount(), 0u);
  screenshot("match_night_action_column");
  game.click(roles.child(0).child(0));
  ASSERT_TRUE(game.find("Canvas/PanelNightAction/PanelChooseTarget").activeInHierarchy());
  engine::GameObject& table = game.find("Table/BackGround");
  engine::GameObject* door = nullptr;
  // Takes the first visible door, whichever citizen it belongs to, and the loop stops once door is
  // set.
  for (std::size_t i = 0; i < table.childCount() && !door; ++i)
    if (table.child(i).name() == "IconCitizen" && table.child(i).activeInHierarchy()) door = &table.child(i);
  ASSERT_NE(door, nullptr);
  game.click(*door);
  ASSERT_TRUE(game.find("Canvas/PanelAccept").activeInHierarchy());
  game.click("Canvas/PanelAccept/Box/Panel_OK_NO/OK");
  EXPECT_FALSE(game.find("Canvas/PanelAccept").activeInHierarchy());
  // "match" names only the role, so the action's other fields are left open here.
  ASSERT_EQ(server->run(R"({"expect":"nightAction","match":{"role":"sherif"}})"), "");
}

// Malformed payloads: one "ERR - " line each, no crash, and the next good event is handled.
TEST_F(GameFlowTest, MalformedPayloadsWriteOneLineEach) {
  MyParametrs::roomFromServer = json::parse(roomOf15);
  game.loadScene("Game");
  game.frames(2);
  ASSERT_EQ(server->run(R"({"expect":"gameLoaded"})"), "");
  // Valid JSON with 3000 dead citizens numbered 1000 to 3999, none of whom sits at a table of 15.
  // It must still cost one line, not one per entry.
  std::string huge = "[";
  for (int i = 0; i < 3000; ++i) huge += std::string(i ? "," : "") + R"({"number":)" + std::to_string(1000 + i) + "}";
  huge += "]";
  // The payloads go wrong in different ways: null, a missing field, a value of the wrong kind, and
  // well-formed numbers such as 77 that belong to no seat. Add a case here whenever a handler
  // starts reading a new field.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"nowPickPlayer", "null"},
      {"nowPickPlayer", R"({"playerNowPick":"bob"})"},
      {"nowBanPlayer", R"({"playerNowPick":7})"},
      {"pickTimerTic", R"({"tick":1})"},
      {"pickFinish", R"({"setMafia":"","setMirnie":"","mafiaBan":"","mirnieBan":""})"},
      {"nightStart", R"({"actingRole":5,"isMafiaKillUnstoppable":false})"},
      {"nightStart", R"({"actingRole":[{}]})"},
      {"nightTimerTic", "null"},
      {"dayTimerTic", R"({})"},
      {"finishNight", R"({"arNightDie":[]})"},
      {"finishNight",
       R"({"arNightDie":[],"arNightDieRole":[],"stepsMafia":[],"stepsMirnie":[],"newRoleKnow":[{"number":77,"role":"don"}],"allActForAllVision":[],"newAliveCitizens":[]})"},
      {"finishNight",
       R"({"arNightDie":[],"arNightDieRole":[],"stepsMafia":[],"stepsMirnie":[],"newRoleKnow":[],"allActForAllVision":[{"target":1e9,"role":"doc"}],"newAliveCitizens":[]})"},
      {"finishNight",
       R"({"arNightDie":)" + huge +
           R"(,"arNightDieRole":[],"stepsMafia":[{"x":1}],"stepsMirnie":[],"newRoleKnow":[],"allActForAllVision":[],"newAliveCitizens":[]})"},
      {"dayStart", R"({"actingRole":[]})"},
      {"finishDay", R"({"arDayDie":[],"arDayDieRole":[],"stepsMafia":[],"targetOfGolos":1})"},
      {"smileCome", R"({"indexOfSmile":1})"},
      {"messageCome", R"({"name":"a","message":1,"colorNick":"#fff"})"},
      {"playerDisconnect", "[]"},
      {"gameFinish", R"({"room":{},"updatePlayer":{}})"},
  };
  for (const auto& [name, data] : cases) {
    // The log keeps growing through the loop, so the lines before and after are both counted and
    // the difference must be exactly one.
    const auto before = game.log().texts(engine::LogLevel::Info);
    send(name, data);
    int errLines = 0;
    for (const auto& line : game.log().texts(engine::LogLevel::Info))
      if (line.rfind("ERR - ", 0) == 0) ++errLines;
    int errBefore = 0;
    for (const auto& line : before)
      if (line.rfind("ERR - ", 0) == 0) ++errBefore;
    EXPECT_EQ(errLines - errBefore, 1) << name << " " << data.substr(0, 120);
  }
  // The timer is shown by hand instead of by a phase, so the good tick that follows has a display
  // to write 33 to.
  controller()._timer->show(true);
  send("nightTimerTic", R"({"time":33})");
  EXPECT_EQ(game.textOf("Canvas/RightRail/Timer/Time"), "33");
  // None of the broken finishNight payloads got as far as the result panel.
  EXPECT_FALSE(panels.called("resultNight.show"));
}

}  // namespace

namespace {

TEST_F(GameFlowTest, TheRealTableThroughANightAndIntoTheDay) {
  game->registerScene("Game", [this](engine::Engine& e) {
    GameSceneParts parts = panels.parts();
    // A part set to null is left to the scene, which then builds its own. The table and the card
    // are real here, while the result panels still record.
    parts.backGround = nullptr;
    parts.backGroundObjects = nullptr;
    parts.panelAccept = nullptr;
    buildGameScene(e, parts);
  });
  MyParametrs::roomFromServer = json::parse(roomOf15);
  game.loadScene("Game");
  game.frames(2);
  ASSERT_EQ(server->run(R"({"expect":"gameLoaded","equals":null})"), "");
  ASSERT_TRUE(controller().allCitizens);
  // Gives null when a citizen has no real door; the loop below checks all 15 numbers, so later
  // uses can dereference it.
  auto door = [&](int number) {
    return dynamic_cast<IconCitizen*>(controller().allCitizens->getCitizenByNumber(number)->_iconCitizen);
  };
  for (int number = 1; number <= 15; ++number) ASSERT_NE(door(number), nullptr) << number;
  game.seconds(1.2);
  // An unarmed door opens the card; the night closes it.
  game.click(door(2)->gameObject());
  EXPECT_TRUE(game.find("Canvas/PanelAccept").activeSelf());
  EXPECT_EQ(game.textOf("Canvas/PanelAccept/Box/IconCitizenUI/NumberBadge/Number"), "2");

  send("nightStart", R"({"actingRole":[{"serverName":"sherif"}],"isMafiaKillUnstoppable":false})");
  game.frames(2);
  // Taps away at most three hints, so a hint that never closes can't keep the loop going.
  for (int i = 0; i < 3 && game.find("Canvas/PanelEducation").activeSelf(); ++i) game.click("Canvas/PanelEducation");
  game.seconds(3.0);
  EXPECT_FALSE(game.find("Canvas/PanelAccept").activeSelf());
  door(7)->recieveAction(IRole::createRole("sherif"), 1);
  // The registry holds the figures: one walks to the checked door as the night's result panels send them.
  const auto* prefab = controller().SPRITES_->getModel("sherif");
  ASSERT_NE(prefab, nullptr);
  Model& figure = *prefab->instantiate(nullptr).getComponent<Model>();
  // The figure gets its role before it is sent to a door, and the six seconds that follow give it
  // time to walk.
  figure.init(IRole::createRole("sherif"), "Model", nullptr);
  figure.moveToDoor(controller().allCitizens->getCitizenByNumber(7), nullptr, nullptr, true);
  game.seconds(6);
  // Still night: the lamps light the doors.
  auto* table = dynamic_cast<BackGround*>(controller().locatePlayers);
  ASSERT_NE(table, nullptr);
  // Only finishNight ends the night, so the time spent on the walk must leave the table lit as
  // before.
  EXPECT_TRUE(table->_isNight());
  screenshot("match_game_scene_night");
  send("finishNight", R"({"arNightDie":[{"number":5}],"arNightDieRole":[{"role":"mirnie"}],
      "stepsMafia":[{"actingCitizen":"don","result":"","resultType":1}],
      "stepsMirnie":[{"actingCitizen":"sherif","result":"4 is mafia","resultType":2}],
      "newRoleKnow":[{"number":4,"role":"don"}],"allActForAllVision":[{"target":3,"role":"miner"}],
      "newAliveCitizens":[]})");
  ASSERT_TRUE(panels.nightCallback);
  panels.nightCallback(controller().allCitizens->getCitizensByNumber(json::parse(R"([{"number":5}])")));
  panels.resultNightShown = false;
  // The result panels' share of the night: the death and the mark seen by both, through the table's slot.
  controller().allCitizens->getCitizenByNumber(5)->setDie(nullptr, true, false);
  controller().locatePlayers->addIconOfAct(*controller().allCitizens->getCitizenByNumber(3),
                                           IRole::createRole("miner"));
  game.seconds(0.5);
  EXPECT_TRUE(door(5)->_died->activeSelf());
  EXPECT_TRUE(door(3)->getIconOfAct()->gameObject().activeSelf());
  // The don's picture on door 4 comes from "newRoleKnow" through the controller. The death on door
  // 5 and the mark on door 3 were set by the test's own calls above.
  EXPECT_EQ(door(4)->getRoleSprite(), controller().SPRITES_->getRole("don"));

  send("dayStart", R"({"actingRole":[],"numberActForMafia":0})");
  game.seconds(2.5);
  // The day's hints read, the table by day.
  for (int i = 0; i < 3 && game.find("Canvas/PanelEducation").activeSelf(); ++i) game.click("Canvas/PanelEducation");
  game.seconds(0.5);
  EXPECT_FALSE(game.find("Canvas/PanelEducation").activeSelf());
  screenshot("match_game_scene_day");
}

}  // namespace

namespace {

// Every hint recorded as seen: the phases go straight to their panels.
void allHintsSeen() {
  std::string seen;
  // Overwrites the file with the numbers 0 to 26, one to a line, so it must run before the first
  // phase asks for a hint.
  for (int i = 0; i <= 26; ++i) seen += std::to_string(i) + "\n";
  FileReader::WriteString("helpText", seen);
}

// Counts frames since the connection was made. The opening bracket and both quotes are part of the
// search, so a longer event name or the same word inside a payload isn't counted.
int sent(const peer::PeerServer& server, const std::string& event) {
  int n = 0;
  for (const auto& frame : server.received())
    if (frame.find("[\"" + event + "\"") != std::string::npos) ++n;
  return n;
}

// When a phase ends while its doors are armed, a tap on a door and the card's OK send nothing: not the
// night's action by day, not the day's vote by night, nothing once the match is over.
TEST_F(GameFlowTest, TapsAfterEachPhasesEndSendNothing) {
  // The night and day action panels are real here, since they arm the doors; the result panels
  // stay recorded, so the test decides when they end.
  game->registerScene("Game", [this](engine::Engine& e) {
    GameSceneParts parts = panels.parts();
    parts.backGround = nullptr;
    parts.backGroundObjects = nullptr;
    parts.panelAccept = nullptr;
    parts.panelNightAction = nullptr;
    parts.panelDayAction = nullptr;
    buildGameScene(e, parts);
  });
  allHintsSeen();
  MyParametrs::roomFromServer = json::parse(roomOf15);
  game.loadScene("Game");
  game.frames(2);
  ASSERT_EQ(server->run(R"({"expect":"gameLoaded"})"), "");
  game.seconds(1.2);
  auto door = [&](int number) -> engine::GameObject& {
    return dynamic_cast<IconCitizen*>(controller().allCitizens->getCitizenByNumber(number)->_iconCitizen)->gameObject();
  };
  const auto tapAndAccept = [&](int number) {
    game.click(door(number));
    // The card may not open, or may open without its OK, and both are fine: the helper taps
    // whatever a player could still tap.
    if (engine::GameObject* ok = game.tryFind("Canvas/PanelAccept/Box/Panel_OK_NO/OK"); ok && ok->activeInHierarchy())
      game.click(*ok);
    // Sleeps in real time, about 60 ms in all, so that a wrongly sent frame can cross the socket
    // and be counted. Without the wait a count of 0 would prove little.
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(3ms);
      game.frames(1);
    }
  };
  // An ASSERT in here leaves only the lambda, not the test, so after a failure the lines following
  // the call still run.
  const auto night = [&] {
    send("nightStart", R"({"actingRole":[{"serverName":"sherif"}],"isMafiaKillUnstoppable":false})");
    ASSERT_TRUE(runUntil([&] {
      engine::GameObject* roles = game.tryFind("Canvas/PanelNightAction/PanelChooseRole/PanelRole");
      return roles && roles->activeInHierarchy() && roles->childCount() > 0;
    }));
    // Choosing a role is what arms the doors; the tap on door 2 then opens the card with a move to
    // confirm.
    game.click(*game.find("Canvas/PanelNightAction/PanelChooseRole/PanelRole").child(0).findChild("Face"));
    ASSERT_TRUE(game.find("Canvas/PanelNightAction/PanelChooseTarget").activeInHierarchy());
    // The card is open on a door when the phase ends.
    game.click(door(2));
    ASSERT_TRUE(game.find("Canvas/PanelAccept").activeSelf());
  };

  night();
  send("finishNight", R"({"arNightDie":[],"arNightDieRole":[],"stepsMafia":[],"stepsMirnie":[],"newRoleKnow":[],
      "allActForAllVision":[],"newAliveCitizens":[]})");
  EXPECT_FALSE(game.find("Canvas/PanelAccept").activeSelf()) << "the night's end closes the card";
  tapAndAccept(2);
  EXPECT_EQ(sent(*server, "nightAction"), 0) << "a door tapped after the night's end";
  ASSERT_TRUE(panels.nightCallback);
  // Ends the recorded night result by hand, callback first and then the flag, so that the day can
  // open.
  panels.nightCallback({});
  panels.resultNightShown = false;

  // By day the town's doors are armed for the vote.
  send("dayStart", R"({"actingRole":[],"numberActForMafia":0})");
  ASSERT_TRUE(runUntil([&] { return game.find("Canvas/PanelDayAction").activeInHierarchy(); }));
  game.click(door(6));
  ASSERT_TRUE(game.find("Canvas/PanelAccept").activeSelf());
  send("finishDay",
       R"({"arDayDie":[],"arDayDieRole":[],"stepsMafia":[],"targetOfGolos":6,"isExecuteRedirect":{"to":0,"from":0}})");
  EXPECT_FALSE(game.find("Canvas/PanelAccept").activeSelf()) << "the day's end closes the card";
  tapAndAccept(6);
  EXPECT_EQ(sent(*server, "execute"), 0) << "a door tapped after the day's end";
  ASSERT_TRUE(panels.dayCallback);
  panels.dayCallback({});
  panels.resultDayShown = false;

  // The match ends in the middle of a choice.
  night();
  // The finish arrives with no finishNight before it, so ending the match has to disarm the doors
  // and close the card by itself.
  send("gameFinish", R"({"room":)" + std::string(roomOf15) + R"(,"enemyLogs":[],"resultOfEnd":2,
      "updatePlayer":{"mafiaWin":1,"mafiaLoose":2,"mirnieWin":3,"mirnieLoose":4,"isFirstGameEnd":0,
      "plusmmr":0,"mmr":6,"plusmoney":40,"money":540,"boxes":0}})");
  EXPECT_FALSE(game.find("Canvas/PanelAccept").activeSelf()) << "the match's end closes the card";
  tapAndAccept(2);
  // The count runs over the whole match, so 0 covers the first night's taps as well as these.
  EXPECT_EQ(sent(*server, "nightAction"), 0) << "a door tapped after the match's end";
  EXPECT_EQ(sent(*server, "execute"), 0);
}

// One acting-role record that cannot be read costs only itself: one "ERR - " line naming it, and the
// night starts with the others.
TEST_F(GameFlowTest, ABadActingRoleRecordIsLeftOutAndThePhaseRunsWithTheRest) {
  allHintsSeen();
  MyParametrs::roomFromServer = json::parse(roomOf15);
  game.loadScene("Game");
  game.frames(2);
  ASSERT_EQ(server->run(R"({"expect":"gameLoaded"})"), "");
  const std::vector<std::string> bad = {
      R"({})",                                               // no server name
      R"({"serverName":5})",                                 // a server name of the wrong kind
      R"("doc")",                                            // not a record
      R"({"serverName":"doc","disbledTargets":7})",          // a barred list that is no list
      R"({"serverName":"doc","disbledTargets":[{"n":1}]})",  // a barred entry without its number
      R"({"serverName":"spy","rolesAsTarget":[{"serverName":3}]})",
  };
  // The good records stand first and last around the six bad ones, which shows that reading goes
  // on after a failure and reaches the end of the list.
  std::string records = R"({"serverName":"sherif"})";
  for (const std::string& record : bad) records += "," + record;
  records += R"(,{"serverName":"journalist","disbledTargets":[{"number":3}]})";
  send("nightStart", R"({"actingRole":[)" + records + R"(],"isMafiaKillUnstoppable":false})");
  std::vector<std::string> errLines;
  for (const auto& line : game.log().texts(engine::LogLevel::Info))
    if (line.rfind("ERR - ", 0) == 0) errLines.push_back(line);
  ASSERT_EQ(errLines.size(), bad.size());
  // Records are counted from 0 and the sheriff is 0, so bad[0] is reported as record 1 and bad[5]
  // as record 6, in the order sent.
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_NE(errLines[i].find("\"actingRole\" record " + std::to_string(i + 1)), std::string::npos) << errLines[i];
  game.seconds(3.5);  // the banner
  EXPECT_TRUE(panels.called("night.init night 2 3")) << "the night opens with the two good records";

  // The same by day.
  send("dayStart", R"({"actingRole":[)" + records + R"(],"numberActForMafia":0})");
  int dayLines = 0;
  for (const auto& line : game.log().texts(engine::LogLevel::Info))
    if (line.rfind("ERR - ", 0) == 0) ++dayLines;
  // The log still holds the night's six lines, and the day adds six more for the same records: 12
  // in all.
  EXPECT_EQ(dayLines, static_cast<int>(2 * bad.size()));
  EXPECT_EQ(controller().numberDays, 1);
}

// A step of the night, the day or the finish that fails after the handler has handed over writes the
// handler's own "ERR - " line, not an engine error.
TEST_F(GameFlowTest, AFailureInsideAPhaseTaskWritesTheHandlersLine) {
  allHintsSeen();
  MyParametrs::roomFromServer = json::parse(roomOf15);
  game.loadScene("Game");
  game.frames(2);
  ASSERT_EQ(server->run(R"({"expect":"gameLoaded"})"), "");
  // Done after the load, which needs the player; from here on the payloads are well formed and the
  // failure comes later, inside the phase's own steps.
  MyParametrs::myPlayer.reset();  // the phases can no longer tell the player's side
  const auto errLines = [&] {
    int n = 0;
    for (const auto& line : game.log().texts(engine::LogLevel::Info))
      if (line.rfind("ERR - ", 0) == 0) ++n;
    return n;
  };
  send("nightStart", R"({"actingRole":[],"isMafiaKillUnstoppable":false})");
  // Long enough for the banner to pass, so the failure happens in the task that continues the
  // phase, after the handler has returned.
  game.seconds(3.5);
  EXPECT_EQ(errLines(), 1) << "the night's opening";
  send("dayStart", R"({"actingRole":[],"numberActForMafia":0})");
  game.seconds(3.5);
  // The count is cumulative: one line for the night, one more for the day and a third for the
  // finish.
  EXPECT_EQ(errLines(), 2) << "the day's opening";
  send("gameFinish", R"({"room":)" + std::string(roomOf15) + R"(,"enemyLogs":[],"resultOfEnd":2,"updatePlayer":{}})");
  game.seconds(0.5);
  EXPECT_EQ(errLines(), 3) << "the finish";
  // A line with "Exception in" would mean that a task let its exception escape to the engine
  // instead of reporting it the handler's way.
  for (const std::string& line : game.errors()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
}

}  // namespace

namespace {

// Hint 19 opens the day: the name of the role of the first of the player's steps of result type 2,
// then "help_19", then "help_19_1" while a living Temptress is in play.
TEST_F(GameFlowTest, HintNineteenNamesTheFirstRoleWhoseResultIsOfTypeTwo) {
  MyParametrs::roomFromServer = json::parse(roomOf15);
  game.loadScene("Game");
  game.frames(2);
  ASSERT_EQ(server->run(R"({"expect":"gameLoaded"})"), "");
  // Plays one full night and day, so it can be called twice in the same match. Its ASSERT lines
  // leave only this lambda, not the test.
  const auto phase = [&](bool putanaAlive) {
    // Every hint seen but 19.
    std::string seen;
    for (int i = 0; i <= 26; ++i)
      if (i != 19) seen += std::to_string(i) + "\n";
    // Written anew for each round, because showing hint 19 records it. The hint test searches the
    // whole text, and with each number on its own line no neighbours, such as 1 and 9, run
    // together into "19".
    FileReader::WriteString("helpText", seen);
    // Sets the flag on the room's role both ways, so the second round doesn't depend on the first.
    for (const auto& role : controller().roomStuff->roles())
      if (role->serverName() == "putana") role->isAlive = putanaAlive;
    send("nightStart", R"({"actingRole":[],"isMafiaKillUnstoppable":false})");
    game.seconds(3.5);
    // The sheriff's step has result type 1 and is passed over. The doctor's is the first of type 2
    // and gives the name; the journalist's, also of type 2, comes too late.
    send("finishNight", R"({"arNightDie":[],"arNightDieRole":[],"stepsMafia":[],"newRoleKnow":[],
        "stepsMirnie":[{"actingCitizen":"sherif","result":"a","resultType":1},
                       {"actingCitizen":"doc","result":"b","resultType":2},
                       {"actingCitizen":"journalist","result":"c","resultType":2}],
        "allActForAllVision":[],"newAliveCitizens":[]})");
    ASSERT_TRUE(panels.nightCallback);
    panels.nightCallback({});
    panels.resultNightShown = false;
    send("dayStart", R"({"actingRole":[],"numberActForMafia":0})");
    game.seconds(2.5);
    ASSERT_TRUE(game.find("Canvas/PanelEducation").activeSelf());
    EXPECT_EQ(game.textOf("Canvas/PanelEducation/Card/Text"),
              IRole::createRole("doc")->name() + txt::help_19() + (putanaAlive ? txt::help_19_1() : ""));
    // The hint is tapped away before the day is finished, leaving the panel closed for the next
    // round.
    game.click("Canvas/PanelEducation");
    send(
        "finishDay",
        R"({"arDayDie":[],"arDayDieRole":[],"stepsMafia":[],"targetOfGolos":6,"isExecuteRedirect":{"to":0,"from":0}})");
    ASSERT_TRUE(panels.dayCallback);
    panels.dayCallback({});
    // Lowers the day's result, which would otherwise hold back the next round's night.
    panels.resultDayShown = false;
  };
  phase(true);
  phase(false);
}

}  // namespace
