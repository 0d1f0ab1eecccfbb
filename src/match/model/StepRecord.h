#pragma once

#include <string>
#include <vector>

#include "json/json.h"

// One action made in a phase ("stepsMafia", "stepsMirnie").
struct StepRecord {
  std::string actingCitizen;  // server name of the role that acted
  std::string result;         // the result as the server words it; "" = nothing to show
  int resultType = 0;         // 1, 2 or 3

  // json::Error when a key is missing or of the wrong kind.
  static StepRecord read(const json::Value& record);
  static std::vector<StepRecord> readList(const json::Value& records);
  // Back to the record form ({actingCitizen, result, resultType}), as the panels read it.
  json::Value toJson() const;
  static json::Value toList(const std::vector<StepRecord>& steps);
};
