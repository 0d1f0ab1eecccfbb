// What a player sees of a match in the real "Game" scene, at the phone's size, the reference size and
// a wide screen: the start panel, the mafia's night panel, the card of a dead door, the night
// result, the banner before the day, the table, the end screens and the pick-and-ban, in English and
// in Russian. Each step is written to build/default/screenshots/ as look_<step>_<width>x<height>.png
// (with "_ru" added for Russian).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game_scene_fixture.h"
#include "match/end/panel2EndGame.h"
#include "match/end/star.h"
#include "match/flow/GameController.h"
#include "match/flow/GameScene.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/table/BackGround.h"
#include "match/table/IconCitizen.h"
#include "roles/IRole.h"
#include "room_fixture.h"

namespace {

// The room of 15 with "bob" on the mafia's side.
std::string mafiaRoom(int style) {
  // The room is edited as text on a copy, so the shared fixture stays as it is for other tests.
  std::string room = roomOf15;
  // Replaces the first occurrence only. When the text is not found, find gives npos and replace
  // throws std::out_of_range, so a fixture whose spacing or values have changed stops the test
  // instead of leaving the room half edited.
  const auto swap = [&](const std::string& from, const std::string& to) {
    room.replace(room.find(from), from.size(), to);
  };
  // The two players trade sides: Alice goes from team 1 to team 0 and bob from 0 to 1. Each
  // pattern includes the name, so the second swap can't hit the value the first one wrote.
  swap(R"("name": "Alice", "playerTeam": 1)", R"("name": "Alice", "playerTeam": 0)");
  swap(R"("name": "bob", "playerTeam": 0)", R"("name": "bob", "playerTeam": 1)");
  swap(R"("style": 1)", R"("style": )" + std::to_string(style));
  // Doors 4 and 2 get known roles in place of "unknown", as a mafia player knows them. The
  // bodyguard set here is the role that nightStart later lets act.
  swap(R"({"number": 4, "role": "unknown"})", R"({"number": 4, "role": "don"})");
  swap(R"({"number": 2, "role": "unknown"})", R"({"number": 2, "role": "bodyguard"})");
  return room;
}

class MatchLookTest : public ::testing::TestWithParam<std::tuple<engine::ScreenSize, std::string>>,
                      protected GameSceneFixture {
 protected:
  // The screen size goes to the fixture's constructor, while the language waits for SetUp, where
  // the connection is made.
  MatchLookTest() : GameSceneFixture(std::get<0>(GetParam())) {}
  void SetUp() override {
    connectToPeer(std::get<1>(GetParam()));
    MyParametrs::mmr = 10;  // no tutorial hints
    game->registerScene("Game", [](engine::Engine& e) { buildGameScene(e); });
    // The menu is an empty scene, enough for a match that leaves for it to have something to load.
    game->registerScene("Menu", [](engine::Engine&) {});
  }
  // These values are static and would otherwise carry over into the next test of the same process.
  void TearDown() override { MyParametrs::resetAll(); }

  // look_<step>_<width>x<height>[_ru].png
  void shot(const std::string& step) {
    const auto& [size, language] = GetParam();
    screenshot("look_" + step + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) +
               (language == "en" ? "" : "_" + language));
  }
  engine::GameObject& door(int number) {
    // Finds a door by its citizen's number and not by its place in the scene. A null or
    // differently typed icon makes the cast null, and the exception then names the door.
    auto* icon = dynamic_cast<IconCitizen*>(controller().allCitizens->getCitizenByNumber(number)->_iconCitizen);
    if (!icon) throw std::out_of_range("no door " + std::to_string(number));
    return icon->gameObject();
  }
  // A path that does not exist counts as not shown, and so does an object that is active itself
  // but lies under a hidden parent.
  bool shown(const std::string& path) {
    engine::GameObject* o = game.tryFind(path);
    return o && o->activeInHierarchy();
  }
};

TEST_P(MatchLookTest, AMafiaMatchFromTheStartToTheEnd) {
  // The room is put in place before the scene is loaded, an order both tests keep.
  MyParametrs::roomFromServer = json::parse(mafiaRoom(1));
  game.loadScene("Game");
  game.seconds(1.5);
  shot("start");
  game.seconds(6.0);

  // Door 5 died before this night: the kill may not choose it.
  controller().allCitizens->getCitizenByNumber(5)->setDie(nullptr, true, false);
  send("nightStart", R"({"actingRole":[{"serverName":"bodyguard","disbledTargets":[],"disbledTargets_2":[],
      "disbledTargets_3":[],"rolesAsTarget":[]}],"isMafiaKillUnstoppable":false})");
  game.seconds(3.0);
  ASSERT_TRUE(shown("Canvas/PanelNightAction/PanelChooseRole/PanelRole"));
  shot("night_mafia");
  engine::GameObject& roles = game.find("Canvas/PanelNightAction/PanelChooseRole/PanelRole");
  // The name is checked before the click, because the steps after it make sense only if child 0 is
  // the family's kill.
  EXPECT_EQ(game.textOf(*roles.child(0).findChild("Name")), Texts::get("Game_Code", "familyKill"));
  game.click(roles.child(0));  // the family's kill
  game.click(door(5));
  game.seconds(0.5);
  ASSERT_TRUE(shown("Canvas/PanelAccept"));
  // The card for a dead door opens without its pair of confirming buttons and gives the reason
  // instead, so Close is the way out of it.
  EXPECT_FALSE(shown("Canvas/PanelAccept/Box/Panel_OK_NO"));
  EXPECT_EQ(game.textOf("Canvas/PanelAccept/Box/TextNoAction"), Texts::get("Game_Code", "Accept_Dead"));
  shot("card_dead_door");
  game.click("Canvas/PanelAccept/Box/Close");

  // Nobody dies and nobody returns in this result, so the resurrection part must stay hidden. The
  // result is up after 1.5 seconds, gone after 6.5, and the day's banner is read 1.2 seconds
  // later.
  send("finishNight", R"({"arNightDie":[],"arNightDieRole":[],
      "stepsMafia":[{"actingCitizen":"bodyguard","result":"","resultType":1}],
      "stepsMirnie":[{"actingCitizen":"sherif","result":"","resultType":1}],
      "newRoleKnow":[],"allActForAllVision":[],"newAliveCitizens":[]})");
  game.seconds(1.5);
  EXPECT_FALSE(shown("Canvas/PanelResultNight/Resurected"));
  shot("night_result");
  game.seconds(5.0);
  ASSERT_FALSE(shown("Canvas/PanelResultNight"));
  game.seconds(1.2);
  EXPECT_EQ(game.textOf("Canvas/GameEtap/Box/Text"), txt::day() + " 1");
  shot("before_day");

  send("dayStart", R"({"actingRole":[],"numberActForMafia":1})");
  game.seconds(3.0);
  // The action panel is hidden so that the picture shows the bare table.
  game.find("Canvas/PanelDayAction").setActive(false);
  // The room's picture and the frame cover the view from edge to edge.
  const engine::Camera* camera = engine::Camera::main(game.engine());
  ASSERT_NE(camera, nullptr);
  const auto* table = dynamic_cast<BackGround*>(controller().locatePlayers);
  ASSERT_NE(table, nullptr);
  const engine::Bounds room = table->_mainBack->worldBounds();
  EXPECT_LE(room.min.x, camera->viewMin().x + 0.01f);
  EXPECT_GE(room.max.x, camera->viewMax().x - 0.01f);
  // The frame pieces 2, 3, 4 and 5 stand from left to right, and each must reach the next.
  // Overlapping is allowed, a gap is not.
  EXPECT_LE(table->_back3->worldBounds().min.x, table->_back2->worldBounds().max.x);
  EXPECT_GE(table->_back4->worldBounds().max.x, table->_back5->worldBounds().min.x);
  EXPECT_GE(table->_back3->worldBounds().max.x, table->_back4->worldBounds().min.x);
  shot("table_day");

  send("finishDay", R"({"arDayDie":[],"arDayDieRole":[],"stepsMafia":[],"targetOfGolos":7,
      "isExecuteRedirect":{"to":0,"from":0}})");
  game.seconds(7.0);
  send("gameFinish", R"({"room":)" + mafiaRoom(1) + R"(,"enemyLogs":[],"resultOfEnd":1,
      "updatePlayer":{"mafiaWin":1,"mafiaLoose":2,"mirnieWin":3,"mirnieLoose":4,"isFirstGameEnd":0,
      "plusmmr":1,"mmr":6,"plusmoney":40,"money":540,"boxes":0}})");
  game.seconds(1.0);
  ASSERT_TRUE(shown("Canvas/EndGame/Panel1"));
  send("messageCome", R"({"name":"Alice","message":"good game","colorNick":"#3CB371"})");
  // The chat beside the first panel takes typing at once, and its Send is clear of the smile button.
  game.click("Canvas/EndGame/ChatAfterEnd/Input");
  game.type("gg");
  // The picture is taken before Send is clicked, while the typed text is still in the input.
  shot("end_chat");
  game.click("Canvas/EndGame/ChatAfterEnd/Send");
  // The peer server answers an empty string when the expected message has arrived, and any other
  // answer is shown by the failed assertion.
  ASSERT_EQ(server->run(R"({"expect":"messageAfterEnd","equals":{"message":"gg"}})"), "");
  // Layout rectangles are in canvas units. Converting both sides to screen pixels makes widgets
  // under different parents comparable.
  const auto onScreen = [&](const char* path) {
    engine::RectTransform& rt = engine::RectTransform::of(game.find(path));
    return rt.canvas()->toScreen(rt.rect());
  };
  // Two rectangles are apart when one axis separates them, and touching edges count as apart: one
  // that ends at x = 100 is clear of one that starts there.
  const auto apart = [](const engine::RectF& a, const engine::RectF& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
  };
  EXPECT_TRUE(apart(onScreen("Canvas/EndGame/ChatAfterEnd/Send"), onScreen("Canvas/SmilePanel/BtnOfSmiles")));
  // The end panels leave the match's two top buttons uncovered.
  const auto clearOfTheTopButtons = [&](const char* panel) {
    for (const char* button : {"Canvas/ButtonStaffOfRoom", "Canvas/ButtonLog"})
      EXPECT_TRUE(apart(onScreen(panel), onScreen(button))) << panel << " covers " << button;
  };
  clearOfTheTopButtons("Canvas/EndGame/Panel1");
  clearOfTheTopButtons("Canvas/EndGame/ChatAfterEnd");
  game.click("Canvas/EndGame/Panel1/Next");
  // The wait picks the moment of the animation that the picture holds, so a change in the star's
  // timing changes the picture as well.
  game.seconds(1.35);
  shot("end_star");
  clearOfTheTopButtons("Canvas/EndGame/Panel2EndGame");
  // A star lost, as a lost match plays it.
  game.seconds(1.0);
  // The losing animation is started by hand, which saves playing a second match to its end. at(0)
  // throws if the panel has no stars.
  game.get<panel2EndGame>("Canvas/EndGame/Panel2EndGame")._arStars.at(0)->playAnim("starMinus");
  game.seconds(0.45);
  shot("end_star_lost");
}

TEST_P(MatchLookTest, APickOfThePickAndBan) {
  MyParametrs::roomFromServer = json::parse(mafiaRoom(2));
  game.loadScene("Game");
  game.seconds(7.5);
  // The buyRole named here is the role that the first child of Content is expected to offer, as
  // the name check after the click shows.
  send("nowPickPlayer",
       R"({"playerNowPick":"bob","buyRole":"killer","setMafia":"don","setMirnie":"doc","mafiaBan":"","mirnieBan":""})");
  send("pickTimerTic", R"({"time":14})");
  engine::GameObject& content = game.find("Canvas/PanelStartGame/PanelChooseRole/Content");
  ASSERT_GT(content.childCount(), 0u);
  game.click(content.child(0));
  game.seconds(0.5);
  // The expected name is asked from the role itself, so the check holds in both languages.
  EXPECT_EQ(game.textOf("Canvas/PanelStartGame/PanelChooseRole/PanelAccept/Name"), IRole::createRole("killer")->name());
  EXPECT_EQ(game.textOf("Canvas/PanelStartGame/PanelChooseRole/Time"), "14");
  shot("pick_accept");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchLookTest,
                         ::testing::Combine(::testing::Values(engine::ScreenSize{1000, 540},
                                                              engine::ScreenSize{2000, 1080},
                                                              engine::ScreenSize{2400, 1080}),
                                            ::testing::Values(std::string("en"), std::string("ru"))),
                         [](const auto& info) {
                           // googletest allows only letters, digits and underscores in these
                           // names, and they must be unique. The first run is called 1000x540_en,
                           // one of six from three sizes and two languages.
                           const engine::ScreenSize size = std::get<0>(info.param);
                           return std::to_string(size.width) + "x" + std::to_string(size.height) + "_" +
                                  std::get<1>(info.param);
                         });

}  // namespace
