#include "menu/friends/FriendsPanel.h"

#include <algorithm>
#include <stdexcept>

#include "core/files/MyDebug.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menu/common/CommunityWidgets.h"
#include "menu/friends/FriendInList.h"
#include "menu/friends/FriendMessage.h"
#include "menu/friends/PanelRelaishiinshipFriends.h"

namespace {

// The style of every game with a friend.
constexpr int friendGameStyle = 2;

}  // namespace

void FriendsPanel::addFriends(const json::Value& arFriends) {
  for (const auto& row : rows)
    if (FriendInList* r = row.get()) engine().destroyImmediate(r->gameObject());
  rows.clear();
  rowsByNick.clear();
  placed_.clear();
  if (!arFriends.isNull()) {
    // Rows made from the stored list know their records' places in it.
    const bool stored = &arFriends == &MyParametrs::friends;
    std::size_t index = 0;
    // The list comes from the server: a record that cannot be shown is left out, so one bad friend
    // never keeps the menu from opening.
    for (const json::Value& record : arFriends.elements()) {
      const std::size_t at = index++;
      try {
        FriendInList::checkRecord(record);
      } catch (const std::exception& e) {
        MyDebug::Log(std::string("A friend record left out - ") + e.what());
        continue;
      }
      addRow(record, stored ? at : std::string::npos);
    }
  }
  // Sorted once for the whole list.
  _btnAddFriend->setSiblingIndex(rows.size());
  sortedFriends();
}

void FriendsPanel::addNewFriend(const json::Value& jsNewFriend) {
  // The menu event receiver has just appended the record to the stored list.
  const std::size_t last = MyParametrs::friends.isArray() ? MyParametrs::friends.size() - 1 : std::string::npos;
  FriendInList& row = addRow(jsNewFriend, last);
  _btnAddFriend->setSiblingIndex(rows.size());
  // A stable sort leaves a new offline row last; a new online one becomes the last online row.
  row.orderKey = ++topKey_;
  placed_.push_back({&row, row.isOnline(), row.orderKey});
  if (placed_.size() != rows.size()) return sortedFriends();
  if (row.isOnline()) placeRow(placed_.size() - 1);
}

FriendInList& FriendsPanel::addRow(const json::Value& record, std::size_t recordIndex) {
  FriendInList& row = FriendInList::instantiate(*_contentForFriends);
  row.recordIndex = recordIndex;
  try {
    row.init(record, *this, *sprites);
  } catch (...) {
    // A record that cannot be shown leaves no half-made row behind.
    engine().destroyImmediate(row.gameObject());
    throw;
  }
  rows.emplace_back(row);
  rowsByNick[row.getName()].emplace_back(row);
  return row;
}

void FriendsPanel::sortedFriends() {
  // Online rows first; the rows of one state, and whatever else the content holds after them,
  // keep their order.
  _contentForFriends->stableSortChildren([](const engine::GameObject& child) {
    FriendInList* row = child.getComponent<FriendInList>();
    return row ? (row->isOnline() ? 0 : 1) : 2;
  });
  syncPlaced();
}

void FriendsPanel::syncPlaced() {
  placed_.clear();
  topKey_ = bottomKey_ = 0;
  engine::GameObject& content = *_contentForFriends;
  for (std::size_t i = 0; i < content.childCount(); ++i)
    if (FriendInList* row = content.child(i).getComponent<FriendInList>()) {
      row->orderKey = ++topKey_;
      placed_.push_back({row, row->isOnline(), row->orderKey});
    }
}

std::size_t FriendsPanel::placeOf(const FriendInList& row) const {
  // In the order of the list: online before offline, then by order key. The marks show the state
  // the row was placed by.
  const bool online = row._imgOnline && row._imgOnline->activeSelf();
  const auto before = [&](const Placed& p) { return p.online != online ? p.online : p.key < row.orderKey; };
  const auto it = std::partition_point(placed_.begin(), placed_.end(), before);
  const std::size_t at = static_cast<std::size_t>(it - placed_.begin());
  const engine::GameObject& content = *_contentForFriends;
  if (it == placed_.end() || it->row != &row || at >= content.childCount() || &content.child(at) != &row.gameObject())
    return std::string::npos;
  return at;
}

void FriendsPanel::placeRow(std::size_t from) {
  // The other rows are in order: the row goes after the last online one (an online row becomes
  // the last online row, an offline one the first offline row, as a stable sort would place it).
  std::size_t lo = 0, hi = placed_.size() - 1;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (placed_[mid < from ? mid : mid + 1].online) lo = mid + 1;
    else hi = mid;
  }
  if (lo == from) return;
  const auto at = [&](std::size_t i) { return placed_.begin() + static_cast<std::ptrdiff_t>(i); };
  if (from < lo) std::rotate(at(from), at(from + 1), at(lo + 1));
  else std::rotate(at(lo), at(from), at(from + 1));
  _contentForFriends->moveChild(from, lo);
}

void FriendsPanel::UpdateNewMessagesOfFriends() {
  int count = 0;
  if (MyParametrs::friends.isArray())
    for (const json::Value& record : MyParametrs::friends.elements()) {
      // A record without a message list is one the rows left out.
      if (!record.field("arMessages").isArray()) continue;
      for (const json::Value& message : record.field("arMessages").elements())
        if (!message.field("isRead").boolean()) ++count;
    }
  engine::Text* total = _textNewMessages.get();
  if (!total) return;
  total->setText(std::to_string(count));
  if (engine::GameObject* badge = total->gameObject().parent()) badge->setActive(count != 0);
}

void FriendsPanel::playAnimation(const std::string& clip) {
  _animation = clip;
  if (PanelRelaishiinshipFriends* info = _panelOfPlayer.get()) info->gameObject().setActive(clip == "SelectFriend");
}

void FriendsPanel::bringToFront() {
  if (engine::GameObject* layer = gameObject().parent()) layer->setAsLastSibling();
}

void FriendsPanel::Open(const std::string& nickOfFriend) {
  MyDebug::Log("Open nick - " + nickOfFriend);
  bringToFront();
  gameObject().setActive(true);
  if (nickOfFriend.empty()) {
    isFirstOpen = true;
    playAnimation("ListOfFriend");
    return;
  }
  if (FriendInList* row = findRow(nickOfFriend)) onFriendClick(*row);
}

void FriendsPanel::onFriendClick(FriendInList& friendRow) {
  if (isFirstOpen) {
    isFirstOpen = false;
    playAnimation("SelectFriend");
  }
  _panelOfPlayer->openFriendInfoPanel(friendRow, *sprites);
  UpdateNewMessagesOfFriends();
}

void FriendsPanel::onAddClick() {
  community::emit("AddFriend", json::Value::object().add("nick", _edtNick->text()));
  onExitAddWindowClick();
}

void FriendsPanel::onExitAddWindowClick() {
  _windowAddFriend->setActive(false);
  _edtNick->setText("");
}

void FriendsPanel::onOpenAddWindowClick() { _windowAddFriend->setActive(true); }

void FriendsPanel::onCloseClick() { gameObject().setActive(false); }

void FriendsPanel::friendOnlineOffline(const std::string& nick, bool isOnline) {
  const auto found = rowsByNick.find(nick);
  // Rows of other nicks did not change, so the list is still in order without a row of this one.
  if (found == rowsByNick.end() || found->second.empty()) return;
  FriendInList* row = found->second.front().get();
  if (!row) return sortedFriends();
  const std::size_t from = placeOf(*row);
  const bool wasOnline = from != std::string::npos && placed_[from].online;
  row->setOnlineStatus(isOnline);
  // Other rows sharing the nick may share the change, and a list out of step is sorted whole.
  if (found->second.size() > 1 || from == std::string::npos) return sortedFriends();
  // Otherwise only this row moves, when its state changed: to the end of the online rows or to
  // the start of the offline ones.
  if (wasOnline == isOnline) return;
  row->orderKey = isOnline ? ++topKey_ : --bottomKey_;
  placed_[from] = {row, isOnline, row->orderKey};
  placeRow(from);
}

void FriendsPanel::inviteFriendship(const std::string& nick) {
  _acceptPanel->show(
      nick + Texts::get("Menu_Code", "WantToBeYouFriend"),
      [nick] { community::emit("AcceptFriendship", json::Value::object().add("nick", nick)); }, nullptr);
}

void FriendsPanel::FriendWantToPlay(const std::string& nick) {
  const json::Value answer = json::Value::object().add("FriendNick", nick);
  _acceptPanel->show(
      nick + Texts::get("Menu_Code", "WantToPlayWithYou"),
      [this, answer] {
        json::Value yes = answer;
        yes.add("Solution", "yes").add("dataFromClient", startGameRequest());
        community::emit("FriendSolutionTOPlay", yes);
      },
      [answer] {
        json::Value no = answer;
        no.add("Solution", "no");
        community::emit("FriendSolutionTOPlay", no);
      });
}

void FriendsPanel::deleteNewFriend(const json::Value& jsDelete) {
  const std::string& nick = jsDelete.field("nick").text();
  FriendInList* row = findRow(nick);
  if (!row) return;
  // The friend on screen is gone: back to the list, so that nothing more is done for them.
  PanelRelaishiinshipFriends* info = _panelOfPlayer.get();
  const bool onScreen =
      gameObject().activeInHierarchy() && info && info->gameObject().activeSelf() && info->_currentFriend.get() == row;
  const std::size_t removed = FriendInList::removeRecord(nick, row->recordIndex);
  forgetRow(*row);
  std::erase_if(placed_, [&](const Placed& p) { return p.row == row; });
  engine().destroyImmediate(row->gameObject());
  // The records after the removed one moved up by one.
  if (removed != std::string::npos)
    for (const auto& other : rows)
      if (FriendInList* r = other.get(); r && r->recordIndex != std::string::npos && r->recordIndex > removed)
        --r->recordIndex;
  if (onScreen) Open("");
}

void FriendsPanel::forgetRow(FriendInList& row) {
  std::erase_if(rows, [&](const engine::Handle<FriendInList>& r) { return r.get() == &row; });
  const auto found = rowsByNick.find(row.getName());
  if (found == rowsByNick.end()) return;
  std::erase_if(found->second, [&](const engine::Handle<FriendInList>& r) { return r.get() == &row; });
  if (found->second.empty()) rowsByNick.erase(found);
}

void FriendsPanel::AddNewMessage(const std::string& name, const std::string& colorName, const std::string& text) {
  const bool shown = gameObject().activeInHierarchy();
  MyDebug::MyLog(std::string("AddNewMessage ") + (shown ? "True" : "False"), MyDebug::shownLayer);
  if (shown) {
    AddNewMessageInChat(name, text, colorName);
    return;
  }
  bringToFront();
  if (engine::AudioSource* sound = newMessageSound.get()) sound->play();
  _friendMessage->ShowMessage(name, text);
}

void FriendsPanel::AddMyMessageInFriendInList(const std::string& name, const std::string& colorName,
                                              const std::string& text) {
  if (FriendInList* row = findRow(name)) row->AddFieldData(name, colorName, text);
}

void FriendsPanel::AddNewMessageInChat(const std::string& name, const std::string& text, const std::string& colorName) {
  _panelOfPlayer->AddNewMessage(name, text, colorName);
}

FriendInList* FriendsPanel::findRow(const std::string& nick) const {
  const auto found = rowsByNick.find(nick);
  if (found == rowsByNick.end()) return nullptr;
  for (const auto& row : found->second)
    if (FriendInList* r = row.get()) return r;
  return nullptr;
}

json::Value FriendsPanel::startGameRequest() const {
  if (!makeDataForStartGame) throw std::runtime_error("the friends panel has no start-game request");
  return makeDataForStartGame(friendGameStyle);
}

FriendsPanel& FriendsPanel::create(engine::GameObject& parent, SPRITES& sprites, AcceptMenuPanel& acceptPanel) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("FriendsPanel");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::screenBackground);
  auto& panel = root.addComponent<FriendsPanel>();
  panel.sprites = sprites;
  panel._acceptPanel = acceptPanel;

  community::heading(root, Texts::get("Menu_Code", "FriendsTitle"));
  community::closeButton(root).onClick.connect(panel, &FriendsPanel::onCloseClick);

  // The list of friends, with the add button after the last row.
  engine::GameObject& list =
      ui::panel(root, "List",
                {.anchor = {0, 0}, .position = {theme::padding, theme::padding}, .size = {700, 880}, .pivot = {0, 0}},
                theme::panel);
  community::belowHeading(list);
  auto& scroll = engine::ScrollRect::create(list);
  if (auto* group = scroll.content->gameObject().getComponent<engine::VerticalLayoutGroup>()) {
    group->spacing = 12;
    group->padding = {12, 12, 12, 12};
  }
  panel._contentForFriends = scroll.content->gameObject();
  engine::Button& add =
      ui::button(scroll.content->gameObject(), "AddFriend", Texts::get("Menu_Code", "FriendsAdd"), {},
                 {.color = theme::accent, .label = {.fontSize = theme::font::button, .color = theme::text}});
  engine::RectTransform::of(add.gameObject()).sizeDelta = {0, theme::buttonHeight};
  add.onClick.connect(panel, &FriendsPanel::onOpenAddWindowClick);
  panel._btnAddFriend = add.gameObject();

  // The friend info view, right of the list.
  engine::GameObject& infoSlot = root.addChild("InfoSlot");
  engine::RectTransform::of(infoSlot).place(
      {.anchor = {1, 0}, .position = {-theme::padding, theme::padding}, .size = {1210, 880}, .pivot = {1, 0}});
  community::belowHeading(infoSlot);
  panel._panelOfPlayer = PanelRelaishiinshipFriends::create(infoSlot, panel, acceptPanel);
  panel._panelOfPlayer->gameObject().setActive(false);

  // The add window.
  engine::GameObject& window = root.addChild("WindowAddFriend");
  engine::RectTransform::of(window).stretch();
  ui::image(window, theme::backdrop);
  engine::GameObject& box = ui::panel(window, "Box", {.size = {1000, 420}}, theme::modal);
  ui::text(box, "Title", {.anchor = {0.5f, 1}, .position = {0, -30}, .size = {900, 80}, .pivot = {0.5f, 1}},
           {.fontSize = theme::font::title, .color = theme::text})
      .setText(Texts::get("Menu_Code", "FriendsAddTitle"));
  panel._edtNick = community::inputField(box, "Nick", {.anchor = {0.5f, 0.5f}, .position = {0, 10}, .size = {900, 100}},
                                         Texts::get("Menu_Code", "FriendsNickHint"));
  const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
  ui::button(box, "Send", Texts::get("Menu_Code", "FriendsSend"),
             {.anchor = {0.5f, 0}, .position = {-220, 30}, .size = {380, theme::buttonHeight}, .pivot = {0.5f, 0}},
             {.color = theme::confirm, .label = label})
      .onClick.connect(panel, &FriendsPanel::onAddClick);
  ui::button(box, "Close", Texts::get("Menu_Code", "FriendsCancel"),
             {.anchor = {0.5f, 0}, .position = {220, 30}, .size = {380, theme::buttonHeight}, .pivot = {0.5f, 0}},
             {.color = theme::cancel, .label = label})
      .onClick.connect(panel, &FriendsPanel::onExitAddWindowClick);
  window.setActive(false);
  panel._windowAddFriend = window;

  // On an object of its own: a source stops while its object is hidden, and the panel is then.
  auto& sound = parent.addChild("FriendMessageSound").addComponent<engine::AudioSource>();
  sound.setClip("Sounds/smile_pop");
  panel.newMessageSound = sound;

  root.setActive(false);
  panel._friendMessage = FriendMessage::create(parent, panel);
  return panel;
}

engine::GameObject& FriendsPanel::createNewMessagesBadge(FriendsPanel& panel, engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& badge =
      ui::panel(parent, "NewMessages", {.anchor = {1, 1}, .position = {10, 10}, .size = {64, 52}, .pivot = {1, 1}},
                theme::cancel);
  panel._textNewMessages = ui::text(badge, "Count", {.size = {64, 52}},
                                    {.fontSize = theme::font::caption, .color = theme::text, .wrap = false});
  badge.setActive(false);
  return badge;
}
