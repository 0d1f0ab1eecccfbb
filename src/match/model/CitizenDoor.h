#pragma once

#include <functional>
#include <memory>
#include <string>

class Citizen;
class IRole;

// What a door does when the player taps it while it is armed: the citizen behind it and, for roles
// that target a role instead of a door, that role (else null). An empty action arms no choice.
using CitizenAction = std::function<void(const std::shared_ptr<Citizen>&, const std::shared_ptr<IRole>&)>;

// A citizen's door on the table, as the citizen drives it; the door component IconCitizen implements it.
class CitizenDoor {
 public:
  virtual ~CitizenDoor() = default;

  virtual void setActionOnClick(CitizenAction action, const std::string& textOfAction) = 0;
  virtual void setDisabled(bool isDisabled) = 0;
  // Shows an action received by this citizen; a null role clears it.
  virtual void recieveAction(const std::shared_ptr<IRole>& role, int numberOfAction) = 0;
  virtual void setDie(bool isDie, bool isResurected) = 0;
  // The tutorial pulse that points at the doors.
  virtual void playAnimForHelp(bool isPlay) = 0;
};
