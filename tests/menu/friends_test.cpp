#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "community_fixture.h"
#include "core/link/HandlerGuard.h"
#include "core/state/Main.h"
#include "core/widgets/ErrorMessage.h"
#include "core/widgets/MessageChat.h"
#include "menu/friends/Chat.h"
#include "menu/friends/FriendInList.h"
#include "menu/friends/FriendMessage.h"
#include "menu/friends/FriendsPanel.h"
#include "menu/friends/PanelRelaishiinshipFriends.h"

namespace {

// The menu hub as the start-up object's lasting message handler sees it.
class TestMenu : public IMenuController {
 public:
  IFriendsPanel* panel = nullptr;
  IFriendsPanel* friendsPanel() override { return panel; }
};

const char* const friendsJson = R"([
  {"nick":"Anna","mmr":9,"wins":3,"loose":1,"isOnline":true,"arMessages":[]},
  {"nick":"Boris","mmr":42,"wins":0,"loose":2,"isOnline":false,"arMessages":[
    {"author":"Boris","message":"hi","colorNick":"#AAAAAA","isRead":false},
    {"author":"Boris","message":"are you there?","colorNick":"#AAAAAA","isRead":false},
    {"author":"Boris","message":"<b>bold?</b>","colorNick":"#AAAAAA","isRead":false},
    {"author":"Ivan","message":"yes","colorNick":"#AAAAAA","isRead":false},
    {"author":"Ivan","message":"one minute","colorNick":"#AAAAAA","isRead":false}]},
  {"nick":"Carl","mmr":70,"wins":5,"loose":5,"isOnline":true,"arMessages":[]}
])";

class FriendsTest : public CommunityFixture {
 protected:
  explicit FriendsTest(bool offscreen = false) : CommunityFixture(offscreen) {}

  void build(engine::GameObject& root) override {
    // The hub's friends button, under the panel as in the menu.
    engine::GameObject& friendsButton = root.addChild("FriendsButton");
    engine::RectTransform::of(friendsButton).place({.anchor = {0, 0}, .position = {100, 100}, .size = {200, 100}});
    panel = &FriendsPanel::create(root, *sprites, *acceptPanel);
    panel->makeDataForStartGame = [](int style) {
      return json::Value::object().add("style", style).add("version", "1.0");
    };
    FriendsPanel::createNewMessagesBadge(*panel, friendsButton);
    menu = &root.addChild("Menu").addComponent<TestMenu>();
    menu->panel = panel;
    toast = &ErrorMessage::create(root);
  }

  // What the menu does each time it is shown.
  void showMenu(const char* records = friendsJson) {
    MyParametrs::nick = "Ivan";
    MyParametrs::friends = json::parse(records);
    panel->addFriends(MyParametrs::friends);
    panel->UpdateNewMessagesOfFriends();
    game.frames(1);
  }

  // A stand-in for the menu event receiver: the friend events as it passes them to the panel.
  void registerFriendEvents() {
    on("inviteFriendship", guarded(GuardLine::Plain, [this](const SocketIOEvent& e) {
         panel->inviteFriendship(e.data.field("nick").text());
       }));
    on("newFriend", guarded(GuardLine::Plain, [this](const SocketIOEvent& e) {
         if (!e.data.isObject()) throw json::Error("the new friend is not a record");
         MyParametrs::friends.append(e.data);
         panel->addNewFriend(e.data);
       }));
    on("deleteFriend", guarded(GuardLine::Plain, [this](const SocketIOEvent& e) { panel->deleteNewFriend(e.data); }));
    on("friendOnlineOffline", guarded(GuardLine::Plain, [this](const SocketIOEvent& e) {
         const std::string& nick = e.data.field("nick").text();
         const bool isOnline = e.data.field("isOnline").boolean();
         for (std::size_t i = 0; i < MyParametrs::friends.elements().size(); ++i)
           if (MyParametrs::friends.at(i).field("nick").tryText() == nick)
             MyParametrs::friends.at(i).set("isOnline", isOnline);
         panel->friendOnlineOffline(nick, isOnline);
       }));
    on("FriendWantToPlay", guarded(GuardLine::Plain, [this](const SocketIOEvent& e) {
         panel->FriendWantToPlay(e.data.field("nick").text());
       }));
    on("PlayWithFriendResult", guarded(GuardLine::Err, [this](const SocketIOEvent& e) {
         if (e.data.field("result").toInt() != 0) toast->show(e.data.field("err").text());
       }));
    on("newMessageToFriend", [](const SocketIOEvent& e) { Main::addMessageToFriend(e); });
  }

  std::vector<std::string> rowOrder() {
    std::vector<std::string> out;
    for (engine::GameObject* child : panel->_contentForFriends->children())
      if (auto* row = child->getComponent<FriendInList>()) out.push_back(row->getName());
    return out;
  }
  FriendInList& row(const std::string& nick) {
    FriendInList* r = panel->findRow(nick);
    if (!r) throw std::out_of_range("no row " + nick);
    return *r;
  }
  std::string total() {
    return panel->_textNewMessages->gameObject().parent()->activeSelf() ? panel->_textNewMessages->text() : "hidden";
  }
  Chat& chat() { return *panel->_panelOfPlayer->chat; }
  // Connected, with Anna's conversation of 40 lines open.
  void openConversationOf40Lines() {
    connect();
    std::string messages;
    for (int i = 0; i < 40; ++i)
      messages += std::string(i ? "," : "") + R"({"author":"Anna","message":"line )" + std::to_string(i) +
                  R"(","colorNick":"#AAAAAA","isRead":true})";
    showMenu(
        (R"([{"nick":"Anna","mmr":9,"wins":3,"loose":1,"isOnline":true,"arMessages":[)" + messages + "]}]").c_str());
    panel->Open("Anna");
  }
  std::vector<std::string> chatLines() {
    std::vector<std::string> out;
    for (const auto& line : chat().chatMesseges) out.push_back(line.author + ": " + line.message);
    return out;
  }
  void clickDialog(bool ok) { game.click(ok ? "Canvas/AcceptMenuPanel/Box/OK" : "Canvas/AcceptMenuPanel/Box/NO"); }

  FriendsPanel* panel = nullptr;
  TestMenu* menu = nullptr;
  ErrorMessage* toast = nullptr;
};

TEST_F(FriendsTest, RowsCountUnreadMessagesAndKeepOnlineFriendsOnTop) {
  showMenu();
  EXPECT_EQ(rowOrder(), (std::vector<std::string>{"Anna", "Carl", "Boris"}));
  EXPECT_EQ(panel->_btnAddFriend->siblingIndex(), 3u);
  // Only the friend's own unread lines count on the row; the total counts the player's too.
  EXPECT_EQ(row("Boris").newMessagesCount, 3);
  EXPECT_TRUE(row("Boris").newMessage->activeSelf());
  EXPECT_FALSE(row("Anna").newMessage->activeSelf());
  EXPECT_EQ(total(), "5");
  EXPECT_TRUE(game.logged("FriendInList init mmr - 42 nick - Boris"));
  // A second showing of the menu leaves one row per friend.
  showMenu();
  EXPECT_EQ(rowOrder().size(), 3u);
  EXPECT_EQ(panel->rows.size(), 3u);
  showMenu("[]");
  EXPECT_TRUE(rowOrder().empty());
  EXPECT_EQ(panel->_btnAddFriend->siblingIndex(), 0u);
  EXPECT_EQ(total(), "hidden");
}

// The friends list comes from the profile: a record the rows cannot show is left out with a log
// line, so showing the menu (also on the return from a match) never fails on it.
TEST_F(FriendsTest, ARecordThatCannotBeShownIsLeftOutOfTheList) {
  showMenu(R"([
    {"nick":"Anna","mmr":9,"wins":3,"loose":1,"isOnline":true,"arMessages":[]},
    {"nick":"NoCounts","isOnline":true,"arMessages":[]},
    {"nick":"NoMessages","mmr":1,"wins":1,"loose":1,"isOnline":true},
    17,
    {"nick":"Carl","mmr":70,"wins":5,"loose":5,"isOnline":true,"arMessages":[]}
  ])");
  ASSERT_EQ(panel->rows.size(), 2u);
  EXPECT_TRUE(game.logged("A friend record left out"));
  EXPECT_TRUE(game.errors().empty());
}

TEST_F(FriendsTest, OpeningAFriendMarksEverythingReadAndSendsReadMessage) {
  connect();
  showMenu();
  panel->Open("");
  game.frames(1);
  EXPECT_EQ(panel->_animation, "ListOfFriend");
  game.click(row("Boris").gameObject());
  EXPECT_EQ(panel->_animation, "SelectFriend");
  EXPECT_EQ(sentFrame(1), R"(42["ReadMessage",{"nick":"Boris"}])");
  EXPECT_FALSE(row("Boris").newMessage->activeSelf());
  EXPECT_EQ(total(), "hidden");
  for (const json::Value& m : MyParametrs::friends.at(1).field("arMessages").elements())
    EXPECT_TRUE(m.field("isRead").boolean());
  EXPECT_EQ(chatLines().size(), 5u);
  EXPECT_EQ(game.textOf(panel->_panelOfPlayer->_txtNick->gameObject()), "Boris");
  EXPECT_EQ(panel->_panelOfPlayer->_txtWins->text(), "Wins: 0");
  EXPECT_EQ(panel->_panelOfPlayer->_txtLoose->text(), "Losses: 2");
  // An offline friend cannot be invited; markup in a friend's message is shown as typed.
  EXPECT_FALSE(panel->_panelOfPlayer->_btnPlayWithFriend->interactable);
  EXPECT_NE(game.findText(MessageChat::escapeRichText("<b>bold?</b>")), nullptr);
  // Open with a nick that has no row shows the panel and nothing more.
  panel->Open("Nobody");
  EXPECT_EQ(panel->_panelOfPlayer->_currentFriend.get(), &row("Boris"));
}

TEST_F(FriendsTest, FriendshipIsAskedAcceptedAddedAndDeletedThroughTheServer) {
  connect();
  registerFriendEvents();
  showMenu();
  panel->Open("");
  // Adding by nick, also with an empty input.
  game.click(panel->_btnAddFriend.get()->getComponent<engine::Button>()->gameObject());
  EXPECT_TRUE(panel->_windowAddFriend->activeSelf());
  game.click(panel->_edtNick->gameObject());
  game.type("Olga");
  game.click("Canvas/FriendsPanel/WindowAddFriend/Box/Send");
  EXPECT_FALSE(panel->_windowAddFriend->activeSelf());
  EXPECT_EQ(panel->_edtNick->text(), "");
  EXPECT_EQ(sentFrame(1), R"(42["AddFriend",{"nick":"Olga"}])");
  panel->onOpenAddWindowClick();
  game.frames(1);
  game.click("Canvas/FriendsPanel/WindowAddFriend/Box/Send");
  EXPECT_EQ(sentFrame(2), R"(42["AddFriend",{"nick":""}])");

  // The request comes in; NO sends nothing, OK accepts.
  serverSends("inviteFriendship", R"({"nick":"Olga"})");
  EXPECT_EQ(acceptPanel->_text->text(), "OLGA WANTS TO BE YOUR FRIEND");
  clickDialog(false);
  serverSends("inviteFriendship", R"({"nick":"Olga"})");
  clickDialog(true);
  EXPECT_EQ(sentFrame(3), R"(42["AcceptFriendship",{"nick":"Olga"}])");
  serverSends("newFriend", R"({"nick":"Olga","mmr":5,"wins":0,"loose":0,"isOnline":true,"arMessages":[]})");
  EXPECT_EQ(rowOrder(), (std::vector<std::string>{"Anna", "Carl", "Olga", "Boris"}));
  EXPECT_EQ(MyParametrs::friends.elements().size(), 4u);

  // Online and offline: A goes offline (B, A, C order rule), then C comes online.
  serverSends("friendOnlineOffline", R"({"nick":"Anna","isOnline":false})");
  EXPECT_EQ(rowOrder(), (std::vector<std::string>{"Carl", "Olga", "Anna", "Boris"}));
  EXPECT_FALSE(row("Anna")._imgOnline->activeSelf());
  EXPECT_FALSE(MyParametrs::friends.at(0).field("isOnline").boolean());
  serverSends("friendOnlineOffline", R"({"nick":"Boris","isOnline":true})");
  EXPECT_EQ(rowOrder(), (std::vector<std::string>{"Carl", "Olga", "Boris", "Anna"}));

  // Deleting: the dialog sends the request, the row goes only when the server says so.
  panel->Open("Olga");
  game.frames(1);
  EXPECT_EQ(sentFrame(4), R"(42["ReadMessage",{"nick":"Olga"}])");
  game.click(
      panel->_panelOfPlayer->gameObject().findChild("DeleteFriend")->getComponent<engine::Button>()->gameObject());
  EXPECT_EQ(acceptPanel->_text->text(), "REMOVE THIS PLAYER FROM YOUR FRIENDS?");
  clickDialog(true);
  EXPECT_EQ(sentFrame(5), R"(42["DeleteFriend",{"nick":"Olga"}])");
  EXPECT_EQ(panel->_animation, "ListOfFriend");
  EXPECT_NE(panel->findRow("Olga"), nullptr);
  serverSends("deleteFriend", R"({"nick":"Olga"})");
  EXPECT_EQ(panel->findRow("Olga"), nullptr);
  EXPECT_EQ(rowOrder(), (std::vector<std::string>{"Carl", "Boris", "Anna"}));
  EXPECT_EQ(MyParametrs::friends.elements().size(), 3u);
  serverSends("deleteFriend", R"({"nick":"Nobody"})");
  EXPECT_EQ(rowOrder().size(), 3u);
}

TEST_F(FriendsTest, MessagesGoToTheOpenConversationOrToThePopUp) {
  connect();
  registerFriendEvents();
  showMenu();
  panel->Open("Anna");
  game.frames(2);
  EXPECT_EQ(sentFrame(1), R"(42["ReadMessage",{"nick":"Anna"}])");

  // The player writes: sent, stored with the friend as read, shown at once.
  Chat& conversation = chat();
  game.click(conversation.inputField->gameObject());
  game.type("hello <Anna>");
  game.click(panel->_panelOfPlayer->gameObject()
                 .findChild("ChatSlot/Chat/Send")
                 ->getComponent<engine::Button>()
                 ->gameObject());
  EXPECT_EQ(
      sentFrame(2),
      R"(42["newMessageToFriend",{"message":"hello <Anna>","colorNick":"#AAAAAA","target":"Anna","isRead":false}])");
  EXPECT_EQ(conversation.inputField->text(), "");
  EXPECT_EQ(chatLines(), (std::vector<std::string>{"Ivan: hello <Anna>"}));
  EXPECT_EQ(MyParametrs::friends.at(0).field("arMessages").elements().at(0).write(),
            R"({"author":"Ivan","message":"hello <Anna>","colorNick":"#AAAAAA","isRead":true})");
  // With premium the colour is gold, taken when sending; an empty message is sent too.
  MyParametrs::isGameMaster = "7";
  conversation.SendMessageToFriend();
  EXPECT_EQ(sentFrame(3),
            R"(42["newMessageToFriend",{"message":"","colorNick":"#FFBE00","target":"Anna","isRead":false}])");

  // The friend answers while the conversation is open: shown, stored, still unread.
  serverSends("newMessageToFriend", R"({"author":"Anna","message":"hi [Ivan]","colorNick":"#3CB371","isRead":false})");
  EXPECT_EQ(chatLines().back(), "Anna: hi [Ivan]");
  EXPECT_FALSE(MyParametrs::friends.at(0).field("arMessages").elements().at(2).field("isRead").boolean());
  // Another friend writes: only stored.
  serverSends("newMessageToFriend", R"({"author":"Carl","message":"game?","colorNick":"#AAAAAA","isRead":false})");
  EXPECT_EQ(chatLines().size(), 3u);
  EXPECT_EQ(MyParametrs::friends.at(2).field("arMessages").elements().size(), 1u);
  EXPECT_FALSE(panel->_friendMessage->gameObject().activeSelf());

  // The panel closed: a pop-up with a sound; the next showing of the menu counts the unread marks.
  game.click("Canvas/FriendsPanel/Close");
  serverSends("newMessageToFriend",
              R"({"author":"Carl","message":"<color=red>now</color>","colorNick":"#AAAAAA","isRead":false})");
  FriendMessage& popup = *panel->_friendMessage;
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.nick->text(), "Carl");
  EXPECT_NE(game.findText("<color=red>now</color>"), nullptr);
  EXPECT_TRUE(game.logged("AddNewMessage False"));
  panel->addFriends(MyParametrs::friends);
  panel->UpdateNewMessagesOfFriends();
  EXPECT_EQ(row("Carl").newMessagesCount, 2);
  EXPECT_EQ(row("Anna").newMessagesCount, 1);
  EXPECT_EQ(total(), "8");  // Boris 5 (3 his, 2 the player's own), Carl 2, Anna 1
  // A stranger's message still pops up.
  serverSends("newMessageToFriend", R"({"author":"Stranger","message":"hey","colorNick":"#AAAAAA","isRead":false})");
  EXPECT_EQ(popup.nick->text(), "Stranger");
  game.click(popup.close->gameObject());
  EXPECT_FALSE(popup.close->interactable);
  game.seconds(FriendMessage::closingSeconds + 0.1);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  // Reply opens the conversation with that friend.
  serverSends("newMessageToFriend", R"({"author":"Carl","message":"??","colorNick":"#AAAAAA","isRead":false})");
  game.click(popup.openChat->gameObject());
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->_panelOfPlayer->_currentFriend.get(), &row("Carl"));
  EXPECT_EQ(chatLines().back(), "Carl: ??");
  EXPECT_EQ(total(), "6");
}

TEST_F(FriendsTest, AFriendGameIsAskedAcceptedAndRefused) {
  connect();
  registerFriendEvents();
  showMenu();
  panel->Open("Carl");
  game.frames(1);
  EXPECT_TRUE(panel->_panelOfPlayer->_btnPlayWithFriend->interactable);
  game.click(panel->_panelOfPlayer->_btnPlayWithFriend->gameObject());
  EXPECT_EQ(acceptPanel->_text->text(), "INVITE THIS FRIEND TO A GAME?");
  clickDialog(true);
  EXPECT_EQ(sentFrame(2), R"(42["PlayWithFriend",{"FriendNick":"Carl","dataFromClient":{"style":2,"version":"1.0"}}])");

  serverSends("FriendWantToPlay", R"({"nick":"Anna"})");
  EXPECT_EQ(acceptPanel->_text->text(), "ANNA INVITES YOU TO A GAME");
  clickDialog(true);
  EXPECT_EQ(
      sentFrame(3),
      R"(42["FriendSolutionTOPlay",{"FriendNick":"Anna","Solution":"yes","dataFromClient":{"style":2,"version":"1.0"}}])");
  serverSends("FriendWantToPlay", R"({"nick":"Carl"})");
  clickDialog(false);
  EXPECT_EQ(sentFrame(4), R"(42["FriendSolutionTOPlay",{"FriendNick":"Carl","Solution":"no"}])");

  serverSends("PlayWithFriendResult", R"({"result":1,"err":"Your friend is already playing"})");
  EXPECT_TRUE(toast->gameObject().activeSelf());
  EXPECT_EQ(toast->_text->text(), "Your friend is already playing");
}

TEST_F(FriendsTest, AConversationFollowsNewLinesUnlessScrolledAwayAndSendsTheChatEvent) {
  openConversationOf40Lines();
  game.frames(3);
  Chat& conversation = chat();
  EXPECT_TRUE(conversation.content->atEnd());
  // A drag that ends far above the end: new lines no longer bring the list down.
  game.drag(conversation.content->gameObject(), {0, 1500}, 10);
  EXPECT_TRUE(conversation.isDrag);
  conversation.AddNewMessege("Anna", "new one", "#AAAAAA");
  game.frames(2);
  EXPECT_FALSE(conversation.content->atEnd());
  // A drag that ends near the end clears it again.
  game.drag(conversation.content->gameObject(), {0, -3000}, 10);
  EXPECT_FALSE(conversation.isDrag);
  conversation.AddNewMessege("Anna", "newer", "#AAAAAA");
  // The view glides to the new line at 300 units a second.
  game.frames(2);
  EXPECT_FALSE(conversation.content->atEnd());
  game.frames(30);
  EXPECT_TRUE(conversation.content->atEnd());
  // The history and both new lines.
  EXPECT_EQ(conversation.content->count(), 42u);

  conversation.inputField->setText("to all");
  conversation.SendMessage();
  EXPECT_EQ(sentFrame(2), R"(42["sendMessageChat",{"text":"to all"}])");
  EXPECT_EQ(conversation.inputField->text(), "");
}

// A long run of status changes, new friends and deletions keeps the rows exactly as a stable sort
// of the previous order by the online state would (the panel moves one row at a time).
TEST_F(FriendsTest, RowsStayInStableSortOrderThroughManyChanges) {
  std::string records = "[";
  for (int i = 0; i < 40; ++i)
    records += std::string(i ? "," : "") + R"({"nick":"p)" + std::to_string(i) +
               R"(","mmr":1,"wins":0,"loose":0,"isOnline":)" + (i % 3 ? "false" : "true") + R"(,"arMessages":[]})";
  showMenu((records + "]").c_str());
  std::vector<std::pair<std::string, bool>> expected;
  for (const std::string& nick : rowOrder()) expected.emplace_back(nick, row(nick).isOnline());
  const auto resort = [&] {
    std::stable_partition(expected.begin(), expected.end(), [](const auto& e) { return e.second; });
  };
  unsigned seed = 7;
  const auto next = [&](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % bound;
  };
  int added = 40;
  for (int step = 0; step < 400; ++step) {
    const unsigned what = next(10);
    if (what == 0 && expected.size() > 1) {
      const std::string nick = expected[next(static_cast<unsigned>(expected.size()))].first;
      panel->deleteNewFriend(json::Value::object().add("nick", nick));
      std::erase_if(expected, [&](const auto& e) { return e.first == nick; });
    } else if (what == 1) {
      const std::string nick = "p" + std::to_string(added++);
      const bool online = next(2) == 0;
      const json::Value record = json::Value::object()
                                     .add("nick", nick)
                                     .add("mmr", 1)
                                     .add("wins", 0)
                                     .add("loose", 0)
                                     .add("isOnline", online)
                                     .add("arMessages", json::Value::array());
      MyParametrs::friends.append(record);
      panel->addNewFriend(record);
      expected.emplace_back(nick, online);
      resort();
    } else {
      auto& entry = expected[next(static_cast<unsigned>(expected.size()))];
      const bool online = next(2) == 0;
      for (std::size_t i = 0; i < MyParametrs::friends.size(); ++i)
        if (MyParametrs::friends.at(i).field("nick").tryText() == entry.first)
          MyParametrs::friends.at(i).set("isOnline", online);
      panel->friendOnlineOffline(entry.first, online);
      entry.second = online;
      resort();
    }
    std::vector<std::string> nicks;
    for (const auto& e : expected) nicks.push_back(e.first);
    ASSERT_EQ(rowOrder(), nicks) << "step " << step;
  }
  // A nick without a row changes nothing.
  const std::vector<std::string> before = rowOrder();
  panel->friendOnlineOffline("nobody", true);
  EXPECT_EQ(rowOrder(), before);
}

// The conversation's scroll tasks: a jump to the end when shown, 300 units a second to a new line,
// 600 after a drag that ends near the end.
TEST_F(FriendsTest, TheConversationScrollsAtItsSpeeds) {
  openConversationOf40Lines();
  Chat& conversation = chat();
  engine::RectTransform& lines = *conversation.content->scrollRect->content;
  game.frames(3);
  EXPECT_TRUE(conversation.content->atEnd());
  const auto stepsOf = [&](int frames) {
    std::vector<float> steps;
    for (int i = 0; i < frames; ++i) {
      const float before = lines.anchoredPosition().y;
      game.frames(1);
      steps.push_back(lines.anchoredPosition().y - before);
    }
    return steps;
  };
  const auto hasStep = [](const std::vector<float>& steps, float step) {
    return std::any_of(steps.begin(), steps.end(), [&](float s) { return std::abs(s - step) < 0.01f; });
  };
  conversation.AddNewMessege("Anna", "new one", "#AAAAAA");
  const std::vector<float> glide = stepsOf(6);
  EXPECT_TRUE(hasStep(glide, 300.0f / 60)) << glide[2];
  game.frames(30);
  EXPECT_TRUE(conversation.content->atEnd());
  // Dragged up a little and let go: back at twice the speed.
  game.drag(conversation.content->gameObject(), {0, 150}, 5);
  EXPECT_FALSE(conversation.isDrag);
  EXPECT_FALSE(conversation.content->atEnd());
  EXPECT_TRUE(hasStep(stepsOf(6), 600.0f / 60));
  game.frames(30);
  EXPECT_TRUE(conversation.content->atEnd());
  // A new line while the lines still fit scrolls nothing.
  panel->Open("Anna");
  conversation.AddAllMesseges("Anna", json::parse(R"([{"author":"Anna","message":"hi","colorNick":"#AAAAAA"}])"));
  conversation.AddNewMessege("Anna", "one more", "#AAAAAA");
  EXPECT_FALSE(hasStep(stepsOf(4), 300.0f / 60));
  EXPECT_EQ(lines.anchoredPosition().y, 0);
}

// A message of several lines makes its row as high as its text, in the conversation as in every
// chat that shares its row.
TEST_F(FriendsTest, AConversationRowGrowsWithItsText) {
  connect();
  showMenu();
  panel->Open("Carl");
  chat().AddNewMessege("Carl", "short", "#3CB371");
  chat().AddNewMessege("Carl", std::string(60, 'w') + " " + std::string(60, 'w') + " and a third line of it too",
                       "#3CB371");
  chat().AddNewMessege("Ivan", "ok", "#AAAAAA");
  game.frames(2);
  expectRowsFitTheirText(*chat().content);
  const float shortRow = engine::RectTransform::of(*chat().content->row(0)).height();
  EXPECT_GT(engine::RectTransform::of(*chat().content->row(1)).height(), 2 * shortRow);
}

struct BadPayload {
  const char* event;
  const char* data;
};

TEST_F(FriendsTest, MalformedFriendEventsWriteTheGuardLineAndChangeNothing) {
  connect();
  registerFriendEvents();
  showMenu();
  const BadPayload cases[] = {
      {"inviteFriendship", "null"},
      {"inviteFriendship", R"({"nick":5})"},
      {"newFriend", "null"},
      {"newFriend", R"({"nick":"Dan"})"},
      {"newFriend", R"({"nick":"Dan","mmr":1,"wins":0,"loose":0,"isOnline":true})"},
      {"newFriend", R"({"nick":"Dan","mmr":1,"wins":0,"loose":0,"isOnline":true,"arMessages":[null]})"},
      {"deleteFriend", "null"},
      {"deleteFriend", R"({"nick":[]})"},
      {"friendOnlineOffline", R"({"isOnline":true})"},
      {"friendOnlineOffline", "[]"},
      {"FriendWantToPlay", R"({})"},
      {"newMessageToFriend", "null"},
      {"newMessageToFriend", R"({"author":"Anna"})"},
      {"newMessageToFriend", R"({"author":7,"message":"x","colorNick":"#AAAAAA","isRead":false})"},
  };
  const std::size_t friends = MyParametrs::friends.elements().size();
  for (const BadPayload& c : cases) {
    game.log().clear();
    serverSends(c.event, c.data);
    EXPECT_FALSE(game.log().lines().empty()) << c.event << " " << c.data;
    EXPECT_EQ(rowOrder(), (std::vector<std::string>{"Anna", "Carl", "Boris"})) << c.event << " " << c.data;
    EXPECT_FALSE(acceptPanel->gameObject().activeSelf()) << c.event << " " << c.data;
    EXPECT_TRUE(game.errors().empty()) << c.event << " " << c.data;
  }
  EXPECT_TRUE(game.logged("no field") || game.logged("nothing") || game.logged("not"));
  // The stored list only gained the records the receiver appended before the panel refused them.
  EXPECT_GE(MyParametrs::friends.elements().size(), friends);
  // A huge list of friends and the next good event are handled.
  std::string many = "[";
  for (int i = 0; i < 300; ++i)
    many += std::string(i ? "," : "") + R"({"nick":"p)" + std::to_string(i) +
            R"(","mmr":1,"wins":0,"loose":0,"isOnline":false,"arMessages":[]})";
  showMenu((many + "]").c_str());
  EXPECT_EQ(panel->rows.size(), 300u);
  serverSends("friendOnlineOffline", R"({"nick":"p299","isOnline":true})");
  EXPECT_EQ(rowOrder().front(), "p299");
}

class FriendsScreenshotTest : public FriendsTest {
 protected:
  FriendsScreenshotTest() : FriendsTest(true) {}
};

TEST_F(FriendsScreenshotTest, TheFriendsPanelIsDrawn) {
  connect();
  showMenu();
  panel->Open("Carl");
  chat().AddNewMessege("Carl", "ready for a rematch? <3", "#3CB371");
  chat().AddNewMessege("Ivan", "give me five minutes", "#AAAAAA");
  chat().AddNewMessege("Carl",
                       "fine, but this time I pick the mafia side and you play the town; last time the sheriff "
                       "never found me and I want to see if you can do better",
                       "#3CB371");
  chat().AddNewMessege("Ivan", "deal", "#AAAAAA");
  game.frames(40);
  screenshots("friends_panel", [&] { game.frames(40); });
  panel->onCloseClick();
  panel->_friendMessage->ShowMessage("Boris", "Are you coming to the rating game tonight? I saved a seat for you!");
  screenshot("friends_message_popup");
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace
