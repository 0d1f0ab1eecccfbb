#pragma once

#include <string>
#include <vector>

#include "json/json.h"

// One role that may act in the coming phase (list "actingRole" of "nightStart" and "dayStart"). The
// target lists are kept as sent and read by whoever needs them, so a list a role has no use for may be
// missing; reading a missing one fails there.
struct ActingRoleRecord {
  std::string serverName;
  json::Value disbledTargets;    // {"number"} records barred as first target
  json::Value disbledTargets_2;  // ... as second target
  json::Value disbledTargets_3;  // ... as third target
  json::Value rolesAsTarget;     // {"serverName"} records that may be chosen as target

  // json::Error when "serverName" is missing or not a text, or a target list sent is not a list of
  // {"number"} (or, for "rolesAsTarget", {"serverName"}) records.
  static ActingRoleRecord read(const json::Value& record);
  // The barred list for target position 1, 2 or 3 (std::out_of_range for any other).
  const json::Value& disbledTargetsFor(int position) const;
  // Back to the record form, with the lists that were sent; as the panels read it.
  json::Value toJson() const;
  static json::Value toList(const std::vector<ActingRoleRecord>& records);
};
