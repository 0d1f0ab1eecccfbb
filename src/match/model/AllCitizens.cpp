/*
 * Holds the table's citizens and answers lookups by scanning them in table order. Because add
 * refuses null, the loops here use the pointers unchecked. The two methods that drive doors go
 * through Citizen::door, which throws while a citizen has no door, so the doors must exist before
 * they are called.
 */
#include "match/model/AllCitizens.h"

#include <algorithm>
#include <stdexcept>

#include "match/model/RoomRecord.h"
#include "match/model/RoomStuff.h"

AllCitizens AllCitizens::fromRoom(const json::Value& room, const RoomStuff& roomStuff) {
  const std::string door = RoomRecord::doorServerName(room);
  AllCitizens all;
  // A role name for which getRole gives null makes the Citizen constructor throw, and no table is
  // returned.
  for (const json::Value& entry : room.field("allCitizen").elements())
    all.add(
        std::make_shared<Citizen>(entry.field("number").toInt(), roomStuff.getRole(entry.field("role").text()), door));
  return all;
}

void AllCitizens::add(std::shared_ptr<Citizen> citizen) {
  if (!citizen) throw std::invalid_argument("AllCitizens: no citizen to add");
  _citizens.push_back(std::move(citizen));
}

std::shared_ptr<Citizen> AllCitizens::getCitizenByNumber(int number) const {
  for (const auto& citizen : _citizens)
    if (citizen->_number == number) return citizen;
  return nullptr;
}

std::vector<std::shared_ptr<Citizen>> AllCitizens::getCitizensByNumber(const json::Value& records) const {
  std::vector<int> numbers;
  for (const json::Value& record : records.elements()) numbers.push_back(record.field("number").toInt());
  std::vector<std::shared_ptr<Citizen>> found;
  // The outer loop over citizens gives table order: for table 1, 2, 3 and records 3, 1, 3 the
  // result is 1, 3, 3.
  for (const auto& citizen : _citizens)
    for (int number : numbers)
      if (number == citizen->_number) found.push_back(citizen);
  return found;
}

std::vector<std::shared_ptr<Citizen>> AllCitizens::getAllAliveMafia() const {
  std::vector<std::shared_ptr<Citizen>> found;
  // Goes by the citizen's own flag, not the role's isAlive.
  for (const auto& citizen : _citizens)
    if (citizen->_isAlive && citizen->_role && citizen->_role->isMafia()) found.push_back(citizen);
  return found;
}

std::vector<std::shared_ptr<Citizen>> AllCitizens::getAllAliveOrDieCitizen(bool isNeedAlive) const {
  std::vector<std::shared_ptr<Citizen>> found;
  for (const auto& citizen : _citizens)
    if (citizen->_isAlive == isNeedAlive) found.push_back(citizen);
  return found;
}

void AllCitizens::setActionForClick(const CitizenAction& action,
                                    const std::vector<std::shared_ptr<Citizen>>& arDisabledTargets,
                                    const std::string& textOfAction) const {
  for (const auto& citizen : _citizens) {
    // Compared by number, not by pointer, and null entries are ignored. An empty list lets every
    // citizen be chosen, including the dead, so callers must list those they want barred.
    const bool isMaybeTarget =
        std::none_of(arDisabledTargets.begin(), arDisabledTargets.end(),
                     [&](const auto& disabled) { return disabled && disabled->_number == citizen->_number; });
    citizen->setActionOnClick(action, isMaybeTarget, textOfAction);
  }
}

void AllCitizens::setHelpAnimation(bool isAnim) const {
  for (const auto& citizen : _citizens) citizen->door().playAnimForHelp(isAnim);
}
