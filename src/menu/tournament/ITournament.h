#pragma once

#include "engine/component.h"
#include "json/json.h"

// The tournament panel with its timer and reward boxes.
class ITournament : public engine::Component {
 public:
  virtual void tournamentTime(int minutes) = 0;
  virtual void tournamentInfoCome(const json::Value& tournament) = 0;
  virtual void rewardComeFromBox(int result, const json::Value& payload) = 0;
};
