/*
 * Keeps the conversation in chatMesseges and shows it through a list whose binder reads that
 * vector by index, so a change to the vector is followed by setCount or append on the list. A sent
 * line goes to the friend's stored record, then to the server, then into the list. Scrolling is
 * done by tasks that move the list's content a little each frame. isDrag is set when a drag begins
 * and stays set if it ends far from the newest line, which keeps arriving lines from moving the
 * view.
 */
#include "menu/friends/Chat.h"

#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/widgets/MessageChat.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "menu/common/CommunityWidgets.h"
#include "menu/friends/FriendsPanel.h"

namespace {

// A drag that ends this close to the end of the lines lets new lines bring the view along again.
constexpr float nearBottom = 500;
// A new line, or a drag ending, glides the view to the end when the end of the lines is less than
// this far below the visible area's bottom.
constexpr float followDistance = 390;
// Scroll speeds, in units a second: after a new line; after a drag and for NewMessege.
constexpr float lineSpeed = 300, dragSpeed = 600;
// A row is at least this high.
constexpr float minRowHeight = 56;

}  // namespace

// An unset isGameMaster counts as NOGM, so the grey is also the colour before the value is known.
std::string Chat::myColorNick() {
  return MyParametrs::isGameMaster.value_or(MyParametrs::NOGM) == MyParametrs::NOGM ? "#AAAAAA" : "#FFBE00";
}

void Chat::AddAllMesseges(const std::string& name, const json::Value& messeges) {
  Clear();
  currentFriendName = name;
  try {
    for (const json::Value& message : messeges.elements())
      chatMesseges.push_back(
          {message.field("author").text(), message.field("message").text(), message.field("colorNick").text()});
  } catch (...) {
    // The lines read before the bad record stay in the vector, so the list gets their count before
    // the exception goes on; otherwise it would still show the 0 rows set by Clear.
    content->setCount(chatMesseges.size());
    throw;
  }
  content->setCount(chatMesseges.size());
}

void Chat::AddNewMessege(const std::string& name, const std::string& text, const std::string& colorNick) {
  // Stored before the append, because the binder looks the new row's line up in the vector.
  chatMesseges.push_back({name, text, colorNick});
  content->append();
  // A hidden chat starts no glide; onEnable brings the view to the end when it is shown again.
  if (!isDrag && gameObject().activeInHierarchy()) startTask(UpdateChatStart());
}

void Chat::Clear() {
  chatMesseges.clear();
  content->setCount(0);
}

void Chat::SendMessageToFriend() {
  const std::string color = myColorNick();
  const std::string text = inputField->text();
  const json::Value payload = json::Value::object()
                                  .add("message", text)
                                  .add("colorNick", color)
                                  .add("target", currentFriendName)
                                  .add("isRead", false);
  if (FriendsPanel* panel = friendsPanel.get()) panel->AddMyMessageInFriendInList(currentFriendName, color, text);
  // This throws when there is no server link, and the input is emptied only further down, so the
  // typed text is then still there.
  community::emit("newMessageToFriend", payload);
  AddNewMessege(MyParametrs::nick, text, color);
  inputField->setText("");
}

void Chat::SendMessage() {
  community::emit("sendMessageChat", json::Value::object().add("text", inputField->text()));
  inputField->setText("");
}

bool Chat::nearEnd() const {
  const engine::ScrollRect& scroll = *content->scrollRect;
  // Content height less the scrolled distance and the visible height is what lies hidden below.
  // With 2000 of content, 700 visible and 1000 scrolled, 300 is left and the view counts as near;
  // at 900 scrolled, 400 is left and it does not.
  return scroll.contentHeight() - scroll.content->anchoredPosition().y - scroll.viewportHeight() < followDistance;
}

void Chat::scrollBy(float units) {
  engine::RectTransform& lines = *content->scrollRect->content;
  const engine::Vec2 at = lines.anchoredPosition();
  lines.setAnchoredPosition({at.x, at.y + units});
}

void Chat::OnBeginDrag() {
  // The stored glide is stopped so that it does not pull against the player's drag.
  normalizedContentPosotion.stop();
  isDrag = true;
}

void Chat::OnEndDrag() {
  const engine::ScrollRect& scroll = *content->scrollRect;
  // The normalized position is 0 at the newest line, and nearBottom is turned into a share of the
  // content height. With 2000 of content the limit is 0.25; if 700 is visible, that is 325 of the
  // 1300 scrollable units. Beyond it isDrag stays true and new lines leave the view alone.
  if (scroll.verticalNormalizedPosition() < nearBottom / scroll.contentHeight()) isDrag = false;
  if (nearEnd()) startTask(UpdateChat(dragSpeed));
}

void Chat::NewMessege() { startTask(UpdateChat(dragSpeed)); }

engine::Task Chat::UpdateChat(float speed) {
  co_await engine::nextFrame();
  for (;;) {
    // Scaled by frame time: at 300 units a second a frame of 0.02 s moves 6 units. The end is
    // tested after each step, so lines added during the glide are scrolled to as well.
    scrollBy(speed * static_cast<float>(engine().time().deltaTime));
    if (content->scrollRect->verticalNormalizedPosition() <= 0) {
      // The handle is cleared before the task ends, so it does not go on naming a finished scroll.
      normalizedContentPosotion = {};
      co_return;
    }
    co_await engine::nextFrame();
  }
}

engine::Task Chat::UpdateChatStart() {
  co_await engine::nextFrame();
  const engine::ScrollRect& scroll = *content->scrollRect;
  // When all lines fit in the visible area there is nothing to scroll.
  if (scroll.contentHeight() <= scroll.viewportHeight()) co_return;
  // Read before the layout catches up, as the view was when the line came.
  const bool follow = nearEnd();
  // From here the new row's height counts. If 350 units were hidden and the row adds 80, nearEnd
  // would now see 430 and say no, while follow still holds the yes from before.
  engine::UiSystem::of(engine()).layout();
  if (follow) normalizedContentPosotion = startTask(UpdateChat(lineSpeed));
}

engine::Task Chat::Delay() {
  co_await engine::nextFrame();
  // The speed grows with the content so that one step normally reaches the end: 2000 units high
  // gives 200000 a second, or 3200 in a frame of 0.016 s.
  normalizedContentPosotion = startTask(UpdateChat(content->scrollRect->contentHeight() * 100));
}

void Chat::onEnable() { startTask(Delay()); }

Chat& Chat::create(engine::GameObject& parent, FriendsPanel& friendsPanel) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("Chat");
  engine::RectTransform::of(root).stretch();
  auto& chat = root.addComponent<Chat>();
  chat.friendsPanel = friendsPanel;

  engine::GameObject& lines = ui::panel(root, "Lines", {}, theme::faded(theme::black, 0.25f));
  engine::RectTransform::of(lines).stretch(0, 0, theme::buttonHeight + theme::gap, 0);
  engine::ListView& list = engine::ListView::create(lines);
  if (auto* group = list.scrollRect->content->gameObject().getComponent<engine::VerticalLayoutGroup>()) {
    group->padding = {16, 16, 10, 10};
    group->spacing = 6;
  }
  list.rowFactory = [](engine::GameObject& rowsParent) -> engine::GameObject& {
    return MessageChat::create(rowsParent).gameObject();
  };
  // Rows are reused for other lines, so everything a row shows is set again here. The vector's
  // at() throws if the list's count ever exceeds the lines held.
  list.binder = [&chat](engine::GameObject& row, std::size_t index) {
    const Line& line = chat.chatMesseges.at(index);
    MessageChat& shown = *row.getComponent<MessageChat>();
    shown.init(line.author, line.message, line.colorNick, [](const std::string&) {});
    shown.fitHeight(minRowHeight);
  };
  chat.content = list;
  list.scrollRect->onBeginDrag.connect(chat, &Chat::OnBeginDrag);
  list.scrollRect->onEndDrag.connect(chat, &Chat::OnEndDrag);

  chat.inputField =
      community::inputField(root, "Input", {.anchor = {0, 0}, .size = {0, theme::buttonHeight}, .pivot = {0, 0}},
                            Texts::get("Menu_Code", "FriendsMessageHint"));
  engine::RectTransform::of(chat.inputField->gameObject()).anchorMax = {1, 0};
  // With the anchors spanning the parent's width, a negative width is an inset: it leaves 200 for
  // the send button and a gap beside it.
  engine::RectTransform::of(chat.inputField->gameObject()).sizeDelta = {-(200 + theme::gap), theme::buttonHeight};
  engine::Button& send =
      ui::button(root, "Send", "", {.anchor = {1, 0}, .size = {200, theme::buttonHeight}, .pivot = {1, 0}},
                 {.color = theme::confirm});
  community::picture(send.gameObject(), "Icon", {.size = {64, 64}}, "UI/icon_send");
  send.onClick.connect(chat, &Chat::SendMessageToFriend);
  return chat;
}
