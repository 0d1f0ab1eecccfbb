#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class FriendsPanel;

// The pop-up for a private message that arrives while the friends panel is hidden: the author,
// the text, a button that opens the conversation and one that closes the pop-up.
class FriendMessage : public engine::Component {
 public:
  static constexpr double closingSeconds = 0.25;

  engine::Handle<engine::Button> close;
  engine::Handle<engine::Button> openChat;
  engine::Handle<engine::Text> nick;
  engine::Handle<engine::Text> text;
  engine::Handle<FriendsPanel> menuController;
  std::string currentName;

  void ShowMessage(const std::string& name, const std::string& text);
  // Makes the buttons inert and plays the closing fade, which ends in Disable.
  void Close();
  void Disable();
  void OpenChat();

  static FriendMessage& create(engine::GameObject& parent, FriendsPanel& friendsPanel);
};
