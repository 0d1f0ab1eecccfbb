/*
 * Plays night and day turns on a table of seven citizens and checks both what the panels show and
 * what goes to the server. A test seats the room, creates the panels, hands them a list of acting
 * roles, then clicks role buttons and taps doors. The messages are compared at the end, in the
 * order they were sent, so the order of the clicks matters. Further tests run the scene that
 * reveals the dead against the clock and take screenshots of the panels.
 */
#include "core/text/txt.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "match/panels/IKillPanel.h"
#include "match/panels/PanelDayAction.h"
#include "match/panels/PanelNightAction.h"
#include "match/widgets/ScreenShaker.h"
#include "match/widgets/SlotForAction.h"
#include "panels_fixture.h"

namespace panels_test {
namespace {

// The tests lean on these door numbers: 1 and 2 are the mafia's, which the Don's marks rely on,
// and 6 and 7 are both plain mirnie.
const Room table{{"don", "hypnotist", "agent", "sherif", "doc", "mirnie", "mirnie"},
                 {{1, "don"}, {2, "hypnotist"}, {3, "agent"}, {4, "sherif"}, {5, "doc"}, {6, "mirnie"}, {7, "mirnie"}}};

class ActionTest : public PanelsTest {
 protected:
  // Brings the night panel to the start of a phase: the panel is initialised inside the handler of
  // the server's message, from the actingRole list carried in it. actingRole is pasted into that
  // message as raw JSON, so it must be a valid array.
  void open(bool iAmMafia, const char* actingRole, bool isNight = true) {
    setUpRoom(table, iAmMafia);
    connect();
    night = &PanelNightAction::create(*canvas);
    day = &PanelDayAction::create(*canvas);
    game.frames(1);
    serverSends(isNight ? "nightStart" : "dayStart",
                std::string(R"({"actingRole":)") + actingRole + R"(,"isMafiaKillUnstoppable":false})",
                [&](const SocketIOEvent& e) {
                  // The list is shared between the test and the panel, so a test can watch records
                  // leave it as roles act.
                  acting = std::make_shared<json::Value>(e.data.field("actingRole"));
                  // The last argument is the number of actions allowed, 4 for the mafia and 3 for
                  // the town; the title shows it, as in "4/4".
                  night->init(acting, controller, isNight, nullptr, false, iAmMafia ? 4 : 3);
                });
  }
  // Entries without a button are skipped. The result is a reference, so a role with no button
  // throws instead of giving null.
  engine::GameObject& button(const std::string& serverName) {
    for (const auto& b : night->arRolesIcon)
      if (b && b->_role->serverName() == serverName) return b->gameObject().child(0);  // the icon's face takes the tap
    throw std::out_of_range("no button " + serverName);
  }
  PanelNightAction* night = nullptr;
  PanelDayAction* day = nullptr;
  std::shared_ptr<json::Value> acting;
};

TEST_F(ActionTest, EachActionIsSentAtItsLastTargetInItsWireForm) {
  open(
      true,
      R"([{"serverName":"hypnotist","disbledTargets":[{"number":2}],"disbledTargets_2":[],"disbledTargets_3":[],"rolesAsTarget":[]},
                 {"serverName":"don","disbledTargets":[],"disbledTargets_2":[],"disbledTargets_3":[],"rolesAsTarget":[]}])");
  // Two records give three buttons, because the mafia's side gets its kill added in front; a fatal
  // check, since index 0 is read next.
  ASSERT_EQ(night->arRolesIcon.size(), 3u);  // the mafia kill first
  EXPECT_EQ(night->arRolesIcon[0]->_role->serverName(), "mafiaKill");
  EXPECT_EQ(night->textOfTitle->text(), Texts::get("Game_Code", "ChooseRole") + "4/4");
  // The hypnotist: two doors, the second not the first; its own door barred.
  game.click(button("hypnotist"));
  EXPECT_TRUE(night->_panelChooseTarget->activeSelf());
  // The hypnotist's record lists number 2 under disbledTargets, and that bars the door.
  EXPECT_TRUE(door(2).disabled);
  door(5).tap();
  // Once the first of two targets is taken there is no way back to the list of roles, so a
  // half-made action cannot be dropped.
  EXPECT_FALSE(night->_buttonExitChoosingRole->activeSelf());
  EXPECT_TRUE(door(5).disabled);
  EXPECT_EQ(acting->size(), 1u);  // its record left the phase's list at the first target
  door(6).tap();
  // A mark pairs the role with the position of the target, so door 5 carries 1 and door 6 carries
  // 2.
  EXPECT_EQ(door(5).marks.back(), (std::pair<std::string, int>{"hypnotist", 1}));
  EXPECT_EQ(door(6).marks.back(), (std::pair<std::string, int>{"hypnotist", 2}));
  EXPECT_TRUE(night->_panelChooseRole->activeSelf());
  // The plain Don acts at once and marks every living mafia door.
  game.click(button("don"));
  EXPECT_EQ(door(1).marks.back(), (std::pair<std::string, int>{"don", 1}));
  EXPECT_EQ(door(2).marks.back(), (std::pair<std::string, int>{"don", 1}));
  game.click(button("mafiaKill"));
  // The kill may aim at the mafia's own door 1, and no bar is left over from the hypnotist's turn.
  EXPECT_TRUE(door(1).disabled == false);
  door(7).tap();
  EXPECT_TRUE(night->_waiting->activeSelf() || night->_panelChooseRole->activeSelf());
  // Three of the four actions are made, which leaves 1/4: slots 0 to 2 are filled and slot 3 is
  // still empty.
  EXPECT_EQ(night->textOfTitle->text(), Texts::get("Game_Code", "ChooseRole") + "1/4");
  ASSERT_TRUE(night->_arSlotsOfMadeActions[2]->_imgAction->gameObject().activeSelf());
  EXPECT_FALSE(night->_arSlotsOfMadeActions[3]->_imgAction->gameObject().activeSelf());
  const auto frames = sentFrames(3);
  // Both doors travel in one message, sent at the second tap; the Don's message below has no
  // target at all.
  EXPECT_EQ(frames[0], R"(42["nightAction",{"role":"hypnotist","target1":5,"target2":6}])");
  EXPECT_EQ(frames[1], R"(42["nightAction",{"role":"don"}])");
  EXPECT_EQ(frames[2], R"(42["nightAction",{"role":"mafiaKill","target1":7}])");
  // The hint after an action names the role without a Russian ending in English.
  ASSERT_FALSE(controller.hints.empty());
  EXPECT_EQ(controller.hints[0].first, 3);
  EXPECT_EQ(controller.hints[0].second.find("а."), std::string::npos);
  EXPECT_TRUE(game.errors().empty());
}

TEST_F(ActionTest, ARoleThatActsOnARoleSendsExactlyItsRoleAndOneTarget) {
  open(
      false,
      R"([{"serverName":"agent","disbledTargets":[],"disbledTargets_2":[],"disbledTargets_3":[],"rolesAsTarget":[{"serverName":"don"},{"serverName":"hypnotist"}]},
                  {"serverName":"sherif","disbledTargets":[{"number":4}],"disbledTargets_2":[],"disbledTargets_3":[],"rolesAsTarget":[]},
                  {"serverName":"doc","disbledTargets":[],"disbledTargets_2":[],"disbledTargets_3":[],"rolesAsTarget":[]}])");
  ASSERT_EQ(night->arRolesIcon.size(), 3u);
  game.click(button("agent"));
  EXPECT_TRUE(night->_objectOfChooseRole->activeSelf());
  EXPECT_FALSE(door(1).armed());  // the doors stay unclickable
  game.frames(1);
  // One button for each entry of the agent's rolesAsTarget, in the same order, so child 1 is the
  // hypnotist.
  ASSERT_EQ(night->_objectOfChooseRole->childCount(), 2u);
  game.click(night->_objectOfChooseRole->child(1).child(0));
  game.click(button("sherif"));
  door(3).tap();
  game.frames(1);
  game.click("Canvas/PanelNightAction/ButtonEndTurn");
  const auto frames = sentFrames(3);
  // A role as target goes out as a text, while the sherif's door below goes out as a number.
  EXPECT_EQ(frames[0], R"(42["nightAction",{"role":"agent","target1":"hypnotist"}])");
  EXPECT_EQ(frames[1], R"(42["nightAction",{"role":"sherif","target1":3}])");
  // The turn is ended with two of the three actions made, and this message carries no data.
  EXPECT_EQ(frames[2], R"(42["endTurnNight"])");
  EXPECT_TRUE(night->_waiting->activeSelf());
}

TEST_F(ActionTest, MalformedActingRolesAreLeftOutWithOneWarningEach) {
  open(false,
       R"([{"serverName":"sherif","disbledTargets":[],"disbledTargets_2":[],"disbledTargets_3":[],"rolesAsTarget":[]},
                  {"disbledTargets":[]},
                  {"serverName":5},
                  null,
                  {"serverName":"doc","disbledTargets":"none"},
                  {"serverName":"doc","disbledTargets":[{"number":99}]}])");
  EXPECT_EQ(night->arRolesIcon.size(), 2u);  // the sherif, and the doc whose barred door is not on the table
  // Four of the six records are dropped: one without a name, one named 5, the null, and the doc
  // whose disbledTargets is a text. With one warning for each, none is left for door 99, which is
  // just passed over.
  EXPECT_EQ(game.warnings().size(), 4u);
  EXPECT_TRUE(game.errors().empty());
}

// Every row of the mafia's night list reads a caption beside its icon, the family's kill too, in
// both languages.
TEST_F(ActionTest, EveryRoleRowOfTheMafiaNightHasACaption) {
  const std::vector<std::pair<std::string, std::string>> languages{{"en", "The family's kill"},
                                                                   {"ru", "Убийство семьи"}};
  for (const auto& [language, kill] : languages) {
    SCOPED_TRACE(language);
    // The language is switched before the panel is created, so that its captions come from the new
    // tables.
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), language, logging::LogSink{}));
    setUpRoom(table, true);
    night = &PanelNightAction::create(*canvas);
    game.frames(1);
    json::Value roles = json::parse(
        R"([{"serverName":"hypnotist","disbledTargets":[],"disbledTargets_2":[],"disbledTargets_3":[],"rolesAsTarget":[]}])");
    night->init(std::make_shared<json::Value>(roles), controller, true, nullptr, false, 4);
    game.frames(1);
    ASSERT_EQ(night->arRolesIcon.size(), 2u);
    EXPECT_EQ(game.textOf(*night->arRolesIcon[0]->gameObject().findChild("Name")), kill);
    EXPECT_EQ(game.textOf(*night->arRolesIcon[1]->gameObject().findChild("Name")),
              IRole::createRole("hypnotist")->name());
    // The panel is removed so that the next language starts from a new one.
    game->destroy(night->gameObject());
    game.frames(1);
  }
}

TEST_F(ActionTest, NothingToActOnOpensTheWaitingView) {
  // The town gets no kill button of its own, so an empty list leaves it no move at all.
  open(false, "[]");
  EXPECT_TRUE(night->_waiting->activeSelf());
  EXPECT_FALSE(night->_panelChooseRole->activeSelf());
  EXPECT_FALSE(night->imgMainBack->enabled());
}

TEST_F(ActionTest, TheMafiaDayAllowanceStaysWithinItsFourSlots) {
  setUpRoom(table, true);
  night = &PanelNightAction::create(*canvas);
  game.frames(1);
  // The values -3 and 9 lie outside the four slots on either side; the count of actions made must
  // still stay within 0 to 4.
  for (int allowance : {-3, 0, 2, 4, 9}) {
    night->setNumberOfActAllow(allowance);
    // The false makes this a day phase, and the 99 passed as the number of actions must not push
    // the count past 4 either.
    night->init(std::make_shared<json::Value>(json::parse(R"([{"serverName":"don"}])")), controller, false, nullptr,
                false, 99);
    EXPECT_GE(night->numberActionMade, 0) << allowance;
    EXPECT_LE(night->numberActionMade, 4) << allowance;
    // The click must cause no error even when the allowance is zero or negative.
    game.click(button("don"));
    EXPECT_TRUE(game.errors().empty()) << allowance;
  }
}

TEST_F(ActionTest, TheDayPanelExecutesAndLeadsTheMafiaToItsDayMoves) {
  // Peaceful: a door tap executes.
  setUpRoom(table, false);
  connect();
  day = &PanelDayAction::create(*canvas);
  night = &PanelNightAction::create(*canvas);
  game.frames(1);
  const json::Value steps = json::parse(
      R"([{"actingCitizen":"sherif","result":"Door 2 hides a mafioso","resultType":1},{"actingCitizen":"doc"}])");
  serverSends("dayStart", R"({"actingRole":[],"numberActForMafia":0})", [&](const SocketIOEvent& e) {
    day->show(steps, controller, std::make_shared<json::Value>(e.data.field("actingRole")), night);
  });
  EXPECT_EQ(day->_textTitle->text(), txt::whoExecute());
  EXPECT_EQ(day->_contentOfLogs->childCount(), 1u);  // the malformed step is left out
  EXPECT_EQ(game.warnings().size(), 1u);
  EXPECT_EQ(door(3).textOfAction, txt::executeQuextion());
  // One tap settles the vote: the panel goes over to waiting and the doors stop taking taps, so a
  // second execution cannot follow.
  door(3).tap();
  EXPECT_TRUE(day->_waiting->activeSelf());
  EXPECT_FALSE(door(3).armed());
  // Mafia: the day moves, then the end of the day.
  setUpRoom(table, true);
  // The allowance is set before the day panel opens, and the hypnotist's move uses it up: two
  // doors, but one action.
  night->setNumberOfActAllow(1);
  day->show(json::parse("[]"), controller,
            std::make_shared<json::Value>(json::parse(R"([{"serverName":"hypnotist"}])")), night);
  // The mafia sees the results of the night's actions first, where the town above was asked whom
  // to execute.
  EXPECT_EQ(day->_textTitle->text(), txt::resultOfAction());
  game.frames(1);
  game.click("Canvas/PanelDayAction/ButtonDayAction");
  EXPECT_TRUE(night->gameObject().activeSelf());
  EXPECT_TRUE(night->_buttonDayAction->activeSelf());
  game.click(button("hypnotist"));
  door(4).tap();
  door(5).tap();
  // The button of the same name on the night panel leads back to the day panel, which now offers
  // to end the turn.
  game.click("Canvas/PanelNightAction/ButtonDayAction");
  EXPECT_TRUE(day->gameObject().activeSelf());
  EXPECT_TRUE(day->_buttonEndTurn->activeSelf());
  game.click("Canvas/PanelDayAction/ButtonEndTurn");
  // The messages of both halves are read together, so the town's execution comes first. A role's
  // move by day has the same fields as by night but is named dayAction.
  const auto frames = sentFrames(3);
  EXPECT_EQ(frames[0], R"(42["execute",{"target":3}])");
  EXPECT_EQ(frames[1], R"(42["dayAction",{"role":"hypnotist","target1":4,"target2":5}])");
  EXPECT_EQ(frames[2], R"(42["endTurnDay"])");
}

TEST_F(ActionTest, TheRevealTellsTheModelTheRolesOfABatchOnce) {
  setUpRoom(table, false);
  IKillPanel& kill = IKillPanel::create(*canvas, "KillPanel_3", 3, false);
  engine::GameObject& shaken = game.create("Shaken");
  ScreenShaker& shaker = shaken.addComponent<ScreenShaker>();
  shaker.setEnabled(false);
  kill.gameObject().setActive(true);
  std::vector<std::vector<int>> calls;
  // Numbers and roles are paired by position: 6 with mirnie, 1 with don, 42 with doc. Door 42 is
  // dropped as unknown and number 2 has no role left, so two citizens remain.
  kill.startTask(kill.showDie(
      json::parse(R"([{"number":6},{"number":1},{"number":42},{"number":2}])"),
      json::parse(R"([{"role":"mirnie"},{"role":"don"},{"role":"doc"}])"), controller,
      [&](const std::vector<std::shared_ptr<Citizen>>& dead) {
        // A separate list for each call shows both how often the callback ran and whom it was
        // given.
        calls.emplace_back();
        for (const auto& c : dead) calls.back().push_back(c->_number);
      },
      &shaker, *sprites, false, true));
  EXPECT_EQ(game.warnings().size(), 2u);  // counts differ; door 42 is not on the table
  EXPECT_EQ(kill.arDieCitizens.size(), 2u);
  // The role must not reach the model before the scene reveals it, or the table would give it away
  // early.
  EXPECT_EQ(controller.citizens.getCitizenByNumber(1)->_role->serverName(), "unknown");
  // The reveal falls between 6.0 and 6.4 seconds: no call up to here, exactly one after the next
  // step.
  game.seconds(6.0);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(shaker.enabled() || shaker.isScreenShaking == false);
  game.seconds(0.4);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::vector<int>{6, 1}));
  EXPECT_EQ(controller.citizens.getCitizenByNumber(1)->_role->serverName(), "don");
  EXPECT_FALSE(controller.citizens.getCitizenByNumber(1)->_isAlive);
  EXPECT_TRUE(door(6).dead);
  // After 9.4 seconds in all the panel has hidden itself, and the callback has not run a second
  // time.
  game.seconds(3.0);
  EXPECT_FALSE(kill.gameObject().activeSelf());
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(game.errors().empty());
}

class ActionShots : public PanelsTest {
 protected:
  ActionShots() : PanelsTest(true) {}
};

TEST_F(ActionShots, TheActionPanelsAreDrawnByNightAndByDay) {
  setUpRoom(table, true);
  // One backdrop serves all the shots: dark for the night, recoloured light for the day panel,
  // then dark again for the kill scene.
  engine::Image& back = engine::ui::image(*canvas, engine::Color{0.04f, 0.07f, 0.14f, 1});
  PanelNightAction& night = PanelNightAction::create(*canvas);
  PanelDayAction& day = PanelDayAction::create(*canvas);
  game.frames(1);
  night.init(std::make_shared<json::Value>(json::parse(R"([{"serverName":"hypnotist"},{"serverName":"don"}])")),
             controller, true, nullptr, false, 4);
  game.frames(1);
  screenshot("night_action_roles");
  // Index 1 is the hypnotist, as the mafia's kill holds index 0.
  game.click(night.arRolesIcon[1]->gameObject().child(0));
  screenshot("night_action_target");
  night.gameObject().setActive(false);
  back.color = engine::Color{0.78f, 0.72f, 0.6f, 1};
  // The side changes to the town, so the day panel shows the vote and not the mafia's results.
  setUpRoom(table, false);
  day.show(
      json::parse(
          R"([{"actingCitizen":"sherif","result":"Door 2 hides a mafioso!","resultType":1},{"actingCitizen":"doc","result":"Your doctor saved the citizen behind door 5 from the mafia's knife tonight.","resultType":3}])"),
      controller, std::make_shared<json::Value>(json::Value::array()), &night);
  screenshot("day_action");
  IKillPanel& kill = IKillPanel::create(*canvas, "KillPanel", 3, false);
  day.gameObject().setActive(false);
  kill.gameObject().setActive(true);
  back.color = engine::Color{0.04f, 0.07f, 0.14f, 1};
  // Neither a callback nor a shaker is given here; the scene must play through without them and
  // log no error.
  kill.startTask(kill.showDie(json::parse(R"([{"number":6},{"number":1},{"number":4}])"),
                              json::parse(R"([{"role":"mirnie"},{"role":"don"},{"role":"sherif"}])"), controller,
                              nullptr, nullptr, *sprites, false, false));
  game.seconds(2);
  screenshot("kill_scene_opening");
  // Eight seconds in all, which is past the 6.4 by which the reveal test finds the roles shown and
  // before the 9.4 at which it finds the panel hidden.
  game.seconds(6);
  screenshot("kill_scene_revealed");
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

}  // namespace
}  // namespace panels_test
