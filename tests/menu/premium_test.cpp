/*
 * Tests buying premium status for in-game money, from the click on the button to the server's
 * answer. buy() confirms the question and leaves the shop locked with one request sent; the test
 * then feeds a reply to the menu's receiver and checks the status, the coins, the toast and the
 * unlocking. Tests that expect an answer to be handled must call connect() and registerReceiver()
 * first. Status and balance are static values shared with the panels, and a status of "0" means no
 * premium.
 */
#include <gtest/gtest.h>

#include "menu/shop/PA_shop.h"
#include "menu/shop/SHOP.h"
#include "menu_panel_fixture.h"

namespace {

class PremiumTest : public MenuPanelTest {
 protected:
  // The status and the balance are set after the shop is created, so a test must run a frame
  // before it checks which view the panel shows.
  void SetUp() override {
    MenuPanelTest::SetUp();
    shop = &SHOP::create(*panels, *accept);
    pa = shop->gameObject().getComponentInChildren<PA_shop>();
    MyParametrs::isGameMaster = MyParametrs::NOGM;
    MyParametrs::money = 12000;
  }
  // Answers go through the menu's own receiver and the hub's PAbuy.
  void registerReceiver() {
    // Puts this fixture's shop into the menu controller, so that an answer reaches the same object
    // the test inspects.
    menuReceiver([this](MenuController& menu) { menu._panelSHOP = shop; });
  }
  // Leaves the shop locked, so the caller has to send a reply before buying again. A failed ASSERT
  // here ends only this helper, not the calling test.
  void buy() {
    game.click(pa->_buttonByMoney->gameObject());
    ASSERT_TRUE(accept->gameObject().activeSelf());
    EXPECT_EQ(game.textOf(accept->_text->gameObject()), "BUY PREMIUM STATUS FOR IN-GAME MONEY?");
    game.click("Canvas/AcceptMenuPanel/Box/OK");
    EXPECT_FALSE(shop->_canvas->interactable);
    // In Socket.IO framing 42 marks an event message; this one carries the event name and no
    // arguments. Comparing the whole vector also rules out a second request.
    EXPECT_EQ(sent(1), std::vector<std::string>{R"(42["buyPAbyMoney"])"});
  }
  SHOP* shop = nullptr;
  PA_shop* pa = nullptr;
};

TEST_F(PremiumTest, ThePanelFollowsTheStatus) {
  game.frames(2);
  EXPECT_TRUE(pa->_panelBuy->activeSelf());
  EXPECT_TRUE(pa->_buttonByMoney->gameObject().activeSelf());
  EXPECT_FALSE(pa->_panelNotBuy->activeSelf());
  MyParametrs::isGameMaster = "2026-03-01";
  // No method of the panel is called after the status changes; the frame alone has to switch the
  // view.
  game.frames(1);
  EXPECT_FALSE(pa->_panelBuy->activeSelf());
  EXPECT_FALSE(pa->_buttonByMoney->gameObject().activeSelf());
  EXPECT_TRUE(pa->_panelNotBuy->activeSelf());
  EXPECT_EQ(pa->_txtDateToPA->text(), "(until 2026-03-01)");
}

TEST_F(PremiumTest, APurchaseAndItsAnswers) {
  connect();
  registerReceiver();
  struct Case {
    const char* reply;
    const char* premium;
    int money;
    const char* toast;
  };
  // The replies carry no balance, so the price comes off locally: 12000 - 10000 = 2000 when
  // isBuyByMoney is there, and still 12000 when it is absent. The 0.5 case shows that a fraction
  // counts as a refusal and is not cut down to 0, which would mean success.
  const Case cases[] = {
      {R"({"result":0,"text":"2026-03-01","isBuyByMoney":true})", "2026-03-01", 2000, ""},
      {R"({"result":0,"text":"2026-04-01","isBuyByMoney":false})", "2026-04-01", 2000, ""},  // presence is what counts
      {R"({"result":0,"text":"2026-05-01"})", "2026-05-01", 12000, ""},
      {R"({"result":1,"text":"Not enough money"})", "0", 12000, "Not enough money"},
      {R"({"result":0.5,"text":"Try later"})", "0", 12000, "Try later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    MyParametrs::isGameMaster = MyParametrs::NOGM;
    MyParametrs::money = 12000;
    toast->_text->setText("");
    // The case before may have left premium active, which hides the buy button. This frame brings
    // it back before buy() clicks it.
    game.frames(1);
    buy();
    // Counted after buy(), so that only sounds caused by the reply are compared: one for a
    // purchase, none for a refusal.
    const auto sounds = plays();
    serverSendsToMenu("resultPurchasePA", c.reply);
    EXPECT_TRUE(shop->_canvas->interactable);
    EXPECT_FALSE(shop->_waitTrasacPanel->activeSelf());
    EXPECT_EQ(*MyParametrs::isGameMaster, c.premium);
    EXPECT_EQ(MyParametrs::money, c.money);
    EXPECT_EQ(toast->_text->text(), c.toast);
    EXPECT_EQ(plays(), sounds + (std::string(c.toast).empty() ? 1 : 0));
  }
  game.frames(1);
  EXPECT_TRUE(pa->_panelBuy->activeSelf());
}

// An answer that cannot be read (a result that is not a number among them) frees the shop, keeps
// the status and the coins, and says so in the toast.
TEST_F(PremiumTest, MalformedAnswersGiveTheGuardLineAndFreeTheShop) {
  connect();
  registerReceiver();
  // Each reply lacks a field or has one of the wrong type. A refusal without text is unreadable
  // too, and in the last reply isBuyByMoney must not cost any coins, because its result is a
  // string.
  for (const char* reply : {"null", "{}", R"({"result":0})", R"({"result":0,"text":7})", R"({"result":1})",
                            R"({"result":"failed","text":"Not enough coins","isBuyByMoney":true})"}) {
    SCOPED_TRACE(reply);
    buy();
    toast->_text->setText("");
    const int before = guardLines();
    serverSendsToMenu("resultPurchasePA", reply);
    EXPECT_EQ(guardLines(), before + 1);
    EXPECT_TRUE(shop->_canvas->interactable);
    EXPECT_EQ(*MyParametrs::isGameMaster, "0");
    EXPECT_EQ(MyParametrs::money, 12000);
    EXPECT_EQ(toast->_text->text(), Texts::get("Menu_Code", "PurchaseUnreadable"));
  }
  // After six unreadable answers an ordinary purchase still has to go through.
  buy();
  serverSendsToMenu("resultPurchasePA", R"({"result":0,"text":"2026-03-01"})");
  EXPECT_EQ(*MyParametrs::isGameMaster, "2026-03-01");
  EXPECT_TRUE(shop->_canvas->interactable);
}

TEST_F(PremiumTest, NoSendsNothingAndAShownShopShowsItsMainView) {
  connect();
  game.click(pa->_buttonByMoney->gameObject());
  game.click("Canvas/AcceptMenuPanel/Box/NO");
  EXPECT_TRUE(shop->_canvas->interactable);
  EXPECT_TRUE(sentNow().empty());
  shop->gameObject().setActive(false);
  // The main view is switched off while the shop is hidden, so only showing the shop again can
  // bring it back.
  shop->_mainShop->setActive(false);
  shop->gameObject().setActive(true);
  EXPECT_TRUE(shop->_mainShop->activeSelf());
}

}  // namespace
