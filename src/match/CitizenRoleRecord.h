#pragma once

#include <string>
#include <vector>

#include "json/json.h"

// A citizen's number with a role's server name: "allCitizen" of the room, "newRoleKnow",
// "newAliveCitizens" (number 99 = only the role is told).
struct CitizenRoleRecord {
  int number = 0;
  std::string role;
  // Only "newRoleKnow" carries it; false when absent.
  bool isActAfterFindShouldBe = false;

  static CitizenRoleRecord read(const json::Value& record);
  static std::vector<CitizenRoleRecord> readList(const json::Value& records);
};
