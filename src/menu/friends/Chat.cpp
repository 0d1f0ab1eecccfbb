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
#include "menu/common/CommunityWidgets.h"
#include "menu/friends/FriendsPanel.h"

namespace {

// A drag that ends this close to the end of the list lets new lines bring it to the end again.
constexpr float nearBottom = 500;

}  // namespace

std::string Chat::myColorNick() {
  return MyParametrs::isGameMaster.value_or(MyParametrs::NOGM) == MyParametrs::NOGM ? "#AAAAAA" : "#FFBE00";
}

void Chat::AddAllMesseges(const std::string& name, const json::Value& messeges) {
  Clear();
  currentFriendName = name;
  for (const json::Value& message : messeges.elements())
    chatMesseges.push_back(
        {message.field("author").text(), message.field("message").text(), message.field("colorNick").text()});
  content->setCount(chatMesseges.size());
}

void Chat::AddNewMessege(const std::string& name, const std::string& text, const std::string& colorNick) {
  chatMesseges.push_back({name, text, colorNick});
  content->setCount(chatMesseges.size());
  if (!isDrag && gameObject().activeInHierarchy()) NewMessege();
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
  community::emit("newMessageToFriend", payload);
  AddNewMessege(MyParametrs::nick, text, color);
  inputField->setText("");
}

void Chat::SendMessage() {
  community::emit("sendMessageChat", json::Value::object().add("text", inputField->text()));
  inputField->setText("");
}

void Chat::OnBeginDrag() { isDrag = true; }

void Chat::OnEndDrag() {
  const engine::ScrollRect& scroll = *content->scrollRect;
  const float range = scroll.contentHeight() - scroll.viewportHeight();
  if (range - scroll.content->anchoredPosition().y < nearBottom) isDrag = false;
}

void Chat::NewMessege() { content->scrollToEnd(); }

void Chat::onEnable() {
  // Shown: the newest lines in view, once the rows are laid out.
  startTask([this]() -> engine::Task {
    co_await engine::nextFrame();
    NewMessege();
  });
}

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
  list.rowFactory = [&chat](engine::GameObject& rowsParent) -> engine::GameObject& {
    MessageChat& row = MessageChat::create(rowsParent);
    engine::RectTransform::of(row.gameObject()).sizeDelta = {0, 56};
    row._message->bestFit = true;
    row._message->minFontSize = theme::font::caption;
    return row.gameObject();
  };
  list.binder = [&chat](engine::GameObject& row, std::size_t index) {
    const Line& line = chat.chatMesseges.at(index);
    row.getComponent<MessageChat>()->init(line.author, line.message, line.colorNick, [](const std::string&) {});
  };
  chat.content = list;
  list.scrollRect->onBeginDrag.connect(chat, &Chat::OnBeginDrag);
  list.scrollRect->onEndDrag.connect(chat, &Chat::OnEndDrag);

  chat.inputField =
      community::inputField(root, "Input", {.anchor = {0, 0}, .size = {0, theme::buttonHeight}, .pivot = {0, 0}},
                            Texts::get("Menu_Code", "FriendsMessageHint"));
  engine::RectTransform::of(chat.inputField->gameObject()).anchorMax = {1, 0};
  engine::RectTransform::of(chat.inputField->gameObject()).sizeDelta = {-2 * (200 + theme::gap), theme::buttonHeight};
  engine::Button& send =
      ui::button(root, "Send", "", {.anchor = {1, 0}, .size = {200, theme::buttonHeight}, .pivot = {1, 0}},
                 {.color = theme::confirm});
  community::picture(send.gameObject(), "Icon", {.size = {64, 64}}, "UI/icon_send");
  send.onClick.connect(chat, &Chat::SendMessageToFriend);
  // Beside it, the same input sent to the general chat.
  engine::Button& toAll = ui::button(
      root, "SendToAll", "",
      {.anchor = {1, 0}, .position = {-(200 + theme::gap), 0}, .size = {200, theme::buttonHeight}, .pivot = {1, 0}},
      {.color = theme::panelBorder});
  community::picture(toAll.gameObject(), "Icon", {.size = {64, 64}}, "UI/icon_chat");
  toAll.onClick.connect(chat, &Chat::SendMessage);
  return chat;
}
