/*
 * Signs in to the menu with an altered profile and checks that server events and clicks lead to
 * the right panel state and outgoing messages. Building the scene fills parts, through which the
 * tests reach the panels, so nothing may be read from it earlier. Events are submitted as JSON
 * text and their effects awaited with runUntil, while the client's answers are read back with
 * sent.
 */
#include <gtest/gtest.h>

#include "menu/friends/FriendInList.h"
#include "menu/friends/FriendMessage.h"
#include "menu/friends/FriendsPanel.h"
#include "menu/hub/CommunityPanels.h"
#include "menu/news/NEWS.h"
#include "menu/news/NewSeason.h"
#include "menu_fixture.h"
#include "roles/IRole.h"

namespace {

// The "Menu" scene with the community panels in their slots, signed in against the scripted server.
class CommunitySceneTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    game->registerScene("Menu", [this](engine::Engine& e) {
      parts = buildMenuScene(e, {[](MenuSceneParts& p) {
                                   // Fixed teams fill the menu's two team fields. They hold 2 + 1
                                   // = 3 roles, the same as the number of models that the season
                                   // test expects.
                                   auto& mafia = p.teamEditor->addChild("Mafia").addComponent<FixedTeam>();
                                   auto& mirnie = p.teamEditor->addChild("Mirnie").addComponent<FixedTeam>();
                                   mafia.roles = {"don", "lawyer"};
                                   mirnie.roles = {"sherif"};
                                   p.menu->_panelMafia = mafia;
                                   p.menu->_panelMirnie = mirnie;
                                 },
                                 buildCommunityPanels});
    });
  }
  // The cast to a reference throws std::bad_cast when the slot holds another panel type, so a
  // wrongly built scene fails here and not at some later step.
  FriendsPanel& friends() { return dynamic_cast<FriendsPanel&>(*parts.menu->_friendsPanel); }
  NEWS& news() { return dynamic_cast<NEWS&>(*parts.menu->_news); }
  // A profile whose friend record is whole.
  static std::string fullProfile() {
    std::string user = profile("Ivan");
    const std::string partial = R"({"nick":"Olga","isOnline":false,"arMessages":[]})";
    // The fixture's profile must contain partial exactly as spelled. If it does not, find returns
    // npos and replace throws std::out_of_range, so a changed profile shows up at once.
    user.replace(user.find(partial), partial.size(),
                 R"({"nick":"Olga","mmr":30,"wins":2,"loose":1,"isOnline":false,"arMessages":[]})");
    return user;
  }
  void signIn(const std::string& user) { sendSignIn(user); }
};

TEST_F(CommunitySceneTest, ThePanelsLiveInTheirSlotsAndTheMenuEventsReachThem) {
  signIn(fullProfile());
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Menu/MenuUI"); }));
  FriendsPanel& panel = friends();
  EXPECT_EQ(panel.gameObject().parent(), parts.friends);
  ASSERT_NE(panel.findRow("Olga"), nullptr);
  EXPECT_FALSE(panel.findRow("Olga")->isOnline());
  // The hub's friends button opens the list; the menu events reach the rows.
  game.click(*parts.menu->_btnFriend);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  server->submit(R"({"send":"friendOnlineOffline","data":{"nick":"Olga","isOnline":true}})");
  ASSERT_TRUE(runUntil([&] { return panel.findRow("Olga")->isOnline(); }));
  server->submit(
      R"({"send":"newFriend","data":{"nick":"Petr","mmr":12,"wins":0,"loose":0,"isOnline":true,"arMessages":[]}})");
  ASSERT_TRUE(runUntil([&] { return panel.findRow("Petr") != nullptr; }));
  // A message while the panel is closed pops up and counts on the hub's badge.
  panel.onCloseClick();
  server->submit(
      R"({"send":"newMessageToFriend","data":{"author":"Olga","message":"hi!","colorNick":"#AAAAAA","isRead":false}})");
  ASSERT_TRUE(runUntil([&] { return panel._friendMessage->gameObject().activeSelf(); }));
  EXPECT_EQ(panel._friendMessage->text->text(), "hi!");
  // The badge is brought up to date by hand before it is read: Olga's single unread message gives
  // 1.
  panel.UpdateNewMessagesOfFriends();
  EXPECT_EQ(panel._textNewMessages->text(), "1");
  EXPECT_TRUE(panel._textNewMessages->gameObject().parent()->activeSelf());
  game.click(panel._friendMessage->openChat->gameObject());
  ASSERT_TRUE(waitSent("ReadMessage"));
  EXPECT_EQ(sent("ReadMessage").back(), R"(42["ReadMessage",{"nick":"Olga"}])");
  panel.onCloseClick();

  // The news of the sign-in reply, and the hub's news tab.
  NEWS& panelNews = news();
  EXPECT_EQ(panelNews.gameObject().parent(), parts.news);
  EXPECT_EQ(MyParametrs::mainRole, "don");
  EXPECT_TRUE(panelNews._mainRole->activeSelf());
  EXPECT_EQ(panelNews._iconRole->_role->serverName(), "don");
  EXPECT_EQ(SPRITES::nameOf(panelNews._iconRole->getImage()->sprite()), "don");
  EXPECT_TRUE(panelNews._iconRole->_ramkaMainRole->activeSelf());
  game.click("Canvas/Menu/MenuUI/Tabs/TabNews");
  EXPECT_TRUE(panelNews.gameObject().activeSelf());
  server->submit(R"({"send":"chatMessageCome","data":{"name":"Olga","message":"gl hf","colorNick":"#3CB371"}})");
  // The empty check must come first, because back() on an empty list is undefined and the
  // condition can be tried before the line arrives.
  ASSERT_TRUE(runUntil([&] { return !panelNews.chatLines.empty() && panelNews.chatLines.back().message == "gl hf"; }));
  EXPECT_TRUE(game.errors().empty());
}

TEST_F(CommunitySceneTest, ASeasonChangeOpensTheNewSeasonScreenWithTheTeams) {
  std::string user = fullProfile();
  // Puts the extra field just before the closing brace, so {"a":1} would become
  // {"a":1,"newSeasonData":{...}}. This needs the brace to be the last character and the object to
  // have a field already, since the inserted text starts with a comma.
  user.insert(user.size() - 1,
              R"(,"newSeasonData":{"SeasonMmrOld":48,"SeasonDiamondRecieve":20,"SeasonMoneyRecieve":700})");
  signIn(user);
  auto* season = dynamic_cast<NewSeason*>(parts.menu->_seasonPanel.get());
  ASSERT_NE(season, nullptr);
  ASSERT_TRUE(runUntil([&] { return season->gameObject().activeSelf(); }));
  EXPECT_EQ(season->_plusMoney->text(), "+700");
  // Models can be expected only where the sprite set holds any; without them the list must be
  // empty.
  EXPECT_EQ(season->_arAllmodel.size(), season->sprites->allModel.empty() ? 0u : 3u);
  game.seconds(0.1);
  season->onStayStatClick();
  game.click("Canvas/AcceptMenuPanel/Box/OK");
  // The choice is awaited after the confirmation's OK, and keeping the statistics is sent as
  // isReset false.
  ASSERT_TRUE(waitSent("ResetOrStayStat"));
  EXPECT_EQ(sent("ResetOrStayStat").back(), R"(42["ResetOrStayStat",{"isReset":false}])");
  EXPECT_FALSE(season->gameObject().activeSelf());
}

}  // namespace
