// Purchase answers that cannot be read, through the real menu receiver in the "Menu" scene: the
// screen that waited is usable again, nothing of the answer is applied, the player is told, and the
// handler writes its guard line.
#include <gtest/gtest.h>

#include "decor/WARDROBE.h"
#include "menu/hub/MenuPanels.h"
#include "menu/hub/WardrobeSlot.h"
#include "menu/shop/PA_shop.h"
#include "menu/shop/SHOP.h"
#include "menu/teams/MafiaPanel.h"
#include "menu_fixture.h"

namespace {

// The tests sign in first, then have the test server send answers that are valid JSON but have
// missing or mistyped fields. Each of these must leave balances and purchases as they were.
class PurchaseAnswersTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The builder runs when the scene loads, and only then is parts filled. Tests must therefore
    // sign in before they use parts.
    game->registerScene("Menu", [this](engine::Engine& e) {
      parts = buildMenuScene(e, {buildMenuPanels, [](MenuSceneParts& p) { buildWardrobeSlot(p); }});
    });
    unreadable = Texts::get("Menu_Code", "PurchaseUnreadable");
  }
  // The question may take some frames to appear, so this waits for it before clicking.
  void answerYes() {
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/AcceptMenuPanel"); }));
    game.click("Canvas/AcceptMenuPanel/Box/OK");
  }
  // Guard lines are written at Info level and known only by their prefix, so a change to that
  // prefix would make this count zero.
  int guardLines() {
    int n = 0;
    for (const auto& line : game.log().texts(engine::LogLevel::Info)) n += line.starts_with("ERROR!!! - ");
    return n;
  }
  // The server answers; returns once the handler has written its guard line.
  void answerUnreadable(const std::string& event, const std::string& data) {
    // The count is taken and the message cleared before sending, so that leftovers from an earlier
    // answer cannot satisfy the checks below.
    const int before = guardLines();
    parts.login->_errrorMessage->_text->setText("");
    // The data is pasted in as raw JSON, so it must be valid by itself: for buyRoleResult the
    // command begins {"send":"buyRoleResult","data":{"result":0}}. The test takes an empty return
    // value as success.
    ASSERT_EQ(server->run(R"({"send":")" + event + R"(","data":)" + data + "}"), "");
    ASSERT_TRUE(runUntil([&] { return guardLines() > before; }));
    // The wait ends at one new line or more; this check also rejects a second one.
    EXPECT_EQ(guardLines(), before + 1);
    EXPECT_TRUE(shown("Canvas/ErrorMessage"));
    EXPECT_EQ(game.textOf("Canvas/ErrorMessage/Text"), unreadable);
  }
  std::string unreadable;
};

TEST_F(PurchaseAnswersTest, AnUnreadableRoleAnswerFreesTheTeamEditorAndChangesNothing) {
  signInWithDesktopTest();
  auto* mafia = dynamic_cast<MafiaPanel*>(parts.menu->_panelMafia.get());
  ASSERT_NE(mafia, nullptr);
  game.click("Canvas/Menu/MenuUI/Tabs/TabTeam");
  RolePanel& doglover = *mafia->_arAllRole[5];
  // The role is picked by position, so this stops the test if the order of the roles changes.
  ASSERT_EQ(doglover._role->serverName(), "doglover");
  // The money value of 1 is a marker: if an answer were applied in part, the balance would drop
  // from 1500 to 1. A result given as the string "0" is unreadable even when the rest is well
  // formed, and a refusal needs text in obj, not a number.
  const char* answers[] = {
      R"({"result":0})",
      R"({"result":0,"obj":"bought"})",
      R"({"result":0,"obj":{"money":1}})",
      R"({"result":0,"obj":{"money":1,"rolesBuy":7}})",
      R"({"result":"0","obj":{"money":1,"rolesBuy":"don/doglover/"}})",
      R"({"result":"failed","obj":{"money":1,"rolesBuy":"don/doglover/"}})",
      R"({"result":1,"obj":5})",
      R"({"obj":"Not enough coins"})",
  };
  std::size_t asked = 0;
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    doglover.onBuyClick();
    answerYes();
    // asked is a running total over the whole test, so each pass waits for its own request: the
    // first for one buyRole, the eighth for eight. The valid purchase after the loop is the ninth.
    ASSERT_TRUE(waitSent("buyRole", ++asked));
    // While the request is open the editor is locked and shows its waiting panel. Checking this
    // first gives the unlocking below a meaning.
    EXPECT_FALSE(mafia->_canvas->interactable);
    EXPECT_TRUE(mafia->_wait->activeSelf());
    answerUnreadable("buyRoleResult", answer);
    EXPECT_TRUE(mafia->_canvas->interactable);
    EXPECT_FALSE(mafia->_wait->activeSelf());
    EXPECT_EQ(MyParametrs::money, 1500);
    EXPECT_EQ(MyParametrs::rolesBuy, "don/");
    EXPECT_FALSE(doglover._isBuy);
  }
  // The editor takes the next purchase and its answer.
  doglover.onBuyClick();
  answerYes();
  ASSERT_TRUE(waitSent("buyRole", ++asked));
  ASSERT_EQ(
      server->run(R"({"send":"buyRoleResult","data":{"result":0,"obj":{"money":700,"rolesBuy":"don/doglover/"}}})"),
      "");
  // Waits for the role to be marked as bought, since the answer arrives over the connection and
  // not within the call above.
  ASSERT_TRUE(runUntil([&] { return doglover._isBuy; }));
  EXPECT_TRUE(mafia->_canvas->interactable);
  EXPECT_EQ(MyParametrs::money, 700);
}

TEST_F(PurchaseAnswersTest, AnUnreadablePremiumAnswerFreesTheShopAndChangesNothing) {
  signInWithDesktopTest();
  // Set after signing in, because the account signs in with 1500 coins, as the other tests here
  // expect.
  MyParametrs::money = 12000;
  game.click("Canvas/Menu/MenuUI/TopBar/Shop");
  auto* shop = dynamic_cast<SHOP*>(parts.menu->_panelSHOP.get());
  ASSERT_NE(shop, nullptr);
  // The fourth answer has a valid date and isBuyByMoney, so only its string result stands between
  // it and a charge.
  const char* answers[] = {
      R"({"result":0})",
      R"({"result":0,"text":7})",
      R"({"result":"failed","text":"Not enough coins"})",
      R"({"result":"0","text":"2027-03-01","isBuyByMoney":true})",
      R"({"result":null,"text":"2027-03-01"})",
      R"({"result":1})",
  };
  std::size_t asked = 0;
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    game.click("Canvas/Slots/Premium/Shop/SHOP/Main/PA_shop/BuyByMoney");
    answerYes();
    ASSERT_TRUE(waitSent("buyPAbyMoney", ++asked));
    EXPECT_FALSE(shop->_canvas->interactable);
    answerUnreadable("resultPurchasePA", answer);
    EXPECT_TRUE(shop->_canvas->interactable);
    EXPECT_FALSE(shop->_waitTrasacPanel->activeSelf());
    EXPECT_EQ(*MyParametrs::isGameMaster, MyParametrs::NOGM);
    EXPECT_EQ(MyParametrs::money, 12000);
  }
  // Gives the panel a frame to follow the status before checking that it still offers the
  // purchase.
  game.frames(1);
  EXPECT_TRUE(shown("Canvas/Slots/Premium/Shop/SHOP/Main/PA_shop/Buy"));
}

// No purchase is started here: the answers are sent unasked, so the test covers the answer handler
// and not the locking of a screen.
TEST_F(PurchaseAnswersTest, AnUnreadableDecorAnswerChangesNoBalance) {
  signInWithDesktopTest();
  // The zeros would show up at once if applied, since the account holds 1500 coins and 3 diamonds.
  // The refusal fails because its obj is an object where text is expected.
  const char* answers[] = {
      R"({"result":"failed","obj":{"money":0,"diamond":0,"dekorBuy":"1002"}})",
      R"({"result":"0","obj":{"money":0,"diamond":0,"dekorBuy":"1002"}})",
      R"({"result":0,"obj":{"money":0,"diamond":0}})",
      R"({"result":0,"obj":{"money":0,"diamond":0,"dekorBuy":5}})",
      R"({"result":1,"obj":{"text":"x"}})",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    answerUnreadable("buyDekorResult", answer);
    EXPECT_EQ(MyParametrs::money, 1500);
    EXPECT_EQ(MyParametrs::diamond, 3);
    EXPECT_EQ(MyParametrs::dekorBuy, "");
  }
}

}  // namespace
