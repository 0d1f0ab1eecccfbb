#pragma once

#include "core/screens/IFriendsPanel.h"
#include "engine/component.h"

// What the client core needs of the menu hub, which the menu implements: its friends panel.
class IMenuController : public engine::Component {
 public:
  // The hub's friends panel, or nullptr when the scene gave it none.
  virtual IFriendsPanel* friendsPanel() = 0;
};
