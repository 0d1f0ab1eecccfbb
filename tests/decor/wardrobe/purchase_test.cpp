// Buying decor against the scripted server: the dialog, the wire form of "buyDekor", the success
// and failure answers through the menu's event receiver, and malformed answers.
#include <chrono>
#include <functional>
#include <thread>

#include "core/link/SocketIOComponent.h"
#include "engine/audio/audio_source.h"
#include "menu/hub/ConnectionMenu.h"
#include "menu/hub/MenuController.h"
#include "peer_support/peer_server.h"
#include "wardrobe_fixture.h"

namespace {

using namespace std::chrono_literals;

// Adds a local scripted server, a connected link and the menu's receiver to the wardrobe scene, so
// a purchase travels the whole way: the click, the frame on the socket, the scripted answer and
// the change in the wardrobe.
class PurchaseTest : public WardrobeTest {
 protected:
  // The base runs first because the receiver is given the wardrobe and toast it builds. The server
  // comes before the link because its port goes into the link's host.
  void SetUp() override {
    WardrobeTest::SetUp();
    peer::PeerOptions options;
    options.record = true;
    server = std::make_unique<peer::PeerServer>(options);
    engine::GameObject& linkObject = game.create("SocketIO");
    link = &linkObject.addComponent<SocketIOComponent>();
    link->host = "127.0.0.1:" + std::to_string(server->port());
    bool connected = false;
    link->On("connect", [&](const SocketIOEvent&) { connected = true; });
    link->Connect();
    // The connection is made over a real socket, so frames must run until the event arrives. A
    // failed assertion here ends SetUp, and gtest then skips the test body.
    ASSERT_TRUE(runUntil([&] { return connected; }));
    MyParametrs::socket = link;
    // The menu's receiver and hub, as the menu scene wires them to the wardrobe.
    engine::GameObject& menuObject = game.create("Menu");
    menu = &menuObject.addComponent<MenuController>();
    menu->_wardrobe = wardrobe;
    // The receiver's toast and menu are filled in before init() is called on it.
    receiver = &menuObject.addComponent<ConnectionMenu>();
    receiver->_errrorMessage = toast;
    receiver->_menuController = menu;
    receiver->init();
    ASSERT_EQ(server->run(R"({"accept":true})"), "");
  }
  void TearDown() override {
    MyParametrs::socket.reset();
    WardrobeTest::TearDown();
  }
  // Checks the condition before the deadline, so one that already holds returns true without
  // running a frame. Otherwise it alternates a 2 ms sleep, real time for the socket, with one
  // engine frame, for up to 15 seconds.
  bool runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(2ms);
      game.frames(1);
    }
    return true;
  }
  // Sends an answer and waits until the client has taken it.
  void answer(const std::string& data) {
    // Counts the log lines the client writes on receiving this event. Counting, instead of looking
    // for one line, tells the second answer of a test from the first: the wait is then for the
    // count to go from 1 to 2.
    const auto taken = [this] {
      std::size_t n = 0;
      for (const auto& line : game.log().texts(engine::LogLevel::Info)) n += line == "On menu event - buyDekorResult";
      return n;
    };
    const std::size_t before = taken();
    // The data is spliced in as raw JSON, so a caller can pass any shape: "null" gives
    // {"send":"buyDekorResult","data":null}. The count above has to be taken before this line, or
    // a quick answer could be missed.
    ASSERT_EQ(server->run(R"({"send":"buyDekorResult","data":)" + data + "}"), "");
    // An assertion that fails here leaves only answer(), and the calling test goes on to its own
    // checks.
    ASSERT_TRUE(runUntil([&] { return taken() > before; }));
    game.frames(2);
  }
  // Keeps the order of arrival, so back() is the latest purchase request. Other traffic of the
  // connection is filtered out by the event's name.
  std::vector<std::string> buyFrames() {
    std::vector<std::string> out;
    for (const std::string& frame : server->received())
      if (frame.find("buyDekor") != std::string::npos) out.push_back(frame);
    return out;
  }

  // Destroyed before the base class's game, which holds the link. The three pointers below refer
  // to components of that game and own nothing.
  std::unique_ptr<peer::PeerServer> server;
  SocketIOComponent* link = nullptr;
  MenuController* menu = nullptr;
  ConnectionMenu* receiver = nullptr;
};

// Follows one purchase through decline, request, answer and choice. Names are expected in Russian
// because the fixture's default language is "ru".
TEST_F(PurchaseTest, BuyingABackgroundAsksSendsAndMarksItEverywhere) {
  MyParametrs::money = 900;
  MyParametrs::diamond = 40;
  open();
  game.click("Canvas/WARDROBE/Categories/Backs");
  game.frames(2);
  BackOnUI& stone = *wardrobe->backsController->_arCreatedButtons.at(2);
  ASSERT_TRUE(stone._btnDiamond->activeSelf());
  game.click(*stone._btnDiamond.get());
  EXPECT_EQ(game.textOf("Canvas/WARDROBE/AcceptMenuPanel/Box/Text"), "КУПИТЬ СЕРЫЙ КАМЕНЬ ЗА 30 АЛМАЗОВ");
  // No: nothing is sent.
  game.click("Canvas/WARDROBE/AcceptMenuPanel/Box/NO");
  // The refused dialog has to be opened again. Had NO sent a request, the comparison below would
  // find two frames.
  game.click(*stone._btnDiamond.get());
  game.click("Canvas/WARDROBE/AcceptMenuPanel/Box/OK");
  ASSERT_TRUE(runUntil([&] { return !buyFrames().empty(); }));
  // The whole list is compared, which also proves that one request was sent. The leading 42 is the
  // Engine.IO message type followed by the Socket.IO event type.
  EXPECT_EQ(buyFrames(), (std::vector<std::string>{R"(42["buyDekor",{"dekorServerName":"1002"}])"}));
  EXPECT_TRUE(stone._btnDiamond->activeSelf()) << "nothing changes before the answer";

  // The answer carries the resulting balances: 40 diamonds less the price of 30 leaves 10, and the
  // money stays at 900.
  answer(R"({"result":0,"obj":{"money":900,"diamond":10,"dekorBuy":"1002"}})");
  EXPECT_EQ(MyParametrs::dekorBuy, "1002");
  EXPECT_EQ(MyParametrs::diamond, 10);
  EXPECT_TRUE(stone.backObject->isBuy);
  EXPECT_FALSE(stone._btnDiamond->activeSelf());
  EXPECT_TRUE(wardrobe->audio->isPlaying());
  // Chosen now, it shows in the owned colour.
  game.click(stone.gameObject());
  EXPECT_EQ(stone._imgBack->color, DekorItemButton::selectedOwned);
}

// A refusal has a non-zero result and carries its text directly in "obj", where a success has an
// object.
TEST_F(PurchaseTest, ARefusedPurchaseShowsTheServersTextAndChangesNothing) {
  // Fewer than the price of 20, yet the request is still expected on the wire: the refusal comes
  // from the server, not from a check in the client.
  MyParametrs::diamond = 5;
  open();
  wardrobe->onDoorMenuOpen();
  DoorOnUI& blue = *wardrobe->doorController->_arCreatedButtons.at(3);
  game.click(*blue._btnDiamond.get());
  EXPECT_EQ(game.textOf("Canvas/WARDROBE/AcceptMenuPanel/Box/Text"), "КУПИТЬ СИНЯЯ ДВЕРЬ ЗА 20 АЛМАЗОВ");
  game.click("Canvas/WARDROBE/AcceptMenuPanel/Box/OK");
  ASSERT_TRUE(runUntil([&] { return !buyFrames().empty(); }));
  EXPECT_EQ(buyFrames().back(), R"(42["buyDekor",{"dekorServerName":"503"}])");
  answer(R"({"result":1,"obj":"Не хватает алмазов"})");
  EXPECT_TRUE(toast->gameObject().activeSelf());
  EXPECT_EQ(game.textOf(toast->gameObject()), "Не хватает алмазов");
  EXPECT_EQ(MyParametrs::dekorBuy, "");
  EXPECT_EQ(MyParametrs::diamond, 5);
  EXPECT_FALSE(blue.doorObject->isBuy);
  EXPECT_TRUE(blue._btnDiamond->activeSelf());
}

// A bought copy of a by-count object joins the stock at once: the list of the place shown offers it.
TEST_F(PurchaseTest, ABoughtCandleIsOfferedAtOnce) {
  open();
  wardrobe->onObjectsMenuOpen();
  game.click(slot(2).gameObject());
  game.frames(2);
  // Searches again on each call because the list is expected to change after the answer. Entries
  // can be null, so each is tested before use.
  const auto candleButton = [this]() -> ObjectOnUI* {
    for (const auto& b : wardrobe->objectsController->_allButtonForObjects)
      if (b && b->dekorObject->serverName() == "5") return b.get();
    return nullptr;
  };
  EXPECT_EQ(candleButton(), nullptr) << "no candle owned: stock 0, not offered";
  // The dialog is opened directly, since an unowned candle has no button in the list to click.
  // With 0 diamonds and 150 money, the text names the price in money.
  wardrobe->onBuyDekorClick("5", "Свеча", 0, 150);
  EXPECT_EQ(game.textOf("Canvas/WARDROBE/AcceptMenuPanel/Box/Text"), "КУПИТЬ СВЕЧА ЗА 150 БАКСОВ");
  game.click("Canvas/WARDROBE/AcceptMenuPanel/Box/OK");
  ASSERT_TRUE(runUntil([&] { return !buyFrames().empty(); }));
  answer(R"({"result":0,"obj":{"money":50,"diamond":0,"dekorBuy":"5"}})");
  // The test sets no starting balance, so this 50 can only have come from the answer.
  EXPECT_EQ(MyParametrs::money, 50);
  EXPECT_EQ(MyParametrs::dekorBuy, "5");
  const auto candle = catalogueObject("5");
  EXPECT_EQ(candle->count, 1);
  ObjectOnUI* offered = candleButton();
  ASSERT_NE(offered, nullptr);
  EXPECT_TRUE(candle->isBuy);
  EXPECT_EQ(game.textOf(offered->_txtCount->gameObject()), "X1");
  // Put on the place, a second copy bought later is offered on another place.
  game.click(offered->gameObject());
  // Placing the candle takes it from the stock: the count goes from 1 to 0.
  EXPECT_EQ(candle->count, 0);
  // The list names an object once per copy owned. Two copies less the one standing on place 2
  // leave one in stock.
  answer(R"({"result":0,"obj":{"money":0,"diamond":0,"dekorBuy":"5/5"}})");
  EXPECT_EQ(candle->count, 1);
  game.click("Canvas/WARDROBE/Objects/Places");
  game.click(slot(4).gameObject());
  game.frames(2);
  EXPECT_EQ(listed(), (std::vector<std::string>{"5"}));
}

// The price is paid: the answer's balances are shown, the unknown item stays unowned with a warning
// naming it, and the player is told. A known item of the same answer is owned.
TEST_F(PurchaseTest, AnAnswerNamingUnknownDecorKeepsTheBalancesAndTellsThePlayer) {
  MyParametrs::dekorBuy = "1001";
  MyParametrs::money = 900;
  MyParametrs::diamond = 40;
  open();
  // 1001 is in the catalogue and 9999 is not, so the stored list is expected to be "1001" alone
  // while both balances are taken.
  answer(R"({"result":0,"obj":{"money":400,"diamond":30,"dekorBuy":"1001/9999"}})");
  EXPECT_EQ(MyParametrs::money, 400);
  EXPECT_EQ(MyParametrs::diamond, 30);
  EXPECT_EQ(MyParametrs::dekorBuy, "1001");
  ASSERT_EQ(game.warnings().size(), 1u);
  EXPECT_NE(game.warnings()[0].find("\"9999\""), std::string::npos) << game.warnings()[0];
  EXPECT_TRUE(toast->gameObject().activeSelf());
  EXPECT_EQ(game.textOf(toast->_text->gameObject()), Texts::get("Menu_Code", "DekorUnknown"));
  EXPECT_TRUE(toast->_btn->gameObject().activeSelf()) << "the toast offers the update";
  // Hidden by hand, so that finding it active after the next answer proves it was shown again.
  toast->gameObject().setActive(false);
  // The unknown name stands in the middle: 702 after it must still be taken.
  answer(R"({"result":0,"obj":{"money":300,"diamond":20,"dekorBuy":"1001/lamp_9/702"}})");
  EXPECT_EQ(MyParametrs::money, 300);
  EXPECT_EQ(MyParametrs::dekorBuy, "1001/702");
  EXPECT_TRUE(toast->gameObject().activeSelf());
  EXPECT_EQ(game.warnings().size(), 2u);
  // A known one alone lands without a word.
  toast->gameObject().setActive(false);
  answer(R"({"result":0,"obj":{"money":0,"diamond":0,"dekorBuy":"1001/702/503"}})");
  EXPECT_EQ(MyParametrs::dekorBuy, "1001/702/503");
  EXPECT_FALSE(toast->gameObject().activeSelf());
  // Warnings add up over the test, so an unchanged 2 means the last answer added none.
  EXPECT_EQ(game.warnings().size(), 2u);
}

// Each case breaks the answer's shape in its own way: no object at all, a missing field, a wrong
// type, or an "obj" that doesn't suit its result.
TEST_F(PurchaseTest, MalformedAnswersWriteOneGuardLineEachAndTheNextGoodOneIsTaken) {
  open();
  const char* cases[] = {"null",
                         R"({})",
                         R"({"result":"0","obj":{}})",
                         R"({"result":0})",
                         R"({"result":0,"obj":"x"})",
                         R"({"result":0,"obj":{"money":1,"diamond":1}})",
                         R"({"result":1,"obj":{"text":"x"}})",
                         R"({"result":0,"obj":{"money":1,"diamond":1,"dekorBuy":7}})"};
  // answer() returns only once the event's log line is written, so even a malformed answer must be
  // logged as received before it is rejected.
  for (const char* c : cases) answer(c);
  std::size_t guardLines = 0;
  for (const auto& line : game.log().texts(engine::LogLevel::Info))
    if (line.rfind("ERROR!!! - ", 0) == 0) ++guardLines;
  // One line per case: fewer would mean a bad answer was accepted, more that one was reported
  // twice.
  EXPECT_EQ(guardLines, std::size(cases));
  answer(R"({"result":0,"obj":{"money":3,"diamond":4,"dekorBuy":"1003"}})");
  EXPECT_EQ(MyParametrs::dekorBuy, "1003");
  EXPECT_EQ(MyParametrs::diamond, 4);
}

// What the start-game request carries is the decor object of the stored files.
TEST_F(PurchaseTest, TheStartGameRequestCarriesTheStoredDecor) {
  open();
  wardrobe->onLightMenuOpen();
  // Picks the light with server name 703, which the request must then carry.
  game.click(wardrobe->lightController->_arCreatedButtons.at(3)->gameObject());
  const json::Value data = menu->makeDataForStartGame(1);
  EXPECT_EQ(data.field("dekor"), wardrobe->getDekorString());
  EXPECT_EQ(data.field("dekor").field("DekorLight").text(), "703");
  // The test puts nothing on any place, so this object was in the decor before the light was
  // chosen: the choice must not drop the rest.
  EXPECT_EQ(data.field("dekor").field("9,2").text(), "4");
}

}  // namespace
