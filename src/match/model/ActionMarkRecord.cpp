/*
 * Converts mark records from JSON into structs, keeping their order; an exception from one record
 * ends readList with no list returned.
 */
#include "match/model/ActionMarkRecord.h"

ActionMarkRecord ActionMarkRecord::read(const json::Value& record) {
  return {record.field("target").toInt(), record.field("role").text()};
}

std::vector<ActionMarkRecord> ActionMarkRecord::readList(const json::Value& records) {
  std::vector<ActionMarkRecord> read;
  for (const json::Value& record : records.elements()) read.push_back(ActionMarkRecord::read(record));
  return read;
}
