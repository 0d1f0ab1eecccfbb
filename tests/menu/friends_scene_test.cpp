/*
 * Runs the friend list, the message pop-up and the private chat inside the complete menu scene,
 * with a scripted server feeding the events. A change to a friend must reach two places: the
 * stored records in MyParametrs::friends, read by storedFriend, and the rows on screen, read by
 * rowOrder and findRow. The stored list outlives a scene change, so events that come during a
 * match still count when the menu returns. The tests begin with signIn, then submit events or
 * click and await the effects.
 */
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "engine/ui/ui_system.h"
#include "menu/friends/Chat.h"
#include "menu/friends/FriendInList.h"
#include "menu/friends/FriendMessage.h"
#include "menu/friends/FriendsPanel.h"
#include "menu/friends/PanelRelaishiinshipFriends.h"
#include "menu_fixture.h"

namespace {

// The client's own "Menu" scene with every panel, signed in against the scripted server with two
// friends; the friend events come from the server through the real menu receiver.
class FriendsSceneTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    registerScenes(game.engine());
  }
  void signIn() {
    std::string user = profile("Ivan");
    const std::string partial = R"([{"nick":"Olga","isOnline":false,"arMessages":[]}])";
    user.replace(user.find(partial), partial.size(),
                 R"([{"nick":"Olga","mmr":30,"wins":2,"loose":1,"isOnline":false,"arMessages":[]},)"
                 R"({"nick":"Anna","mmr":9,"wins":0,"loose":0,"isOnline":true,"arMessages":[]}])");
    sendSignIn(user);
    // A failed ASSERT leaves only this helper. The calling test goes on, so its later steps can
    // fail for the same cause.
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/Menu/MenuUI"); }));
  }
  FriendsPanel& friends() {
    auto* panel = game.engine().findObjectOfType<FriendsPanel>(true);
    if (!panel) throw std::logic_error("no friends panel");
    return *panel;
  }
  std::vector<std::string> rowOrder() {
    std::vector<std::string> out;
    // Children without a FriendInList are skipped. A row is written as name and sign, so Olga
    // reads "Olga+" when online and "Olga-" when not.
    for (engine::GameObject* child : friends()._contentForFriends->children())
      if (auto* row = child->getComponent<FriendInList>())
        out.push_back(row->getName() + (row->isOnline() ? "+" : "-"));
    return out;
  }
  // Returns a pointer into the shared list, or null for an unknown nick. Look the record up again
  // after each event, because an event may change the list under the pointer.
  const json::Value* storedFriend(const std::string& nick) {
    for (const json::Value& record : MyParametrs::friends.elements())
      if (record.field("nick").tryText() == nick) return &record;
    return nullptr;
  }
  // Whether a tap at the middle of the object reaches it (or something inside it).
  bool onTop(engine::GameObject& object) {
    engine::UiSystem& ui = engine::UiSystem::of(game.engine());
    // Layout is brought up to date first, since the tap point and the hit test depend on where the
    // objects lie now.
    ui.layout();
    const auto hit = ui.raycast(game.screenPointOf(object));
    // The tap may land on a child of the object, so the walk goes up through the parents. When
    // nothing is hit the loop does not run and the answer is false.
    for (engine::GameObject* o = hit.object; o; o = o->parent())
      if (o == &object) return true;
    return false;
  }
};

TEST_F(FriendsSceneTest, FriendEventsDuringAMatchReachTheListAfterIt) {
  signIn();
  game.loadScene("Game");
  game.frames(2);
  server->submit(R"({"send":"friendOnlineOffline","data":{"nick":"Olga","isOnline":true}})");
  server->submit(
      R"({"send":"newFriend","data":{"nick":"Petr","mmr":12,"wins":0,"loose":0,"isOnline":true,"arMessages":[]}})");
  server->submit(R"({"send":"deleteFriend","data":{"nick":"Anna"}})");
  // This event goes last as a marker: once its role is set, the three before it have been handled
  // too, provided events are taken in order.
  server->submit(R"({"send":"newMainRole","data":{"mainRole":"sherif","arCandidates":[]}})");
  ASSERT_TRUE(runUntil([&] { return MyParametrs::mainRole == std::optional<std::string>("sherif"); }));
  EXPECT_TRUE(storedFriend("Olga")->field("isOnline").boolean());
  EXPECT_NE(storedFriend("Petr"), nullptr);
  EXPECT_EQ(storedFriend("Anna"), nullptr);
  EXPECT_FALSE(MyParametrs::iMayChooseMyVote);

  // Back in the menu the rows are made from the stored list: Olga online, and Play with her live.
  loadMenu();
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Menu/MenuUI"); }));
  EXPECT_EQ(rowOrder(), (std::vector<std::string>{"Olga+", "Petr+"}));
  friends().Open("Olga");
  EXPECT_TRUE(friends()._panelOfPlayer->_btnPlayWithFriend->interactable);
  EXPECT_TRUE(game.errors().empty());
}

// Truth values on the wire: anything but true reads false; a payload without the field is refused.
TEST_F(FriendsSceneTest, AnOnlineFlagThatIsNotTrueReadsFalse) {
  signIn();
  struct Case {
    const char* isOnline;
    bool online;
  };
  // Each false case follows a true one, so a false reading must come from its own event and cannot
  // be left over from the case before.
  const Case cases[] = {{"true", true}, {"1", false},    {"true", true}, {R"("true")", false},
                        {"true", true}, {"null", false}, {"true", true}, {"{}", false}};
  for (const Case& c : cases) {
    // Clearing keeps the previous case's log line from ending this case's wait early.
    game.log().clear();
    server->submit(std::string(R"({"send":"friendOnlineOffline","data":{"nick":"Olga","isOnline":)") + c.isOnline +
                   "}}");
    ASSERT_TRUE(runUntil([&] { return game.logged("On menu event - friendOnlineOffline"); })) << c.isOnline;
    game.frames(1);
    EXPECT_EQ(storedFriend("Olga")->field("isOnline").boolean(), c.online) << c.isOnline;
    EXPECT_EQ(friends().findRow("Olga")->isOnline(), c.online) << c.isOnline;
    EXPECT_EQ(friends().findRow("Olga")->_imgOnline->activeSelf(), c.online) << c.isOnline;
    EXPECT_FALSE(game.logged("not a truth value")) << c.isOnline;
  }
  // Olga comes first in the profile, yet the online Anna leads the list, because the last case
  // left Olga offline.
  EXPECT_EQ(rowOrder(), (std::vector<std::string>{"Anna+", "Olga-"}));
  // Without the field the event is refused with its failure line.
  game.log().clear();
  server->submit(R"({"send":"friendOnlineOffline","data":{"nick":"Anna"}})");
  ASSERT_TRUE(runUntil([&] { return game.logged("isOnline"); }));
  // Anna signed in as online, so the refused event must leave that value alone.
  EXPECT_TRUE(storedFriend("Anna")->field("isOnline").boolean());
}

TEST_F(FriendsSceneTest, DeletingTheFriendOnScreenReturnsToTheList) {
  signIn();
  FriendsPanel& panel = friends();
  panel.Open("Olga");
  ASSERT_TRUE(panel._panelOfPlayer->gameObject().activeSelf());
  server->submit(R"({"send":"deleteFriend","data":{"nick":"Anna"}})");
  ASSERT_TRUE(runUntil([&] { return panel.findRow("Anna") == nullptr; }));
  // Another friend's deletion leaves the view as it is.
  EXPECT_TRUE(panel._panelOfPlayer->gameObject().activeSelf());
  server->submit(R"({"send":"deleteFriend","data":{"nick":"Olga"}})");
  ASSERT_TRUE(runUntil([&] { return panel.findRow("Olga") == nullptr; }));
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_FALSE(panel._panelOfPlayer->gameObject().activeSelf());
  EXPECT_EQ(panel._animation, "ListOfFriend");
  EXPECT_TRUE(panel.isFirstOpen);
  EXPECT_EQ(storedFriend("Olga"), nullptr);
  EXPECT_TRUE(game.errors().empty());
}

// A friend's message over any panel of the menu: the pop-up and then the friends panel are on top.
TEST_F(FriendsSceneTest, AFriendsMessageLiesOverEveryPanel) {
  signIn();
  FriendsPanel& panel = friends();
  engine::GameObject& slots = game.find("Canvas/Slots");
  int n = 0;
  for (const char* tab : {"TabNews", "TabTournament", "TabTops", "TabWardrobe"}) {
    // Whatever the previous round left open is closed first, so that the next tab's panel is the
    // one the pop-up has to cover.
    for (engine::GameObject* slot : slots.children())
      for (engine::GameObject* open : slot->children()) open->setActive(false);
    game.frames(1);
    game.click(std::string("Canvas/Menu/MenuUI/Tabs/") + tab);
    game.frames(2);
    const std::string text = "message " + std::to_string(++n);
    server->submit(R"({"send":"newMessageToFriend","data":{"author":"Olga","message":")" + text +
                   R"(","colorNick":"#AAAAAA","isRead":false}})");
    ASSERT_TRUE(runUntil([&] { return panel._friendMessage->gameObject().activeSelf(); })) << tab;
    game.frames(1);
    EXPECT_EQ(panel._friendMessage->text->text(), text);
    // An active button can still lie under another panel, so activeSelf is not enough and a hit
    // test decides.
    EXPECT_TRUE(onTop(panel._friendMessage->openChat->gameObject())) << tab;
    game.click(panel._friendMessage->openChat->gameObject());
    EXPECT_TRUE(panel.gameObject().activeSelf()) << tab;
    EXPECT_TRUE(onTop(panel._panelOfPlayer->chat->inputField->gameObject())) << tab;
    panel.onCloseClick();
  }
  EXPECT_TRUE(game.errors().empty());
}

// Only the send button sends what is typed; the general chat's event has no control here.
TEST_F(FriendsSceneTest, NoControlOfTheConversationSendsToTheGeneralChat) {
  signIn();
  FriendsPanel& panel = friends();
  panel.Open("Olga");
  Chat& chat = *panel._panelOfPlayer->chat;
  game.frames(2);
  std::vector<engine::Button*> buttons;
  for (engine::Button* b : game.engine().findObjectsOfType<engine::Button>())
    for (engine::GameObject* o = &b->gameObject(); o; o = o->parent())
      if (o == &chat.gameObject()) {
        buttons.push_back(b);
        break;
      }
  // Without any button the loop below would run zero times and prove nothing.
  ASSERT_FALSE(buttons.empty());
  for (engine::Button* button : buttons) {
    chat.inputField->setText("hello");
    game.click(button->gameObject());
    game.frames(1);
  }
  // Waits for as many private messages as there were clicks, so the check for general messages
  // runs after the clicks have taken effect.
  ASSERT_TRUE(waitSent("newMessageToFriend", buttons.size()));
  EXPECT_TRUE(sent("sendMessageChat").empty());
  // The operation stays for a control that shows its line.
  chat.inputField->setText("to all");
  // Called directly, since none of the clicks above led to this operation.
  chat.SendMessage();
  ASSERT_TRUE(waitSent("sendMessageChat"));
  EXPECT_EQ(sent("sendMessageChat").back(), R"(42["sendMessageChat",{"text":"to all"}])");
}

}  // namespace
