#pragma once

#include <memory>

#include "json/json.h"

class AllCitizens;
class Citizen;
class IPanelAccept;
class IRole;

// The house background with the door places (BackGround), as the match flow drives it. It owns the
// doors it creates, so the marks on a citizen's door go through it.
class IBackGround {
 public:
  virtual ~IBackGround() = default;

  virtual void initBackGround(const json::Value& dekor) = 0;
  virtual void initCitizens(AllCitizens& allCitizens, IPanelAccept* panelAccept) = 0;
  virtual void setNight(bool isNight) = 0;
  // The citizen's door drops its action marks (IconCitizen.deleteIconOfAct).
  virtual void deleteIconOfAct(const Citizen& citizen) = 0;
  // The citizen's door shows the mark of the role (IconCitizen.addIconOfAct).
  virtual void addIconOfAct(const Citizen& citizen, const std::shared_ptr<IRole>& role) = 0;
};
