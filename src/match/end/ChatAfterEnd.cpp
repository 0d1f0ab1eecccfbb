/*
 * Builds the chat panel in code and keeps its messages in lines, which the list view reads back by
 * index. Incoming text enters through newMessage, which grows lines and then tells the list its
 * new count; outgoing text leaves through onMessageSendButtonClick over the shared
 * MyParametrs::socket. create has to run first, because it fills the two handles that both methods
 * use.
 */
#include "match/end/ChatAfterEnd.h"

#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/widgets/MessageChat.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// The line is stored before the count is raised, because the binder reads lines.at(index), which
// throws for an index the vector does not hold yet. With 3 lines stored, a new one takes index 3
// and the count becomes 4.
void ChatAfterEnd::newMessage(const std::string& nick, const std::string& message, const std::string& colorNick) {
  lines.push_back({nick, message, colorNick});
  contentForMessage->setCount(lines.size());
  contentForMessage->scrollToEnd();
}

void ChatAfterEnd::onMessageSendButtonClick() {
  const std::string text = textEditorMessage->text();
  // Only a wholly empty field is dropped; a text of spaces is still sent.
  if (text.empty()) return;
  if (!MyParametrs::socket) throw std::logic_error("ChatAfterEnd: no server link");
  MyParametrs::socket->Emit("messageAfterEnd", json::Value::object().add("message", text));
  // Cleared after the Emit, so when the socket is null and the exception leaves the method, the
  // typed text stays in the field.
  textEditorMessage->setText("");
}

ChatAfterEnd& ChatAfterEnd::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  // Beside the first end panel, clear of the corner where the match's smile button stands.
  engine::GameObject& root =
      ui::panel(parent, "ChatAfterEnd", {.anchor = {1, 0}, .position = {-170, 30}, .size = {750, 900}, .pivot = {1, 0}},
                theme::panel);
  auto& chat = root.addComponent<ChatAfterEnd>();
  ui::text(root, "Title", {.anchor = {0.5f, 1}, .position = {0, -20}, .size = {700, 70}, .pivot = {0.5f, 1}},
           {.fontSize = theme::font::title, .color = theme::accent})
      .setText(Texts::get("Game_Code", "ChatAfterEnd_Title"));
  engine::GameObject& list = root.addChild("List");
  engine::RectTransform::of(list).place(
      {.anchor = {0.5f, 1}, .position = {0, -110}, .size = {700, 640}, .pivot = {0.5f, 1}});
  auto& view = engine::ListView::create(list);
  view.keepAtBottom = true;
  view.rowFactory = [](engine::GameObject& content) -> engine::GameObject& {
    MessageChat& row = MessageChat::create(content);
    engine::RectTransform::of(row.gameObject()).place({.size = {700, 56}});
    return row.gameObject();
  };
  // Fills a row made by rowFactory with the line at that index. chat is captured by reference,
  // which fits because the list hangs below the chat's own object. The callback handed to init
  // does nothing.
  view.binder = [&chat](engine::GameObject& row, std::size_t index) {
    const Line& line = chat.lines.at(index);
    MessageChat& shown = *row.getComponent<MessageChat>();
    shown.init(line.nick, line.message, line.colorNick, [](const std::string&) {});
    shown.fitHeight(56);
  };
  chat.contentForMessage = view;
  // The field spans 30 to 540 of the panel's 750 units and Send spans 570 to 720, which leaves 30
  // between them; widening one means moving the other.
  engine::GameObject& field = ui::panel(
      root, "Input", {.anchor = {0, 0}, .position = {30, 30}, .size = {510, theme::buttonHeight}, .pivot = {0, 0}},
      theme::screenBackground);
  auto& input = field.addComponent<engine::InputField>();
  input.textComponent =
      ui::text(field, "Text", {.size = {480, 80}},
               {.fontSize = theme::font::body, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});
  auto& placeholder = ui::text(
      field, "Placeholder", {.size = {480, 80}},
      {.fontSize = theme::font::body, .color = theme::mutedText, .align = engine::HAlign::Left, .wrap = false});
  placeholder.setText(Texts::get("Game_Code", "ChatAfterEnd_Placeholder"));
  input.placeholder = &placeholder.gameObject();
  input.characterLimit = 200;
  chat.textEditorMessage = input;
  ui::button(root, "Send", Texts::get("Game_Code", "ChatAfterEnd_Send"),
             {.anchor = {1, 0}, .position = {-30, 30}, .size = {150, theme::buttonHeight}, .pivot = {1, 0}},
             {.color = theme::confirm, .label = {.fontSize = theme::font::button, .color = theme::text}})
      .onClick.connect(chat, &ChatAfterEnd::onMessageSendButtonClick);
  return chat;
}
