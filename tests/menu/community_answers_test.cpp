/*
 * Drives the menu's tournament, top list, news and box panels with scripted server messages and
 * checks what the player then sees. A test clicks a tab or button, waits until the request has
 * been recorded, submits an answer, and runs frames until a panel, a static balance or a guard
 * line in the log shows that it was handled. Requests and guard lines pile up over a test, so the
 * helpers compare counts taken before each step. Balances and the toast also carry over from one
 * step to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/render_system.h"
#include "match/flow/PanelEducation.h"
#include "menu/hub/CommunityPanels.h"
#include "menu/hub/TopsPanels.h"
#include "menu/news/ELECTIONS.h"
#include "menu/news/NEWS.h"
#include "menu/news/RolePanelToVote.h"
#include "menu/news/TabOfNews.h"
#include "menu/tops/TOP.h"
#include "menu/tournament/TOURNAMENT.h"
#include "menu_fixture.h"

namespace {

// Builds a complete record in which just the duration varies; howLong is in minutes, so 90 is
// shown as 1.5 hours.
std::string tournamentRecord(int howLong) {
  return R"({"tournament":{"date":"12.01","time":"18:00","howLong":)" + std::to_string(howLong) +
         R"(,"maxGames":10,"mmr":9,"isTournamentStart":true,
    "participants":[{"place":1,"nick":"Olga","numberWin":3,"numberGames":4,"numberWinAll":9,"numberGamesAll":10}],
    "timeleft":40,"tournamentGameShouldPlay":[{"number":4},{"number":10}]}})";
}

// The balances are new totals, not amounts to add: 1650 is the 1500 the box test starts with plus
// the reward of 150.
const char* const goodBox =
    R"({"result":0,"rewards":[{"type":"money","count":150}],"boxTournament":1,"money":1650,"diamond":3,"smileBuy":"1/"})";

// The whole "Menu" scene with the tournament, the top lists and the community panels, signed in
// against the scripted server: the answers reach the panels through the menu's own handlers.
class CommunityAnswersTest : public MenuFixture {
 protected:
  // Declared because the constructor below suppresses the implicit default one, which the TEST_F
  // cases need.
  CommunityAnswersTest() = default;
  explicit CommunityAnswersTest(engine::TestEngineOptions options) : MenuFixture(options) {}

  void SetUp() override {
    MenuFixture::SetUp();
    game->registerScene("Menu", [this](engine::Engine& e) {
      parts = buildMenuScene(e, {[](MenuSceneParts& p) {
                                   auto& mafia = p.teamEditor->addChild("Mafia").addComponent<FixedTeam>();
                                   auto& mirnie = p.teamEditor->addChild("Mirnie").addComponent<FixedTeam>();
                                   p.menu->_panelMafia = mafia;
                                   p.menu->_panelMirnie = mirnie;
                                 },
                                 buildTopsPanels, buildCommunityPanels});
    });
    // The player has had the hints of these panels already.
    FileReader::WriteString(PanelEducation::fileName, "242526");
    // The scene has to be registered before this call and built by the end of it, since the loop
    // below already reads parts.menu.
    signInWithDesktopTest();
    // The player has read the update notice shown after the sign-in.
    for (const auto& notice : parts.menu->_arUpdatePanel)
      if (notice) notice->gameObject().setActive(false);
  }

  TOURNAMENT& tournament() { return dynamic_cast<TOURNAMENT&>(*parts.menu->_tournament); }
  TOP& top() { return dynamic_cast<TOP&>(*parts.menu->_top); }
  NEWS& news() { return dynamic_cast<NEWS&>(*parts.menu->_news); }
  BoxOpenPanel& box() { return *tournament()._boxOpenPanel; }
  ErrorMessage& toast() { return *parts.menu->_errorMessage; }
  // Needs the toast to be both active and showing the text, because a hidden toast may still hold
  // the text of an earlier failure.
  bool toastSays(const std::string& key) {
    return toast().gameObject().activeSelf() && toast()._text->text() == Texts::get("Menu_Code", key);
  }
  void hideToast() { toast().gameObject().setActive(false); }
  // The index is a position in the menu's toggle list: 3 opens the tournament and 4 the top lists.
  // The click goes to the toggle's parent object.
  void openTab(std::size_t i) { game.click(*parts.menu->_allToggleMenu.at(i)->gameObject().parent()); }

  // Counts matching Info lines since the log began, so a caller has to compare two counts to
  // detect a new one.
  int lines(const std::string& prefix) {
    int n = 0;
    for (const auto& line : game.log().texts(engine::LogLevel::Info)) n += line.starts_with(prefix);
    return n;
  }
  // The server sends ev and the menu's handler writes its guard line.
  void serverSendsBad(const std::string& ev, const std::string& data, const std::string& prefix = "ERROR!!! - ") {
    // Taken before the message is sent, so that a guard line from an earlier bad answer can't end
    // the wait.
    const int before = lines(prefix);
    server->submit(R"({"send":")" + ev + R"(","data":)" + data + "}");
    // A failed ASSERT returns from this helper alone; the calling test goes on to its next
    // statement.
    ASSERT_TRUE(runUntil([&] { return lines(prefix) > before; })) << ev << " " << data;
  }
  // The tournament panel, opened from its tab and filled from the server's record.
  void openTournament(int howLong = 90) {
    // Earlier openings have left requests in the record, so the wait is for one more than there
    // were.
    const std::size_t asked = sent("getTournamentInfo").size();
    openTab(3);
    ASSERT_TRUE(waitSent("getTournamentInfo", asked + 1));
    server->submit(R"({"send":"getTournamentInfoResult","data":)" + tournamentRecord(howLong) + "}");
    // The main panel becoming active is the sign that the record has been taken in; callers read
    // its fields straight afterwards.
    ASSERT_TRUE(runUntil([&] { return tournament()._mainPanel->activeSelf(); }));
  }
  // A tap on the box button, and the opening it sends.
  void openBox() {
    const std::size_t asked = sent("openBoxTournament").size();
    game.click(tournament().gameObject().path() + "/Main/Box");
    ASSERT_TRUE(waitSent("openBoxTournament", asked + 1));
    ASSERT_TRUE(box()._openBoxPanel->activeInHierarchy());
  }
};

// The steps build on each other. The box count stays 3 through the failed answer and the timeout,
// drops to 1 with the late answer and to 0 with the next box.
TEST_F(CommunityAnswersTest, TheBoxPanelAlwaysHasAWayOutAndCreditsABoxOnce) {
  openTournament();
  MyParametrs::boxTournament = 3;
  MyParametrs::money = 1500;

  // An answer that fails its checks closes the panel with the toast; nothing changes.
  openBox();
  // Just the rewards have the wrong type. The balances are well formed and differ from the current
  // ones, so applying part of the answer would show up in the checks on 3 and 1500.
  serverSendsBad("openBoxTournamentResult",
                 R"({"result":0,"rewards":"many","boxTournament":2,"money":9999,"diamond":9,"smileBuy":""})");
  game.frames(1);
  EXPECT_FALSE(box().gameObject().activeSelf());
  EXPECT_TRUE(toastSays("ServerAnswerError"));
  EXPECT_EQ(MyParametrs::boxTournament, 3);
  EXPECT_EQ(MyParametrs::money, 1500);
  // Hidden so that the toast expected in the next step has to be a new one.
  hideToast();

  // No answer in time: the panel gives up with the toast.
  openBox();
  // Checks both sides of the time limit: one second before it the panel is still open, and 1.1
  // seconds later, 0.1 past it, the panel has closed.
  game.seconds(BoxOpenPanel::answerSeconds - 1);
  EXPECT_TRUE(box().gameObject().activeSelf());
  game.seconds(1.1);
  EXPECT_FALSE(box().gameObject().activeSelf());
  EXPECT_TRUE(toastSays("ServerAnswerError"));
  hideToast();

  // The opening view has a close button; an answer after it closed brings its balances once.
  openBox();
  game.click(box().gameObject().path() + "/Box/Close");
  EXPECT_FALSE(box().gameObject().activeSelf());
  server->submit(std::string(R"({"send":"openBoxTournamentResult","data":)") + goodBox + "}");
  // The count going from 3 to 1 marks the moment the late answer was handled; the panel and the
  // toast must stay hidden after it.
  ASSERT_TRUE(runUntil([] { return MyParametrs::boxTournament == 1; }));
  EXPECT_EQ(MyParametrs::money, 1650);
  EXPECT_FALSE(box().gameObject().activeSelf());
  EXPECT_FALSE(toast().gameObject().activeSelf());

  // The next box shows its rewards and credits its own balances when collected; the late answer's
  // balances are not applied again.
  openBox();
  server->submit(
      R"({"send":"openBoxTournamentResult","data":{"result":0,"rewards":[{"type":"diamond","count":2}],"boxTournament":0,"money":1650,"diamond":5,"smileBuy":"1/"}})");
  // The box count changes when the answer arrives, before the player collects anything.
  ASSERT_TRUE(runUntil([] { return MyParametrs::boxTournament == 0; }));
  MyParametrs::money = 1700;  // spent and earned meanwhile
  game.seconds(1.2);
  game.click(*box()._buttonExit);
  EXPECT_FALSE(box().gameObject().activeSelf());
  // Both answers carry 1650 money, so the diamonds tell them apart: 5 comes from this box, 3 would
  // come from the late answer.
  EXPECT_EQ(MyParametrs::diamond, 5);
  // The 1700 set after the answer arrived is replaced by the answer's total, which shows that the
  // money is written later than the arrival.
  EXPECT_EQ(MyParametrs::money, 1650);

  // Without a server link the panel does not wait at all.
  MyParametrs::boxTournament = 1;
  // Kept as the last step because the link is not restored. The box is then clicked directly, as
  // openBox() would fail waiting for a request.
  MyParametrs::socket.reset();
  game.frames(1);
  game.click(tournament().gameObject().path() + "/Main/Box");
  EXPECT_FALSE(box().gameObject().activeSelf());
  EXPECT_TRUE(toastSays("ServerAnswerError"));
  EXPECT_TRUE(game.errors().empty());
}

TEST_F(CommunityAnswersTest, AMalformedTopOrTournamentAnswerEndsTheWait) {
  struct Case {
    std::size_t tab;
    const char* request;
    const char* answer;
    const char* data;
  };
  // Each panel gets one answer of the right shape with fields left out and one with a plain value
  // where a list or an object belongs.
  const Case cases[] = {
      {4, "getTop", "resultTop", R"({"arTopPlayers":[{"name":"Olga","mmr":3}]})"},
      {4, "getTop", "resultTop", R"({"arTopPlayers":"none"})"},
      {3, "getTournamentInfo", "getTournamentInfoResult", R"({"tournament":{"date":"12.01"}})"},
      {3, "getTournamentInfo", "getTournamentInfoResult", R"({"tournament":7})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + " " + c.data);
    // The cast gives both branches of the conditional a common type; TOP then converts to the same
    // base reference.
    engine::Component& panel = c.tab == 3 ? static_cast<engine::Component&>(tournament()) : top();
    engine::GameObject& wait = c.tab == 3 ? *tournament()._wait : *top()._wait;
    const std::size_t asked = sent(c.request).size();
    openTab(c.tab);
    ASSERT_TRUE(waitSent(c.request, asked + 1));
    // Without this check, a wait sign that was never shown would pass the one after the answer.
    EXPECT_TRUE(wait.activeSelf());
    serverSendsBad(c.answer, c.data);
    game.frames(1);
    EXPECT_FALSE(wait.activeSelf());
    EXPECT_TRUE(toastSays("ServerAnswerError"));
    hideToast();
    // The panel is still live: its close button leaves it.
    game.click(panel.gameObject().path() + "/Close");
    // Closing also prepares the next case, which may open the same tab again and expects a fresh
    // request from it.
    EXPECT_FALSE(panel.gameObject().activeSelf());
  }
  EXPECT_TRUE(game.errors().empty());
}

// 100 / 60 in single precision is written 1.6666666, where a double would show more digits; 60
// minutes give a bare 1 with no decimals.
TEST_F(CommunityAnswersTest, TheDurationIsWrittenAsASinglePrecisionNumber) {
  struct Case {
    int minutes;
    const char* shown;
  };
  for (const Case c : {Case{100, "1.6666666ч"}, Case{90, "1.5ч"}, Case{60, "1ч"}, Case{50, "0.8333333ч"}}) {
    openTournament(c.minutes);
    EXPECT_EQ(tournament()._tournamentInfo->_txtTimeLong->text(), c.shown) << c.minutes;
    game.click(tournament().gameObject().path() + "/Close");
  }
  EXPECT_TRUE(game.errors().empty());
}

TEST_F(CommunityAnswersTest, AVoterWithoutARatingIsRefusedWhenTheCandidatesArrive) {
  // The first role is complete and the fault sits deep in the list: Mia, the second voter of the
  // second role, has no mmr.
  const std::string candidates =
      R"([{"roleName":"don","numberVotes":9,"arAllPlayerVotes":[{"name":"Kim","mmr":10}]},
          {"roleName":"sherif","numberVotes":5,"arAllPlayerVotes":[{"name":"Lev","mmr":4},{"name":"Mia"}]}])";
  struct Case {
    const char* event;
    std::string data;
    const char* prefix;
  };
  // The same faulty list arrives through three events. Their handlers log different prefixes, and
  // "ERR - " does not match a line starting with "ERROR!!! - ", so each wait sees its own kind of
  // line.
  const Case cases[] = {
      {"newsCome",
       R"({"news1":"a","news2":"b","news3":"c","news4":"d","mainRole":"","arCandidatesToVote":)" + candidates +
           R"(,"oldChat":[]})",
       "ERROR!!! - "},
      {"newVoteForRole", R"({"name":"Lev","role":"sherif","arCandidates":)" + candidates + "}", "ERR - "},
      {"newMainRole", R"({"mainRole":"don","arCandidates":)" + candidates + "}", "ERR - "},
  };
  game.click("Canvas/Menu/MenuUI/Tabs/TabNews");
  ASSERT_TRUE(news().gameObject().activeSelf());
  game.click(news()._tabElections->gameObject());
  ELECTIONS& elections = *news()._elections;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    serverSendsBad(c.event, c.data, c.prefix);
    // Every candidate on screen opens its voters without a failure.
    for (const auto& panel : elections.arRolePanels) {
      // Panels that are not on screen can't be tapped, so they are passed over.
      if (!panel->gameObject().activeInHierarchy()) continue;
      game.click(panel->gameObject());
      EXPECT_TRUE(elections.mainPlayersThatVote->activeSelf());
      // Closes the voters' list so that the next candidate's tap has to open it again.
      elections.exitPlayerThatVote();
    }
    EXPECT_TRUE(game.errors().empty());
  }
  // The last event's role is kept even though the candidates in the same message were refused;
  // newsCome had sent an empty one.
  EXPECT_EQ(MyParametrs::mainRole, "don");
}

// Screenshots of the box panel waiting and after a failed answer, and of a 100-minute tournament.
class CommunityAnswersScreenshotTest : public CommunityAnswersTest,
                                       public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  // Rendering offscreen at the parameter's size provides the renderer that shot() needs to save a
  // picture.
  CommunityAnswersScreenshotTest()
      : CommunityAnswersTest(engine::TestEngineOptions{.screen = GetParam(), .offscreen = true}) {}
  void shot(const std::string& name) {
    game.frames(2);
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    // The size is part of the file name, so the runs at different sizes don't overwrite each
    // other's pictures.
    const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    EXPECT_TRUE(renderer->savePng(game->assets().root().parent_path() / "screenshots" / (name + "_" + size + ".png")));
  }
};

TEST_P(CommunityAnswersScreenshotTest, TheBoxPanelAndTheTournamentFacts) {
  MyParametrs::boxTournament = 2;
  openTournament(100);
  shot("tournament_100_minutes");
  openBox();
  shot("box_waiting");
  // A result of 0 alone is not enough: without rewards and balances the answer fails its checks.
  serverSendsBad("openBoxTournamentResult", R"({"result":0})");
  shot("box_failed_answer");
  EXPECT_TRUE(game.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CommunityAnswersScreenshotTest,
                         ::testing::Values(engine::ScreenSize{2000, 1080}, engine::ScreenSize{1000, 540},
                                           engine::ScreenSize{2400, 1080}));

}  // namespace
