#include "silent_panels.h"

#include "match/flow/GameController.h"
#include "match/model/Citizen.h"
#include "roles/IRole.h"

void SilentPanels::show(const json::Value& arNightDie, const json::Value&, const std::vector<StepRecord>&,
                        const std::vector<StepRecord>&, const std::vector<CitizenRoleRecord>&, SPRITES*,
                        GameController& game, IPanelResultNight::Callback callback) {
  auto dead =
      game.allCitizens ? game.allCitizens->getCitizensByNumber(arNightDie) : std::vector<std::shared_ptr<Citizen>>{};
  for (const auto& citizen : dead) citizen->_isAlive = citizen->_role->isAlive = false;
  if (callback) callback(dead);
}

void SilentPanels::show(const json::Value& arDayDie, const json::Value&, const std::vector<StepRecord>&, SPRITES*,
                        GameController& game, IPanelResultDay::Callback callback) {
  auto dead =
      game.allCitizens ? game.allCitizens->getCitizensByNumber(arDayDie) : std::vector<std::shared_ptr<Citizen>>{};
  for (const auto& citizen : dead) citizen->_isAlive = citizen->_role->isAlive = false;
  if (callback) callback(dead);
}
