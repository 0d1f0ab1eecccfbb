#pragma once

#include <string>

// What the start-up object needs of the friends panel of the menu: showing a private message that
// has just arrived (in the open conversation with its author, or as a pop-up).
class IFriendsPanel {
 public:
  virtual ~IFriendsPanel() = default;
  virtual void AddNewMessage(const std::string& name, const std::string& colorName, const std::string& text) = 0;
};
