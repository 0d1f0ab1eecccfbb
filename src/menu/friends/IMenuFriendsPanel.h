#pragma once

#include <string>

#include "core/screens/IFriendsPanel.h"
#include "engine/component.h"
#include "json/json.h"

// The friends list of the menu (FriendsPanel): besides the private messages of the client core,
// the friend events of the menu.
class IMenuFriendsPanel : public engine::Component, public IFriendsPanel {
 public:
  virtual void addFriends(const json::Value& friends) = 0;
  virtual void UpdateNewMessagesOfFriends() = 0;
  virtual void Open(const std::string& nick) = 0;
  virtual void inviteFriendship(const std::string& nick) = 0;
  virtual void addNewFriend(const json::Value& record) = 0;
  virtual void deleteNewFriend(const json::Value& payload) = 0;
  virtual void friendOnlineOffline(const std::string& nick, bool isOnline) = 0;
  virtual void FriendWantToPlay(const std::string& nick) = 0;
};
