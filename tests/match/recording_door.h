/*
 * Stands in for a citizen's door in the model tests, appending the arguments of each call to a
 * list per kind of call, so that a test can check order and repetition as well as the last value.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/model/CitizenDoor.h"

// A door that records what its citizen asks of it.
class RecordingDoor final : public CitizenDoor {
 public:
  struct Armed {
    CitizenAction action;
    std::string textOfAction;
  };
  std::vector<Armed> armed;
  std::vector<bool> disabled;
  // Holds the pointer itself, so tests can compare role identity, and keeps the role alive.
  std::vector<std::pair<std::shared_ptr<IRole>, int>> received;
  std::vector<std::pair<bool, bool>> deaths;
  std::vector<bool> helpPulses;

  void setActionOnClick(CitizenAction action, const std::string& textOfAction) override {
    armed.push_back({std::move(action), textOfAction});
  }
  void setDisabled(bool isDisabled) override { disabled.push_back(isDisabled); }
  void recieveAction(const std::shared_ptr<IRole>& role, int numberOfAction) override {
    received.emplace_back(role, numberOfAction);
  }
  void setDie(bool isDie, bool isResurected) override { deaths.emplace_back(isDie, isResurected); }
  void playAnimForHelp(bool isPlay) override { helpPulses.push_back(isPlay); }
};
