/*
 * Lets a match get past its night and day results without a picture or a wait: the dead are looked
 * up by number, marked dead and handed to the callback before the call returns.
 */
#include "silent_panels.h"

#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "roles/IRole.h"

void SilentPanels::show(const json::Value& arNightDie, const json::Value&, const std::vector<StepRecord>&,
                        const std::vector<StepRecord>&, const std::vector<CitizenRoleRecord>&, SPRITES*,
                        IGameController& game, IPanelResultNight::Callback callback) {
  // Without a citizen list the dead are an empty vector and the callback still runs, so a caller
  // waiting for it goes on.
  AllCitizens* all = game.findAllCitizens();
  auto dead = all ? all->getCitizensByNumber(arNightDie) : std::vector<std::shared_ptr<Citizen>>{};
  // The citizen and his role each hold an alive flag, and the chained assignment clears both;
  // _role must not be null.
  for (const auto& citizen : dead) citizen->_isAlive = citizen->_role->isAlive = false;
  if (callback) callback(dead);
}

void SilentPanels::show(const json::Value& arDayDie, const json::Value&, const std::vector<StepRecord>&, SPRITES*,
                        IGameController& game, IPanelResultDay::Callback callback) {
  AllCitizens* all = game.findAllCitizens();
  auto dead = all ? all->getCitizensByNumber(arDayDie) : std::vector<std::shared_ptr<Citizen>>{};
  for (const auto& citizen : dead) citizen->_isAlive = citizen->_role->isAlive = false;
  if (callback) callback(dead);
}
