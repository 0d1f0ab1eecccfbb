#pragma once

#include "engine/prefab.h"
#include "match/logs/ILog.h"

// Log row kind 0: the heading of a night or a day, in capitals; black for a night.
class LogText_0 : public ILog {
 public:
  ILog* create(const std::string& text, const json::Value& arRole,
               const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) override;
  int logType() const override { return 0; }

  static engine::Prefab<ILog> prefab(float width);
};
