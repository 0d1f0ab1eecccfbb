/*
 * Turns citizen records into number and role pairs, keeping input order in lists.
 */
#include "match/model/CitizenRoleRecord.h"

CitizenRoleRecord CitizenRoleRecord::read(const json::Value& record) {
  const json::Value& flag = record.field("isActAfterFindShouldBe");
  const json::Value& number = record.field("number");
  CitizenRoleRecord read{number.toInt(), record.field("role").text()};
  read.numberAsRead = static_cast<float>(number.number());
  // isThere() is tested first, so an absent flag reads as false without boolean() being called on
  // it.
  read.isActAfterFindShouldBe = flag.isThere() && flag.boolean();
  return read;
}

std::vector<CitizenRoleRecord> CitizenRoleRecord::readList(const json::Value& records) {
  std::vector<CitizenRoleRecord> read;
  for (const json::Value& record : records.elements()) read.push_back(CitizenRoleRecord::read(record));
  return read;
}
