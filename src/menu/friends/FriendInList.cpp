/*
 * Builds a friend's row and ties it to that friend's record in the shared list
 * MyParametrs::friends. A row is made by instantiate and then filled by init, which has to come
 * before the other calls because the nick in the name label is the key by which record() finds the
 * data. Online state and sent messages are written through record(), so they land in the shared
 * list whenever it holds the nick. The static checkRecord and removeRecord need no row: the
 * friends panel uses them to vet a record before making one and to drop the record of a deleted
 * friend.
 */
#include "menu/friends/FriendInList.h"

#include "core/files/MyDebug.h"
#include "core/state/MyParametrs.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menu/friends/FriendsPanel.h"

void FriendInList::init(const json::Value& jsDataOfFriend, FriendsPanel& friendPanel, SPRITES& sprites) {
  jsData = jsDataOfFriend;
  _friendPanel = friendPanel;
  mmr = jsData.field("mmr").toInt();
  wins = jsData.field("wins").toInt();
  loose = jsData.field("loose").toInt();
  const std::string& nick = jsData.field("nick").text();
  // The label is set before SetNewMessagesCount, which reaches the messages through record() and
  // so compares nicks with this text.
  _txtName->setText(nick);
  showOnline(jsData.field("isOnline").boolean());
  _rang->setRang(sprites, mmr);
  SetNewMessagesCount();
  MyDebug::Log("FriendInList init mmr - " + std::to_string(mmr) + " nick - " + nick);
}

void FriendInList::checkRecord(const json::Value& record) {
  // The values are not used; the reads are made so that a wrong one throws here, before a row
  // exists.
  for (const char* count : {"mmr", "wins", "loose"}) record.field(count).number();
  record.field("nick").text();
  if (!record.has("arMessages")) throw json::Error("the friend record has no list \"arMessages\"");
  for (const json::Value& message : record.field("arMessages").elements()) message.field("author").text();
}

std::size_t FriendInList::removeRecord(const std::string& nick, std::size_t index) {
  json::Value& friends = MyParametrs::friends;
  if (!friends.isArray()) return std::string::npos;
  const std::size_t count = friends.size();
  // The given index is only a hint and is checked against the nick. The default npos is never
  // below count, so it leads straight to the search. For nicks A, B, C with index 1 and nick C,
  // the check fails and the search finds 2.
  if (index >= count || friends.at(index).field("nick").tryText() != nick) {
    index = std::string::npos;
    for (std::size_t i = 0; i < count && index == std::string::npos; ++i)
      if (friends.at(i).field("nick").tryText() == nick) index = i;
  }
  if (index != std::string::npos) friends.removeElement(index);
  // The caller needs the former place to lower the recordIndex of rows whose records came after
  // it.
  return index;
}

json::Value& FriendInList::record() {
  json::Value& friends = MyParametrs::friends;
  if (!friends.isArray()) return jsData;
  const std::size_t count = friends.size();
  if (recordIndex < count && friends.at(recordIndex).field("nick").tryText() == getName())
    return friends.at(recordIndex);
  for (std::size_t i = 0; i < count; ++i) {
    json::Value& candidate = friends.at(i);
    if (candidate.field("nick").tryText() == getName()) {
      // The place found is remembered, so the next call succeeds on the check above without a
      // search.
      recordIndex = i;
      return candidate;
    }
  }
  // A write to this fallback changes only the row's own copy, not the shared list.
  return jsData;
}

json::Value& FriendInList::GetAllMessages() {
  json::Value& friendRecord = record();
  if (!friendRecord.has("arMessages"))
    throw json::Error("the friend record of " + getName() + " has no list \"arMessages\"");
  return friendRecord.at("arMessages");
}

void FriendInList::SetNewMessagesCount() {
  // Only unread messages by others count; the player's own are sent with isRead false and must not
  // raise the badge. In a fresh row, three unread messages of which one is the player's give 2.
  for (const json::Value& message : GetAllMessages().elements())
    if (message.field("author").text() != MyParametrs::nick && !message.field("isRead").boolean()) ++newMessagesCount;
  if (newMessagesCount <= 0) {
    newMessagesCount = 0;
    newMessage->setActive(false);
  } else {
    _txtNumberNewMessage->setText(std::to_string(newMessagesCount));
    newMessage->setActive(true);
  }
}

void FriendInList::HideMewMessages() {
  newMessagesCount = 0;
  newMessage->setActive(false);
  // Without a stored list the row's count and badge are still cleared.
  if (!MyParametrs::friends.isArray()) return;
  const std::size_t count = MyParametrs::friends.elements().size();
  for (std::size_t i = 0; i < count; ++i) {
    json::Value& friendRecord = MyParametrs::friends.at(i);
    // Goes through the whole list rather than record(), so that records sharing the nick are all
    // marked. One without a message list is skipped here, where GetAllMessages would throw.
    if (friendRecord.field("nick").tryText() != getName() || !friendRecord.has("arMessages")) continue;
    json::Value& messages = friendRecord.at("arMessages");
    const std::size_t n = messages.elements().size();
    for (std::size_t m = 0; m < n; ++m) messages.at(m).set("isRead", true);
  }
}

void FriendInList::AddFieldData(const std::string& name, const std::string& colorName, const std::string& text) {
  (void)name;
  // Stored as already read, so the player's own line never counts as new.
  GetAllMessages().append(json::Value::object()
                              .add("author", MyParametrs::nick)
                              .add("message", text)
                              .add("colorNick", colorName)
                              .add("isRead", true));
}

void FriendInList::setOnlineStatus(bool isOnline) {
  // The friends panel takes the marks as the state the row was last sorted by, so it looks up the
  // row's place before calling this.
  record().set("isOnline", isOnline);
  showOnline(isOnline);
}

void FriendInList::showOnline(bool isOnline) {
  _imgOnline->setActive(isOnline);
  _imgOffline->setActive(!isOnline);
}

bool FriendInList::isOnline() { return record().field("isOnline").boolean(); }

void FriendInList::onClick() {
  // A click does nothing once the panel is gone.
  if (FriendsPanel* panel = _friendPanel.get()) panel->onFriendClick(*this);
}

// The label's text doubles as the row's identity: changing it would point record() at another
// friend.
const std::string& FriendInList::getName() const { return _txtName->text(); }

FriendInList& FriendInList::instantiate(engine::GameObject& parent) {
  namespace ui = engine::ui;
  // Static, so the template is described once and shared by all rows made here.
  static const engine::Prefab<FriendInList> row("FriendInList", [](engine::GameObject& root) -> FriendInList& {
    engine::RectTransform::of(root).sizeDelta = {0, 120};
    ui::image(root, theme::panel);
    auto& button = root.addComponent<engine::Button>();
    auto& friendRow = root.addComponent<FriendInList>();
    button.onClick.connect(friendRow, &FriendInList::onClick);

    engine::GameObject& rangSlot = root.addChild("RangSlot");
    engine::RectTransform::of(rangSlot).place({.anchor = {0, 0.5f}, .position = {70, 0}, .size = {160, 200}});
    Rang& rang = Rang::create(rangSlot);
    rang.gameObject().transform().setLocalScale({0.5f, 0.5f, 1});
    friendRow._rang = rang;

    friendRow._txtName =
        ui::text(root, "Name", {.anchor = {0, 0.5f}, .position = {150, 0}, .size = {420, 80}, .pivot = {0, 0.5f}},
                 {.fontSize = theme::font::body,
                  .color = theme::text,
                  .align = engine::HAlign::Left,
                  .wrap = false,
                  .ellipsis = true});
    friendRow._txtName->bestFit = true;
    friendRow._txtName->minFontSize = theme::font::caption;
    // Markup in a nick is shown as plain characters instead of being applied.
    friendRow._txtName->setRichText(false);

    // Both marks use the same place; showOnline keeps exactly one of them active.
    const ui::Place mark{.anchor = {1, 0.5f}, .position = {-150, 0}, .size = {28, 28}};
    friendRow._imgOnline = ui::panel(root, "Online", mark, theme::confirm);
    friendRow._imgOffline = ui::panel(root, "Offline", mark, theme::mutedText);

    engine::GameObject& badge =
        ui::panel(root, "NewMessage", {.anchor = {1, 0.5f}, .position = {-70, 0}, .size = {76, 56}}, theme::accent);
    friendRow.newMessage = badge;
    friendRow._txtNumberNewMessage = ui::text(badge, "Count", {.anchor = {0.5f, 0.5f}, .size = {76, 56}},
                                              {.fontSize = theme::font::body, .color = theme::text, .wrap = false});
    // Stays hidden until SetNewMessagesCount finds something unread.
    badge.setActive(false);
    return friendRow;
  });
  return row.instantiate(&parent);
}
