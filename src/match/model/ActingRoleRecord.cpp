/*
 * Checks and stores one acting-role record, then turns it back into JSON on request. The target
 * lists are checked entry by entry in read but kept as JSON, so toJson can return them unchanged.
 */
#include "match/model/ActingRoleRecord.h"

#include <stdexcept>

namespace {

// A list of the record as its readers take it: missing or null means none; otherwise a list whose
// every entry holds the key as a number (door numbers) or as a text (role names).
const json::Value& checkedList(const json::Value& record, const std::string& key, const char* entryKey, bool numbers) {
  const json::Value& list = record.field(key);
  if (!list.isThere() || list.isNull()) return list;
  if (!list.isArray()) throw json::Error("\"" + key + "\" is not a list");
  for (const json::Value& entry : list.elements()) {
    // The value is thrown away; the call is made because it throws when the entry lacks the key or
    // has the wrong type.
    if (numbers) entry.field(entryKey).number();
    else entry.field(entryKey).text();
  }
  return list;
}

}  // namespace

ActingRoleRecord ActingRoleRecord::read(const json::Value& record) {
  // The order must match the struct's members: the four lists share one type, so swapping two
  // would still compile.
  return {record.field("serverName").text(), checkedList(record, "disbledTargets", "number", true),
          checkedList(record, "disbledTargets_2", "number", true),
          checkedList(record, "disbledTargets_3", "number", true),
          checkedList(record, "rolesAsTarget", "serverName", false)};
}

// Returns a reference into this record, so it must not be used after the record is gone.
const json::Value& ActingRoleRecord::disbledTargetsFor(int position) const {
  switch (position) {
    case 1: return disbledTargets;
    case 2: return disbledTargets_2;
    case 3: return disbledTargets_3;
  }
  throw std::out_of_range("ActingRoleRecord: no target position " + std::to_string(position));
}

json::Value ActingRoleRecord::toJson() const {
  json::Value record = json::Value::object().add("serverName", serverName);
  // A list that was not sent is left out and not written as an empty one, so its absence survives
  // the round trip.
  if (disbledTargets.isThere()) record.set("disbledTargets", disbledTargets);
  if (disbledTargets_2.isThere()) record.set("disbledTargets_2", disbledTargets_2);
  if (disbledTargets_3.isThere()) record.set("disbledTargets_3", disbledTargets_3);
  if (rolesAsTarget.isThere()) record.set("rolesAsTarget", rolesAsTarget);
  return record;
}

json::Value ActingRoleRecord::toList(const std::vector<ActingRoleRecord>& records) {
  json::Value list = json::Value::array();
  for (const ActingRoleRecord& record : records) list.append(record.toJson());
  return list;
}
