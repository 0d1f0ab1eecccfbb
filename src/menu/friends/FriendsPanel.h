#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "json/json.h"
#include "menu/friends/IMenuFriendsPanel.h"

class FriendInList;
class FriendMessage;
class PanelRelaishiinshipFriends;

// The friends panel of the menu: one row per friend (online friends first), the friend info view
// with the private conversation, the add window, and the dialogs of friendship and friend games.
// The server owns the list: rows come and go only with "newFriend", "deleteFriend" or a rebuild.
class FriendsPanel : public IMenuFriendsPanel {
 public:
  engine::Handle<engine::GameObject> _contentForFriends;
  engine::Handle<engine::GameObject> _btnAddFriend;
  std::vector<engine::Handle<FriendInList>> rows;
  engine::Handle<PanelRelaishiinshipFriends> _panelOfPlayer;
  engine::Handle<engine::GameObject> _windowAddFriend;
  engine::Handle<engine::InputField> _edtNick;
  engine::Handle<AcceptMenuPanel> _acceptPanel;
  engine::Handle<engine::AudioSource> newMessageSound;
  engine::Handle<FriendMessage> _friendMessage;
  engine::Handle<SPRITES> sprites;
  // The total unread count; its parent object is the badge (on the menu's friends button).
  engine::Handle<engine::Text> _textNewMessages;
  bool isFirstOpen = true;
  // The clip played last: "ListOfFriend" shows the list alone, "SelectFriend" the list with a friend.
  std::string _animation;
  // The menu hub's start-game request for a style (MenuController::makeDataForStartGame).
  std::function<json::Value(int style)> makeDataForStartGame;

  // Rebuilds every row from a list of friend records.
  void addFriends(const json::Value& arFriends) override;
  void addNewFriend(const json::Value& jsNewFriend) override;
  void sortedFriends();
  void UpdateNewMessagesOfFriends() override;
  // Shows the panel: "" the list, a nick that friend (nothing more when no row has that nick).
  void Open(const std::string& nickOfFriend) override;
  void onFriendClick(FriendInList& friendRow);
  void onAddClick();
  void onExitAddWindowClick();
  void onOpenAddWindowClick();
  void onCloseClick();
  void friendOnlineOffline(const std::string& nick, bool isOnline) override;
  void inviteFriendship(const std::string& nick) override;
  void FriendWantToPlay(const std::string& nick) override;
  void deleteNewFriend(const json::Value& jsDelete) override;
  void AddNewMessage(const std::string& name, const std::string& colorName, const std::string& text) override;
  void AddMyMessageInFriendInList(const std::string& name, const std::string& colorName, const std::string& text);
  void AddNewMessageInChat(const std::string& name, const std::string& text, const std::string& colorName);

  // The first row of that nick, or nullptr.
  FriendInList* findRow(const std::string& nick) const;
  // Puts the panel's layer (the object it was made under, which holds its message pop-up too) over
  // the other panels of the menu.
  void bringToFront();

  // The panel under a canvas object, hidden, with its message pop-up (a sibling, shown while the panel
  // is hidden) and its sound. The dialog is the menu's shared yes/no dialog.
  static FriendsPanel& create(engine::GameObject& parent, SPRITES& sprites, AcceptMenuPanel& acceptPanel);
  // The total unread badge under an object of the menu (its friends button), wired to the panel.
  static engine::GameObject& createNewMessagesBadge(FriendsPanel& panel, engine::GameObject& parent);

 private:
  json::Value startGameRequest() const;
  void playAnimation(const std::string& clip);
  // A row for the record, listed but not yet in its sorted place; recordIndex is the record's place
  // in MyParametrs::friends, if known.
  FriendInList& addRow(const json::Value& record, std::size_t recordIndex);
  // Moves the row at the place from to where sortedFriends would put it, the others being in
  // order already.
  void placeRow(std::size_t from);
  // The place of a row in the list, found by bisection; npos when the list is out of step.
  std::size_t placeOf(const FriendInList& row) const;
  void syncPlaced();
  void forgetRow(FriendInList& row);

  // The rows in their order on screen, each with the state it was placed by and its order key:
  // within a state the keys grow down the list, so that a row is found by bisection. A row that
  // moves to the end of the online rows takes a key above all, one that moves to the start of the
  // offline rows a key below all.
  struct Placed {
    FriendInList* row;  // compared with a row, never followed
    bool online;
    std::int64_t key;
  };
  std::vector<Placed> placed_;
  std::int64_t topKey_ = 0, bottomKey_ = 0;
  // The rows of each nick, in creation order.
  std::unordered_map<std::string, std::vector<engine::Handle<FriendInList>>> rowsByNick;
};
