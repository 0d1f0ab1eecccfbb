#pragma once

#include <string>
#include <vector>

#include "json/json.h"

// An action mark both players see ("allActForAllVision"): on the door of citizen `target`, for `role`.
struct ActionMarkRecord {
  int target = 0;
  std::string role;

  static ActionMarkRecord read(const json::Value& record);
  static std::vector<ActionMarkRecord> readList(const json::Value& records);
};
