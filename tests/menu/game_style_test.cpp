#include <gtest/gtest.h>

#include "core/link/HandlerGuard.h"
#include "menu/play/PanelChooseGameStyle.h"
#include "menu_panel_fixture.h"

namespace {

class GameStyleTest : public MenuPanelTest {
 protected:
  void SetUp() override {
    MenuPanelTest::SetUp();
    chooser = &PanelChooseGameStyle::create(*panels, *accept, [this](int style) {
      requests.push_back(style);
      return json::Value::object().add("mafiaSet_0", "don").add("style", style).add("version", "1.0.0");
    });
  }
  void open() {
    chooser->show([this](int style) { chosen.push_back(style); }, sprites);
    game.frames(2);
  }
  // The nicks of the duel list, top to bottom, with their percentages.
  std::string rows() {
    std::string out;
    for (engine::GameObject* child : chooser->_contentOfScroll->children()) {
      const auto* line = child->getComponent<LineInFindPlayer>();
      out += (out.empty() ? "" : " ") + line->_nick->text() + ":" + line->_percent->text();
    }
    return out;
  }
  // The menu receiver's handlers of the chooser, with its guard "chooser shown".
  void registerReceiver() {
    link->On("playersInFindCome", [this](const SocketIOEvent& e) {
      if (chooser->gameObject().activeSelf())
        guardHandler(GuardLine::Error, [&] { chooser->playersInFindCome(e.data.field("playersInFindCome")); });
      markArrived();
    });
    link->On("recieveInvite", [this](const SocketIOEvent& e) {
      if (chooser->gameObject().activeSelf())
        guardHandler(GuardLine::Error, [&] { chooser->recieveInvite(e.data.field("name").text()); });
      markArrived();
    });
    link->On("declineInvite", [this](const SocketIOEvent&) {
      if (chooser->gameObject().activeSelf()) guardHandler(GuardLine::Error, [&] { chooser->declineInvite(); });
      markArrived();
    });
  }
  PanelChooseGameStyle* chooser = nullptr;
  std::vector<int> requests, chosen;
};

TEST_F(GameStyleTest, TheTournamentButtonNeedsBothRecordsAndGamesLeft) {
  struct Case {
    const char* progress;
    bool shown;
    const char* counter;
  };
  const Case cases[] = {{"[]", false, ""},
                        {R"([{"number":2},{"number":5}])", true, "2/5"},
                        {R"([{"number":5},{"number":5}])", false, "5/5"},
                        {R"([{"number":2}])", false, ""},
                        {R"([{"count":2},{"number":5}])", false, ""},
                        {"null", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    MyParametrs::tournamentGameShouldPlay = json::parse(c.progress);
    open();
    EXPECT_EQ(chooser->_buttonTournament->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(chooser->_numberOfTournamentGames->text(), c.counter);
  }
}

TEST_F(GameStyleTest, RatingAndTournamentGoBackToTheSearch) {
  connect();
  MyParametrs::tournamentGameShouldPlay = json::parse(R"([{"number":0},{"number":3}])");
  for (const auto& [button, style] : {std::pair{"Rating", 1}, std::pair{"Tournament", 2}}) {
    open();
    game.click(chooser->_panelChooseGameStyle->findChild(button)->getComponent<engine::Button>()->gameObject());
    EXPECT_FALSE(chooser->gameObject().activeSelf());
    EXPECT_EQ(chosen.back(), style);
    EXPECT_EQ(sent(1), std::vector<std::string>{R"(42["exitfindPlayerToDuel"])"});
  }
  EXPECT_TRUE(requests.empty());
}

TEST_F(GameStyleTest, DuelListInvitationsAndAnswers) {
  connect();
  registerReceiver();
  MyParametrs::mmr = 9;
  open();
  game.click(chooser->_panelChooseGameStyle->findChild("Duel")->getComponent<engine::Button>()->gameObject());
  EXPECT_TRUE(chooser->_panelFindPlayer->activeSelf());
  EXPECT_TRUE(chooser->_wait->activeSelf());
  EXPECT_EQ(sent(1), std::vector<std::string>{
                         R"(42["enterfindPlayerToDuel",{"mafiaSet_0":"don","style":0,"version":"1.0.0"}])"});

  // own nick and nameless records get no row; descending by name; percentages truncated
  serverSends(
      "playersInFindCome",
      R"({"playersInFindCome":[{"name":"anna","mmr":3,"percent":50},{"name":"Ivan","mmr":1,"percent":1},)"
      R"({"mmr":2,"percent":3},{"name":"Boris","mmr":40.7,"percent":66.9},{"name":"zoe","mmr":0,"percent":0}]})");
  EXPECT_FALSE(chooser->_wait->activeSelf());
  EXPECT_EQ(rows(), "zoe:0% Boris:66% anna:50%");
  game.frames(1);

  // an invitation comes in: sound, vibration, the question; NO declines it
  const auto sounds = plays();
  serverSends("recieveInvite", R"({"name":"zoe"})");
  EXPECT_EQ(plays(), sounds + 1);
  EXPECT_EQ(game.backend().records().vibrations.size(), 1u);
  EXPECT_EQ(game.textOf(accept->_text->gameObject()), "PLAYER ZOE CHALLENGES YOU TO A DUEL. ACCEPT?");
  // tapping a row while the question is open sends nothing
  chooser->_contentOfScroll->child(1).getComponent<LineInFindPlayer>()->OnButtonClick();
  game.click("Canvas/AcceptMenuPanel/Box/NO");
  EXPECT_EQ(sent(1), std::vector<std::string>{R"(42["declineInvite",{"name":"zoe"}])"});
  serverSends("recieveInvite", R"({"name":"anna"})");
  game.click("Canvas/AcceptMenuPanel/Box/OK");
  EXPECT_EQ(sent(1), std::vector<std::string>{R"(42["acceptInvite",{"name":"anna"}])"});

  // inviting: the waiting view; an invitation meanwhile is ignored; a refusal ends the wait
  game.frames(1);
  game.click(chooser->_contentOfScroll->child(1).findChild("Button")->getComponent<engine::Button>()->gameObject());
  EXPECT_TRUE(chooser->_waitAnswerPanel->activeSelf());
  EXPECT_EQ(sent(1), std::vector<std::string>{R"(42["sendInviteToPlayer",{"name":"Boris"}])"});
  const auto soundsBefore = plays();
  serverSends("recieveInvite", R"({"name":"zoe"})");
  EXPECT_FALSE(accept->gameObject().activeSelf());
  EXPECT_EQ(plays(), soundsBefore);
  serverSends("declineInvite");
  EXPECT_FALSE(chooser->_waitAnswerPanel->activeSelf());
  EXPECT_TRUE(sentNow().empty());

  // the list's exit leaves the duel list, said once more as the chooser closes
  game.click(chooser->_panelFindPlayer->findChild("Exit")->getComponent<engine::Button>()->gameObject());
  EXPECT_FALSE(chooser->gameObject().activeSelf());
  EXPECT_EQ(sent(2), (std::vector<std::string>{R"(42["exitfindPlayerToDuel"])", R"(42["exitfindPlayerToDuel"])"}));
  EXPECT_EQ(requests, std::vector<int>{0});
  // events for a hidden chooser do nothing
  serverSends("recieveInvite", R"({"name":"zoe"})");
  EXPECT_FALSE(accept->gameObject().activeSelf());
}

TEST_F(GameStyleTest, MalformedSeekerListsGiveTheGuardLineAndAnEmptyList) {
  connect();
  registerReceiver();
  open();
  chooser->OnChooseGameStyle(PanelChooseGameStyle::styleDuel);
  sent(1);
  serverSends("playersInFindCome", R"({"playersInFindCome":[{"name":"anna","mmr":3,"percent":50}]})");
  const char* bad[] = {"null",
                       "{}",
                       R"({"playersInFindCome":5})",
                       R"({"playersInFindCome":[{"name":5,"mmr":1,"percent":1}]})",
                       R"({"playersInFindCome":[{"name":"a","mmr":1,"percent":1},{"name":"b","percent":1}]})",
                       R"({"playersInFindCome":[{"name":["a"],"mmr":1,"percent":1}]})",
                       R"({"name":null})"};
  for (const char* payload : bad) {
    SCOPED_TRACE(payload);
    chooser->_wait->setActive(true);
    const int before = guardLines();
    serverSends("playersInFindCome", payload);
    EXPECT_EQ(guardLines(), before + 1);
    if (std::string(payload) != "null" && std::string(payload) != "{}" &&
        std::string(payload).find("\"name\":null") == std::string::npos) {
      EXPECT_EQ(rows(), "");
      EXPECT_FALSE(chooser->_wait->activeSelf());
    }
  }
  for (const char* payload : {"null", "{}", R"({"name":5})"}) {
    const int before = guardLines();
    serverSends("recieveInvite", payload);
    EXPECT_EQ(guardLines(), before + 1) << payload;
  }
  serverSends("playersInFindCome", R"({"playersInFindCome":[]})");
  serverSends("playersInFindCome", R"({"playersInFindCome":[{"name":"anna","mmr":3,"percent":50}]})");
  EXPECT_EQ(rows(), "anna:50%");
}

}  // namespace
