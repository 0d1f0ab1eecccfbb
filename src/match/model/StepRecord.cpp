/*
 * Converts phase steps between their JSON records and structs, one by one or as lists in the same
 * order.
 */
#include "match/model/StepRecord.h"

StepRecord StepRecord::read(const json::Value& record) {
  // Values fill the members by position; swapping the two texts would still compile.
  return {record.field("actingCitizen").text(), record.field("result").text(), record.field("resultType").toInt()};
}

std::vector<StepRecord> StepRecord::readList(const json::Value& records) {
  std::vector<StepRecord> steps;
  for (const json::Value& record : records.elements()) steps.push_back(read(record));
  return steps;
}

json::Value StepRecord::toJson() const {
  // The keys match those read() asks for, so a step survives the round trip.
  return json::Value::object().add("actingCitizen", actingCitizen).add("result", result).add("resultType", resultType);
}

json::Value StepRecord::toList(const std::vector<StepRecord>& steps) {
  json::Value list = json::Value::array();
  for (const StepRecord& step : steps) list.append(step.toJson());
  return list;
}
