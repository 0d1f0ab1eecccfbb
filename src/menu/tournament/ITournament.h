#pragma once

#include "engine/component.h"
#include "json/json.h"

// The tournament panel with its timer and reward boxes.
class ITournament : public engine::Component {
 public:
  virtual void tournamentTime(int minutes) = 0;
  virtual void tournamentInfoCome(const json::Value& tournament) = 0;
  virtual void rewardComeFromBox(int result, const json::Value& payload) = 0;
  // A tournament record that could not be shown: the wait ends and the panel can be closed.
  virtual void tournamentInfoFailed() = 0;
  // A box answer that could not be shown: the box panel closes with the error toast.
  virtual void rewardFromBoxFailed() = 0;
};
