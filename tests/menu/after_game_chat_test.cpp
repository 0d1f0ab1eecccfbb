#include <gtest/gtest.h>

#include "community_fixture.h"
#include "match/end/ChatAfterEnd.h"

namespace {

// The after-game chat of the match's end panel on a canvas of its own; its rows are the chat rows
// the menu's chats use.
class AfterGameChatTest : public CommunityFixture {
 protected:
  AfterGameChatTest() : CommunityFixture(true) {}
  void build(engine::GameObject& root) override { chat = &ChatAfterEnd::create(root); }
  ChatAfterEnd* chat = nullptr;
};

TEST_F(AfterGameChatTest, AMessageOfSeveralLinesTakesTheirRoom) {
  MyParametrs::nick = "bob";
  chat->newMessage("Alice", "good game", "#3CB371");
  chat->newMessage("Alice",
                   "you found my don on the second night, how? I was sure the lawyer had covered him and the "
                   "sheriff was busy with the thief",
                   "#3CB371");
  chat->newMessage("bob", "lucky guess", "#AAAAAA");
  chat->newMessage("", "Alice left the room", "Admin");
  game.frames(2);
  expectRowsFitTheirText(*chat->contentForMessage);
  EXPECT_GT(engine::RectTransform::of(*chat->contentForMessage->row(1)).height(),
            2 * engine::RectTransform::of(*chat->contentForMessage->row(0)).height());
  screenshots("after_game_chat");
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace
