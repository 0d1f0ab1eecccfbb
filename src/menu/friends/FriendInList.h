#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/sprites/SPRITES.h"
#include "core/widgets/Rang.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/text.h"
#include "json/json.h"

class FriendsPanel;

// One row of the friends list: nick, rank badge, online mark and the count of unread messages from
// the friend. The row reads and writes its friend record in MyParametrs::friends, where it is kept
// by its place in the list (checked against the nick, and found again by nick when the list
// changed under it), so a message or a new isOnline stored there is seen at once.
class FriendInList : public engine::Component {
 public:
  engine::Handle<engine::Text> _txtName;
  engine::Handle<engine::Text> _txtNumberNewMessage;
  engine::Handle<engine::GameObject> newMessage;
  engine::Handle<engine::GameObject> _imgOnline;
  engine::Handle<engine::GameObject> _imgOffline;
  engine::Handle<Rang> _rang;
  engine::Handle<FriendsPanel> _friendPanel;

  int newMessagesCount = 0;
  int mmr = 0;
  int wins = 0;
  int loose = 0;
  // The record as it was given to init; read only when MyParametrs::friends holds none of this nick.
  json::Value jsData;
  // Its order among the rows of its state, kept by the friends panel.
  std::int64_t orderKey = 0;
  // The place of the record in MyParametrs::friends, as last found.
  std::size_t recordIndex = std::string::npos;

  // Fills the row from a friend record; a record without one of its keys throws.
  void init(const json::Value& jsDataOfFriend, FriendsPanel& friendPanel, SPRITES& sprites);
  // Takes the friend record of that nick out of MyParametrs::friends: the one at index when it has
  // the nick, else the first of the nick. Its former place, or npos when there was none.
  static std::size_t removeRecord(const std::string& nick, std::size_t index = std::string::npos);
  // Throws, as init and the unread counts would, for a record no row can be made of.
  static void checkRecord(const json::Value& record);
  void SetNewMessagesCount();
  // The row's count to 0 and every message of every record of this nick marked read.
  void HideMewMessages();
  // Appends a message record {author, message, colorNick, isRead: true} with the player as author.
  void AddFieldData(const std::string& name, const std::string& colorName, const std::string& text);
  // The record's arMessages list (throws when the record has none).
  json::Value& GetAllMessages();
  void setOnlineStatus(bool isOnline);
  void onClick();

  const std::string& getName() const;
  int getMMR() const { return mmr; }
  int getWins() const { return wins; }
  int getLoose() const { return loose; }
  bool isOnline();
  std::size_t SibilingIndex() const { return gameObject().siblingIndex(); }
  void setSibilingIndex(std::size_t index) { gameObject().setSiblingIndex(index); }

  // The friend record of this row: the one at recordIndex in MyParametrs::friends when it has the
  // row's nick, else the first of its nick there, else jsData.
  json::Value& record();

  // A new row from the row template under parent.
  static FriendInList& instantiate(engine::GameObject& parent);

 private:
  void showOnline(bool isOnline);
};
