/*
 * Plays through the menu with its real panels, from button clicks to the frames sent to the
 * scripted server and back from its replies to the visible state. The fixture signs in as its base
 * does but builds the scene with buildMenuPanels. Each test is one long session: a step starts
 * from the screen, balance and recorded frames left by the steps before it, so steps can't be
 * reordered freely.
 */
#include <gtest/gtest.h>

#include "menu/hub/MenuPanels.h"
#include "menu/play/PanelChooseGameStyle.h"
#include "menu/settings/SettingPanel.h"
#include "menu/shop/PA_shop.h"
#include "menu/shop/SHOP.h"
#include "menu/teams/MafiaPanel.h"
#include "menu_fixture.h"

namespace {

// The "Menu" scene as the client builds it, with these panels in their slots and the real menu
// receiver in between them and the peer server.
class MenuPanelsSceneTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Registered after the base SetUp under the same name, so that this builder is the one
    // loadMenu uses. It does not touch menuLoads.
    game->registerScene("Menu", [this](engine::Engine& e) { parts = buildMenuScene(e, {buildMenuPanels}); });
  }
  void clickButton(const std::string& path) { game.click(path); }
  void answerYes() {
    // The dialog may open only after a server event has been handled, as with an invite, so the
    // click waits for it to be visible.
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/AcceptMenuPanel"); }));
    game.click("Canvas/AcceptMenuPanel/Box/OK");
  }
};

TEST_F(MenuPanelsSceneTest, TeamTabRolePurchaseShopAndSettingsThroughTheMenuReceiver) {
  signInWithDesktopTest();
  MenuController& menu = *parts.menu;
  // The slot is typed as the interface; the cast reaches the panel's rows and also proves that the
  // real editor fills the slot.
  auto* mafia = dynamic_cast<MafiaPanel*>(menu._panelMafia.get());
  ASSERT_NE(mafia, nullptr);
  ASSERT_NE(dynamic_cast<PanelChooseGameStyle*>(menu._panelChooseGameStyle.get()), nullptr);

  // the team tab opens the editors, built from the profile at sign-in
  EXPECT_FALSE(shown("Canvas/Slots/TeamEditor/Teams"));
  game.click("Canvas/Menu/MenuUI/Tabs/TabTeam");
  EXPECT_TRUE(shown("Canvas/Slots/TeamEditor/Teams/Sides/MafiaPanel"));
  EXPECT_EQ(mafia->_textNumberSelectedRole->text(), "5/5");
  // The first role of the selected mafia set goes out as mafiaSet_0.
  EXPECT_EQ(menu.makeDataForStartGame(1).field("mafiaSet_0").text(), "don");
  // the rows show their roles' pictures from the scene's registry
  const IconRole& firstIcon = *mafia->_arAllRole[0]->_iconRole;
  EXPECT_EQ(firstIcon._role, mafia->_arAllRole[0]->_role);
  EXPECT_EQ(SPRITES::nameOf(firstIcon.getImage()->sprite()), mafia->_arAllRole[0]->_role->getServerNameForRoleView());
  game.click("Canvas/Slots/TeamEditor/Teams/ShowMirnie");
  EXPECT_TRUE(shown("Canvas/Slots/TeamEditor/Teams/Sides/MirniePanel"));
  // The key is the nick followed by "mafiaTeam". The value is the five selected role names run
  // together without a separator, then a newline: don, lawyer, spy, bodyguard, putana.
  EXPECT_EQ(FileReader::ReadString("IvanmafiaTeam"), "donlawyerspybodyguardputana\n");
  game.click("Canvas/Slots/TeamEditor/Teams/ShowMafia");

  // a role bought through "buyRole" / "buyRoleResult"
  mafia->_arAllRole[5]->onBuyClick();
  answerYes();
  ASSERT_TRUE(waitSent("buyRole"));
  // Row 5 is the sixth row, and its role goes to the server by its server name.
  EXPECT_EQ(sent("buyRole").back(), R"(42["buyRole",{"roleName":"doglover"}])");
  // A result of 0 is the success case. The money in obj is the new balance, not a price, so 1500
  // from the profile becomes 700.
  ASSERT_EQ(
      server->run(R"({"send":"buyRoleResult","data":{"result":0,"obj":{"money":700,"rolesBuy":"don/doglover/"}}})"),
      "");
  // The reply is handled some frames later, so the balance and the row are read only once the
  // panel takes input again.
  ASSERT_TRUE(runUntil([&] { return mafia->_canvas->interactable; }));
  EXPECT_EQ(MyParametrs::money, 700);
  EXPECT_TRUE(mafia->_arAllRole[5]->_isBuy);
  game.click("Canvas/Menu/MenuUI/Tabs/TabNews");
  EXPECT_FALSE(shown("Canvas/Slots/TeamEditor/Teams"));

  // premium from the shop button
  game.click("Canvas/Menu/MenuUI/TopBar/Shop");
  ASSERT_TRUE(shown("Canvas/Slots/Premium/Shop/SHOP"));
  game.click("Canvas/Slots/Premium/Shop/SHOP/Main/PA_shop/BuyByMoney");
  answerYes();
  ASSERT_TRUE(waitSent("buyPAbyMoney"));
  // This reply carries no balance, unlike the role purchase, so the client takes the price off
  // itself: 700 - 10000 = -9300. The text becomes the value of isGameMaster.
  ASSERT_EQ(server->run(R"({"send":"resultPurchasePA","data":{"result":0,"text":"01.03.2026","isBuyByMoney":1}})"), "");
  ASSERT_TRUE(runUntil([&] { return MyParametrs::isGameMaster == "01.03.2026"; }));
  game.frames(2);
  EXPECT_EQ(MyParametrs::money, 700 - 10000);
  EXPECT_TRUE(shown("Canvas/Slots/Premium/Shop/SHOP/Main/PA_shop/NotBuy"));
  game.click("Canvas/Slots/Premium/Shop/SHOP/Close");
  EXPECT_FALSE(shown("Canvas/Slots/Premium/Shop"));

  // settings from the top bar: the account deletion request
  game.click("Canvas/Menu/MenuUI/TopBar/Settings");
  ASSERT_TRUE(shown("Canvas/Slots/Settings/SettingPanel"));
  game.click("Canvas/Slots/Settings/SettingPanel/Box/DeleteAccount");
  answerYes();
  ASSERT_TRUE(waitSent("deleteAccount"));
  // An event without a payload is a frame holding just its name.
  EXPECT_EQ(sent("deleteAccount").back(), R"(42["deleteAccount"])");
  EXPECT_TRUE(shown("Canvas/ErrorMessage"));
  game.seconds(ErrorMessage::shownSeconds + 0.5);  // the toast's notice, over the close button, goes
  game.click("Canvas/Slots/Settings/SettingPanel/Box/Close");
  EXPECT_FALSE(shown("Canvas/Slots/Settings/SettingPanel"));
}

TEST_F(MenuPanelsSceneTest, TheSearchOpensTheChooserAndADuelGoesThroughTheReceiver) {
  signInWithDesktopTest();
  MyParametrs::howManyEducationGameShouldBe = 0;  // training games done: the search asks for a style
  game.click("Canvas/Menu/MenuUI/StartSearch");
  ASSERT_TRUE(shown("Canvas/Slots/GameStyles/PanelChooseGameStyle"));
  game.click("Canvas/Slots/GameStyles/PanelChooseGameStyle/Box/Styles/Duel");
  ASSERT_TRUE(waitSent("enterfindPlayerToDuel"));
  const std::string enter = sent("enterfindPlayerToDuel").back();
  // The frame holds more fields than these, so it is searched for the two that matter here: the
  // first mafia role and the style, which is 0 for a duel.
  EXPECT_NE(enter.find(R"("mafiaSet_0":"don")"), std::string::npos) << enter;
  EXPECT_NE(enter.find(R"("style":0)"), std::string::npos) << enter;
  ASSERT_EQ(server->run(
                R"({"send":"playersInFindCome","data":{"playersInFindCome":[{"name":"Olga","mmr":5,"percent":40}]}})"),
            "");
  auto* chooser = dynamic_cast<PanelChooseGameStyle*>(parts.menu->_panelChooseGameStyle.get());
  // The list gets one row per player found, and the event names one.
  ASSERT_TRUE(runUntil([&] { return chooser->_contentOfScroll->childCount() == 1; }));
  // The invite opens the shared accept dialog, and agreeing sends the inviter's name back.
  ASSERT_EQ(server->run(R"({"send":"recieveInvite","data":{"name":"Olga"}})"), "");
  answerYes();
  ASSERT_TRUE(waitSent("acceptInvite"));
  EXPECT_EQ(sent("acceptInvite").back(), R"(42["acceptInvite",{"name":"Olga"}])");
  game.click("Canvas/Slots/GameStyles/PanelChooseGameStyle/Box/FindPlayer/Exit");
  // The count runs over the whole test, so this wait ends once two such frames have been recorded
  // in total, whichever steps sent them.
  ASSERT_TRUE(waitSent("exitfindPlayerToDuel", 2));
}

}  // namespace
