#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/task.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "json/json.h"

class FriendsPanel;

// The private conversation with one friend: its lines in a list that reuses its rows, an input and
// a send button. The player's message is sent as "newMessageToFriend", stored with the friend and
// shown at once. The view scrolls to its newest line when shown, and glides to a new line unless
// the player has scrolled away from the end.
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
  // The scroll task that is running, if any.
  engine::TaskHandle normalizedContentPosotion;
  bool isDrag = false;
  std::string currentFriendName;

  // Shows the conversation with name from a list of message records (throws on a malformed one;
  // the lines before it stay).
  void AddAllMesseges(const std::string& name, const json::Value& messeges);
  void AddNewMessege(const std::string& name, const std::string& text, const std::string& colorNick);
  void Clear();
  void SendMessageToFriend();
  // Sends "sendMessageChat" {text} and empties the input. No control of the view is bound to it:
  // the server answers nothing and no screen shows what it sends.
  void SendMessage();
  void OnBeginDrag();
  void OnEndDrag();
  // Starts a scroll to the newest line at 600 units a second.
  void NewMessege();

  // Scrolls the lines up at speed units a second until the newest line is in view.
  engine::Task UpdateChat(float speed);
  // After a new line: scrolls to it when the view was at the end of the lines.
  engine::Task UpdateChatStart();
  // When shown: to the newest line at once.
  engine::Task Delay();

  // The player's own name colour: "#AAAAAA" without premium, "#FFBE00" with it.
  static std::string myColorNick();

  static Chat& create(engine::GameObject& parent, FriendsPanel& friendsPanel);

 protected:
  void onEnable() override;

 private:
  // True when the end of the lines is within followDistance below the bottom of the visible area.
  bool nearEnd() const;
  void scrollBy(float units);
};
