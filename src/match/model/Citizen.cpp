/*
 * Ties a seat's number, role and door together and passes actions on to the door. The constructor
 * and setRole both go through required, which rejects a null role and names the citizen in the
 * error. The door arrives later through addIcon, so calls that need it throw until then.
 */
#include "match/model/Citizen.h"

#include <stdexcept>

namespace {

std::shared_ptr<IRole> required(std::shared_ptr<IRole> role, int number) {
  if (!role) throw std::invalid_argument("Citizen " + std::to_string(number) + ": no role");
  return role;
}

}  // namespace

Citizen::Citizen(int number, std::shared_ptr<IRole> role, std::string doorServerName)
    : _number(number), _doorServerName(std::move(doorServerName)), _role(required(std::move(role), number)) {}

void Citizen::setActionOnClick(CitizenAction action, bool isMaybeTarget, const std::string& textOfAction) {
  CitizenDoor& icon = door();
  if (isMaybeTarget) {
    icon.setActionOnClick(std::move(action), textOfAction);
  } else {
    // The empty action replaces one left from an earlier choice before the door is disabled.
    icon.setActionOnClick({}, textOfAction);
    icon.setDisabled(true);
  }
}

void Citizen::setRole(std::shared_ptr<IRole> role) { _role = required(std::move(role), _number); }

void Citizen::addIcon(CitizenDoor* icon) { _iconCitizen = icon; }

void Citizen::recieveAction(const std::shared_ptr<IRole>& role, int numberOfAction) {
  door().recieveAction(role, numberOfAction);
}

void Citizen::setDie(GameController*, bool isDie, bool isResureted) {
  // Both are resolved before any change, so a missing door or role leaves the citizen as it was.
  CitizenDoor& icon = door();
  IRole& role = *required(_role, _number);
  // Citizen and role carry separate flags that must agree: AllCitizens filters by this one, the
  // roster by the role's.
  _isAlive = !isDie;
  icon.setDie(isDie, isResureted);
  role.isAlive = !isDie;
}

void Citizen::setGameFinish() { _isGameFinish = true; }

CitizenDoor& Citizen::door() const {
  if (!_iconCitizen) throw std::logic_error("Citizen " + std::to_string(_number) + " has no door");
  return *_iconCitizen;
}
