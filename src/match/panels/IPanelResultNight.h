#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "json/json.h"
#include "match/model/CitizenRoleRecord.h"
#include "match/model/StepRecord.h"

class Citizen;
class IGameController;
class SPRITES;

// The night result panel with its kill scenes. It calls the callback once, with the citizens that died.
class IPanelResultNight {
 public:
  using Callback = std::function<void(const std::vector<std::shared_ptr<Citizen>>&)>;
  virtual ~IPanelResultNight() = default;

  // arNightDie: {"number"} records; arNightDieRole: {"role"} records, as received.
  virtual void show(const json::Value& arNightDie, const json::Value& arNightDieRole,
                    const std::vector<StepRecord>& stepsMafia, const std::vector<StepRecord>& stepsMirnie,
                    const std::vector<CitizenRoleRecord>& newAliveCitizens, SPRITES* sprites,
                    IGameController& gameController, Callback callback) = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
};
