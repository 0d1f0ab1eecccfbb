#pragma once

#include <memory>
#include <string>

#include "match/model/CitizenDoor.h"
#include "roles/IRole.h"

class GameController;

// One seat of the table: the citizen's door number, its role as this player knows it and its door.
class Citizen {
 public:
  // role must not be null (std::invalid_argument).
  Citizen(int number, std::shared_ptr<IRole> role, std::string doorServerName);

  int _number;
  std::string _doorServerName;
  std::shared_ptr<IRole> _role;
  bool _isAlive = true;
  bool _isGameFinish = false;
  // Set by the door when it is created; the scene owns it.
  CitizenDoor* _iconCitizen = nullptr;

  // Arms the door: with the action when the citizen may be chosen, else with no action and disabled.
  void setActionOnClick(CitizenAction action, bool isMaybeTarget, const std::string& textOfAction);
  // role must not be null (std::invalid_argument).
  void setRole(std::shared_ptr<IRole> role);
  void addIcon(CitizenDoor* icon);
  void recieveAction(const std::shared_ptr<IRole>& role, int numberOfAction);
  // Marks the citizen, its door and its role dead or alive. The controller is not used.
  void setDie(GameController* gameController, bool isDie, bool isResureted);
  void setGameFinish();

  // The door; throws std::logic_error while there is none.
  CitizenDoor& door() const;
};
