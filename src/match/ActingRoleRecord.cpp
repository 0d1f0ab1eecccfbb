/*
 * Reads the JSON record of an acting role, keeping its target lists as raw JSON, and hands one out
 * by position 1 to 3; another position throws.
 */
#include "match/ActingRoleRecord.h"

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
