#pragma once

#include "engine/prefab.h"
#include "match/logs/ILog.h"

#include "match/widgets/IconRole.h"

// Log row kind 2: the roles that acted, each as a role widget.
class LogText_2 : public ILog {
 public:
  const engine::Prefab<IconRole>* _prefIcon = nullptr;
  engine::Handle<engine::GameObject> _panelOfRole;

  ILog* create(const std::string& text, const json::Value& arRole,
               const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) override;
  int logType() const override { return 2; }

  static engine::Prefab<ILog> prefab(float width);
};
