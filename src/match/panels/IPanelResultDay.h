#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "json/json.h"
#include "match/model/StepRecord.h"

class Citizen;
class IGameController;
class SPRITES;

// The day result panel. It calls the callback once, with the executed citizens (possibly none).
class IPanelResultDay {
 public:
  using Callback = std::function<void(const std::vector<std::shared_ptr<Citizen>>&)>;
  virtual ~IPanelResultDay() = default;

  virtual void show(const json::Value& arDayDie, const json::Value& arDayDieRole,
                    const std::vector<StepRecord>& stepsMafia, SPRITES* sprites, IGameController& gameController,
                    Callback callback) = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
};
