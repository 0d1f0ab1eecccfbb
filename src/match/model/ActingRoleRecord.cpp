#include "match/model/ActingRoleRecord.h"

#include <stdexcept>

ActingRoleRecord ActingRoleRecord::read(const json::Value& record) {
  return {record.field("serverName").text(), record.field("disbledTargets"), record.field("disbledTargets_2"),
          record.field("disbledTargets_3"), record.field("rolesAsTarget")};
}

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
