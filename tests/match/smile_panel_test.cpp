/*
 * Drives the smile picker and the notice of a left opponent through clicks and simulated server
 * messages. The bought smiles come from a slash-separated text in MyParametrs, which tests set
 * before they create the panel. A tap only sends an event; the bubbles appear when mySmileSend or
 * opponentSmileCome is called, which the tests do either directly or from a handler for the
 * server's echo. The last test saves pictures of all these widgets over a dark and a light
 * background.
 */
#include "core/text/txt.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "match/panels/OpponentSmile.h"
#include "match/panels/SmilePanel.h"
#include "panels_fixture.h"

namespace panels_test {
namespace {

class SmileTest : public PanelsTest {
 protected:
  SmilePanel& makePanel() {
    SmilePanel& panel = SmilePanel::create(*canvas);
    panel.init();
    game.frames(1);
    return panel;
  }
  // Reads the order as the player sees it, from the children of the content object, not from
  // _allSmile. The number is what follows the last underscore of the sprite name, so
  // "Smiles/smile_12" gives 12; a missing sprite gives -1. A name without an underscore goes to
  // std::stoi whole.
  std::vector<int> pickerOrder(SmilePanel& panel) {
    std::vector<int> order;
    for (engine::GameObject* child : panel._contentForSmile->children()) {
      // Each entry must have a child, as its first one carries the picture.
      const engine::Sprite& s = child->children().front()->getComponent<engine::Image>()->sprite();
      order.push_back(s ? std::stoi(s->name().substr(s->name().rfind('_') + 1)) : -1);
    }
    return order;
  }
};

TEST_F(SmileTest, BoughtSmilesStandFirstLastOneFirstAndAreAddedOnce) {
  // Mixes new smiles (12, 9, 15) with an empty part, a part that is no number, the built-in 3, a
  // number without a picture (99) and a closing slash.
  MyParametrs::smileBuy = "12/9//x1/3/15/99/";
  SmilePanel& panel = makePanel();
  game.log().clear();
  game.click("Canvas/SmilePanel/BtnOfSmiles");
  EXPECT_TRUE(panel._panelOfSmiles->activeSelf());
  // Each accepted smile goes to the front: 12, then 9 before it, then 15 before both, followed by
  // the built-in 0 to 7.
  EXPECT_EQ(pickerOrder(panel), (std::vector<int>{15, 9, 12, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(game.logged("Цифра 3 уже существует в массиве."));
  EXPECT_TRUE(game.logged("Цифра 12 добавлена в массив и загружен соответствующий файл."));
  EXPECT_TRUE(game.logged("Не удалось найти файл для цифры 99."));
  game.click("Canvas/SmilePanel/BtnOfSmiles");
  EXPECT_FALSE(panel._panelOfSmiles->activeSelf());
  game.click("Canvas/SmilePanel/BtnOfSmiles");
  // The third click opens the picker again; the count stays at 8 built-in plus 3 bought, so
  // reopening adds nothing twice.
  EXPECT_EQ(panel._allSmile.size(), 11u);
  EXPECT_TRUE(game.errors().empty());
}

TEST_F(SmileTest, ATappedSmileIsSentAndShownOnlyWhenTheServerEchoesIt) {
  connect();
  MyParametrs::smileBuy = "12";
  SmilePanel& panel = makePanel();
  game.click("Canvas/SmilePanel/BtnOfSmiles");
  // _allSmile keeps the order of adding, unlike the picker: index 2 is smile 2, and the bought 12
  // is at the back although it is shown first.
  game.click(panel._allSmile[2]->gameObject());
  EXPECT_FALSE(panel._panelOfSmiles->activeSelf());
  EXPECT_FALSE(panel._mySmile->activeSelf());
  // The first tap closed the picker, so it is opened again before the second.
  game.click("Canvas/SmilePanel/BtnOfSmiles");
  game.click(panel._allSmile.back()->gameObject());
  const auto frames = sentFrames(2);
  EXPECT_EQ(frames[0], R"(42["sendSmile",{"indexOfSmile":2}])");
  EXPECT_EQ(frames[1], R"(42["sendSmile",{"indexOfSmile":12}])");
  // Stands in for the scene's handler: the sender's name alone decides whether the smile goes to
  // the player's own bubble or the opponent's.
  const auto route = [&](const SocketIOEvent& e) {
    const std::string name = e.data.field("name").text();
    const int index = e.data.field("indexOfSmile").toInt();
    if (name == MyParametrs::nick) panel.mySmileSend(index);
    else panel.opponentSmileCome(name, index);
  };
  serverSends("smileCome", R"({"indexOfSmile":12,"name":"Ivan"})", route);
  EXPECT_TRUE(panel._mySmile->activeSelf());
  EXPECT_EQ(panel._textMySmile->text(), "Ivan");
  EXPECT_EQ(panel._imgMySmile->sprite()->name(), "Smiles/smile_12");
  serverSends("smileCome", R"({"indexOfSmile":5,"name":"Olga"})", route);
  EXPECT_TRUE(panel._opponentSmile->activeSelf());
  EXPECT_EQ(panel._textOpponentSmile->text(), "Olga");
  // A smile without a picture leaves the bubble hidden.
  serverSends("smileCome", R"({"indexOfSmile":40,"name":"Olga"})", route);
  EXPECT_FALSE(panel._opponentSmile->activeSelf());
}

TEST_F(SmileTest, MutingHidesThePickersSmilesAndIgnoresTheOpponents) {
  SmilePanel& panel = makePanel();
  game.click("Canvas/SmilePanel/BtnOfSmiles");
  game.click("Canvas/SmilePanel/PanelOfSmiles/Mute");
  EXPECT_TRUE(panel.isSmileDisabled);
  EXPECT_FALSE(panel._panelOfSmiles->activeSelf());
  for (const auto& smile : panel._allSmile) EXPECT_FALSE(smile->gameObject().activeSelf());
  panel.opponentSmileCome("Olga", 3);
  EXPECT_FALSE(panel._opponentSmile->activeSelf());
  // Muting stops the opponent's smiles only; the player's own bubble still appears.
  panel.mySmileSend(3);
  EXPECT_TRUE(panel._mySmile->activeSelf());
  // Mute also closed the panel, so it has to be opened before the button can be pressed a second
  // time to undo it.
  game.click("Canvas/SmilePanel/BtnOfSmiles");
  game.click("Canvas/SmilePanel/PanelOfSmiles/Mute");
  for (const auto& smile : panel._allSmile) EXPECT_TRUE(smile->gameObject().activeSelf());
  panel.opponentSmileCome("Olga", 3);
  EXPECT_TRUE(panel._opponentSmile->activeSelf());
}

TEST_F(SmileTest, TheNoticeOfALeftOpponentNamesThem) {
  connect();
  OpponentSmile& notice = OpponentSmile::create(*canvas);
  serverSends("playerDisconnect", R"({"name":"Olga"})",
              [&](const SocketIOEvent& e) { notice.playerDisconnect(e.data.field("name").text()); });
  EXPECT_TRUE(notice.gameObject().activeSelf());
  EXPECT_EQ(notice._text->text(), "Olga " + txt::disconnect());
  EXPECT_EQ(notice._image->sprite()->name(), "UI/icon_disconnect");
}

class SmileScreens : public PanelsTest {
 protected:
  SmileScreens() : PanelsTest(true) {}
};

TEST_F(SmileScreens, ThePickerBubblesAndNoticeAreDrawnByNightAndByDay) {
  MyParametrs::smileBuy = "9/12";
  engine::Image& back = engine::ui::image(*canvas, engine::Color{0.04f, 0.07f, 0.14f, 1});
  SmilePanel& panel = SmilePanel::create(*canvas);
  panel.init();
  OpponentSmile& notice = OpponentSmile::create(*canvas);
  game.frames(1);
  panel.onOpenPanel();
  panel.mySmileSend(9);
  panel.opponentSmileCome("Olga", 1);
  notice.playerDisconnect("Olga");
  screenshot("smiles_night");
  // Only the background colour changes between the two pictures, so they show the same widgets on
  // dark and on light.
  back.color = engine::Color{0.78f, 0.72f, 0.6f, 1};
  screenshot("smiles_day");
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace
}  // namespace panels_test
