#pragma once

#include "core/widgets/Theme.h"
#include "engine/prefab.h"
#include "engine/ui/image.h"
#include "match/logs/ILog.h"

#include "match/table/IconCitizenUI.h"

// Log row kind 1: the citizens who died or were executed, each as a citizen widget.
class LogText_1 : public ILog {
 public:
  const engine::Prefab<IconCitizenUI>* _prefIcon = nullptr;
  engine::Handle<engine::GameObject> _panelOfIcon;
  engine::Handle<engine::Image> _back;
  engine::Color color1 = theme::logRow::redirected;

  ILog* create(const std::string& text, const json::Value& arRole,
               const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) override;
  int logType() const override { return 1; }

  static engine::Prefab<ILog> prefab(float width);
};
