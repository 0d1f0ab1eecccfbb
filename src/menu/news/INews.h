#pragma once

#include <string>

#include "engine/component.h"
#include "json/json.h"

// The news panel with its chat and the elections of the main role, as the sign-in and the menu
// events reach it.
class INews : public engine::Component {
 public:
  virtual void newsCome(const std::string& news1, const std::string& news2, const std::string& news3,
                        const std::string& news4, const std::string& mainRole,
                        const json::Value& arCandidatesToVote) = 0;
  virtual void addOldChat(const json::Value& oldChat) = 0;
  virtual void newMessage(const std::string& name, const std::string& message, const std::string& colorNick) = 0;
  virtual void updateCndidates(const json::Value& arCandidates) = 0;
  virtual void newMainRole(const std::string& mainRole) = 0;
};
