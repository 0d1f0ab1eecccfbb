#pragma once

#include <memory>
#include <string>
#include <vector>

#include "json/json.h"
#include "match/model/Citizen.h"
#include "match/model/CitizenDoor.h"

class RoomStuff;

// The citizens of the table in table order: the order of the room's "allCitizen". Every lookup keeps it.
class AllCitizens {
 public:
  // One citizen per {"number", "role"} of the room's "allCitizen", holding the role in play of that
  // name (RoomStuff::getRole), all behind the room decor's door skin "DekorDoor".
  static AllCitizens fromRoom(const json::Value& room, const RoomStuff& roomStuff);

  void add(std::shared_ptr<Citizen> citizen);
  const std::vector<std::shared_ptr<Citizen>>& citizens() const { return _citizens; }
  std::size_t size() const { return _citizens.size(); }

  // The first citizen with that number, or null.
  std::shared_ptr<Citizen> getCitizenByNumber(int number) const;
  // For each citizen, once per {"number"} record that names it: table order, repeats kept.
  std::vector<std::shared_ptr<Citizen>> getCitizensByNumber(const json::Value& records) const;
  std::vector<std::shared_ptr<Citizen>> getAllAliveMafia() const;
  std::vector<std::shared_ptr<Citizen>> getAllAliveOrDieCitizen(bool isNeedAlive) const;
  // Arms every door for one choice; the citizens listed (by number) may not be chosen.
  void setActionForClick(const CitizenAction& action, const std::vector<std::shared_ptr<Citizen>>& arDisabledTargets,
                         const std::string& textOfAction) const;
  void setHelpAnimation(bool isAnim) const;

 private:
  std::vector<std::shared_ptr<Citizen>> _citizens;
};
