/*
 * Turns server JSON into number-and-role records, singly or as a list in the order of the array.
 */
#include "match/CitizenRoleRecord.h"

CitizenRoleRecord CitizenRoleRecord::read(const json::Value& record) {
  // The presence test comes first, so boolean() is asked only of a field that exists.
  const json::Value& flag = record.field("isActAfterFindShouldBe");
  return {record.field("number").toInt(), record.field("role").text(), flag.isThere() && flag.boolean()};
}

std::vector<CitizenRoleRecord> CitizenRoleRecord::readList(const json::Value& records) {
  std::vector<CitizenRoleRecord> read;
  for (const json::Value& record : records.elements()) read.push_back(CitizenRoleRecord::read(record));
  return read;
}
