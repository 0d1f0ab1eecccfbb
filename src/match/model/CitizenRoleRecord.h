#pragma once

#include <string>
#include <vector>

#include "json/json.h"

// A citizen's number with a role's server name: "allCitizen" of the room, "newRoleKnow",
// "newAliveCitizens" (number 99 = only the role is told).
struct CitizenRoleRecord {
  int number = 0;  // truncated, for lookups
  std::string role;
  // The number as the wire's 32-bit float, for the tests that compare it without conversion.
  float numberAsRead = 0;
  // Only "newRoleKnow" carries it; false when absent.
  bool isActAfterFindShouldBe = false;

  // A "newAliveCitizens" entry names a citizen unless its number is exactly 99 (99.5 names one).
  bool namesCitizen() const { return numberAsRead != 99.0f; }

  static CitizenRoleRecord read(const json::Value& record);
  static std::vector<CitizenRoleRecord> readList(const json::Value& records);
};
