#pragma once

#include <string>

#include "core/sprites/SPRITES.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "core/widgets/Rang.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class Chat;
class FriendInList;
class FriendsPanel;

// The friend info view of the friends panel: nick, rank, online mark, the games won and lost
// against the friend, the private conversation and the buttons to invite to a game and to delete.
class PanelRelaishiinshipFriends : public engine::Component {
 public:
  engine::Handle<Chat> chat;
  engine::Handle<engine::GameObject> onlineImage;
  engine::Handle<engine::GameObject> offlineImage;
  engine::Handle<engine::Button> _btnPlayWithFriend;
  engine::Handle<Rang> _imgRang;
  engine::Handle<engine::Text> _txtNick;
  engine::Handle<engine::Text> _txtWins;
  engine::Handle<engine::Text> _txtLoose;
  engine::Handle<AcceptMenuPanel> acceptPanel;
  engine::Handle<FriendsPanel> _friendsPanel;
  // The row shown; none until the first opening, kept when the panel returns to the list.
  engine::Handle<FriendInList> _currentFriend;

  void openFriendInfoPanel(FriendInList& friendObject, SPRITES& sprites);
  // Shows the line in the conversation when the friend of that name is the one open.
  void AddNewMessage(const std::string& name, const std::string& text, const std::string& colorName);
  void onClickDeleteFriend();
  void onClickPlayWithFriend();

  static PanelRelaishiinshipFriends& create(engine::GameObject& parent, FriendsPanel& friendsPanel,
                                            AcceptMenuPanel& acceptPanel);
};
