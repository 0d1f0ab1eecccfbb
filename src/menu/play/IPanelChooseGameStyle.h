#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "json/json.h"

class SPRITES;

// The game-style chooser with the duel list and the invitations.
class IPanelChooseGameStyle : public engine::Component {
 public:
  // Opens the chooser; callback gets the chosen style (1 or 2) to start a search with.
  virtual void show(std::function<void(int style)> callback, SPRITES* sprites) = 0;
  virtual void playersInFindCome(const json::Value& players) = 0;
  virtual void declineInvite() = 0;
  virtual void recieveInvite(const std::string& name) = 0;
};
