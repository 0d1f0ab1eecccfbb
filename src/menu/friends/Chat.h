#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "json/json.h"

class FriendsPanel;

// The private conversation with one friend: its lines in a list that reuses its rows, an input and
// a send button. The player's message is sent as "newMessageToFriend", stored with the friend and
// shown at once; a second button sends the input to the general chat ("sendMessageChat"). New
// lines bring the list to its end unless the player has scrolled away.
class Chat : public engine::Component {
 public:
  struct Line {
    std::string author;
    std::string message;
    std::string colorNick;
  };

  engine::Handle<FriendsPanel> friendsPanel;
  engine::Handle<engine::InputField> inputField;
  engine::Handle<engine::ListView> content;
  // The lines shown, in order.
  std::vector<Line> chatMesseges;
  bool isDrag = false;
  std::string currentFriendName;

  // Shows the conversation with name from a list of message records (throws on a malformed one;
  // the lines before it stay).
  void AddAllMesseges(const std::string& name, const json::Value& messeges);
  void AddNewMessege(const std::string& name, const std::string& text, const std::string& colorNick);
  void Clear();
  void SendMessageToFriend();
  // Sends "sendMessageChat" {text} and empties the input; bound to the button beside the send button.
  void SendMessage();
  void OnBeginDrag();
  void OnEndDrag();
  // Brings the list to its newest line.
  void NewMessege();

  // The player's own name colour: "#AAAAAA" without premium, "#FFBE00" with it.
  static std::string myColorNick();

  static Chat& create(engine::GameObject& parent, FriendsPanel& friendsPanel);

 protected:
  void onEnable() override;
};
