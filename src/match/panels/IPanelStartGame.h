#pragma once

#include <string>

class IGameController;

// The start-of-match panel with the pick-and-ban, as the match flow drives it. Sets are '/'-lists of
// role server names, already turned to the local player's side.
class IPanelStartGame {
 public:
  virtual ~IPanelStartGame() = default;

  virtual void init(IGameController& gameController, const std::string& dekorOfPlayer, bool isTournament) = 0;
  virtual void IshouldChooseRole(const std::string& buyRole, const std::string& mySet, const std::string& opponentSet,
                                 const std::string& myBan, const std::string& opponentBan) = 0;
  virtual void opponentChooseRole(const std::string& mySet, const std::string& opponentSet, const std::string& myBan,
                                  const std::string& opponentBan) = 0;
  virtual void IshouldBanRole(const std::string& buyRole, const std::string& mySet, const std::string& opponentSet,
                              const std::string& myBan, const std::string& opponentBan) = 0;
  virtual void opponentBanRole(const std::string& mySet, const std::string& opponentSet, const std::string& myBan,
                               const std::string& opponentBan) = 0;
  virtual void timerTic(int time) = 0;
  virtual void addPickedRole(const std::string& mySet, const std::string& opponentSet, const std::string& myBan,
                             const std::string& opponentBan, bool isBan, bool isLastRole) = 0;
  virtual void pickFinish() = 0;
  virtual void gameEnd() = 0;
  // Whether the panel is on the screen (the phases wait until it is not).
  virtual bool isShown() const = 0;
};
