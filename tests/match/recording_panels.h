/*
 * Lets one object play every part of the match scene, so that calls made to different panels land
 * in a single list in the order they happened. A show call on a result panel only stores its
 * callback; the flow goes on when the test runs it.
 */
#pragma once

#include <string>
#include <vector>

#include "match/flow/GameController.h"
#include "match/flow/GameScene.h"
#include "match/model/Citizen.h"
#include "silent_panels.h"

// Recording doubles of the table and the match panels: every call is written to `calls`; the result
// panels stay shown until the test answers them.
class RecordingPanels : public SilentPanels {
 public:
  std::vector<std::string> calls;
  bool resultNightShown = false, resultDayShown = false, startShown = false;
  IPanelResultNight::Callback nightCallback;
  IPanelResultDay::Callback dayCallback;

  // All twelve entries point at this same object, so it must outlive whatever uses the parts.
  GameSceneParts parts() { return {this, this, this, this, this, this, this, this, this, this, this, this}; }
  // Matches from the start of a line only, so a short prefix can match more than intended: "log 1"
  // also finds "log 12".
  bool called(const std::string& prefix) const {
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) return true;
    return false;
  }

  void init(std::shared_ptr<json::Value> roles, IGameController&, bool isNight, IPanelDayAction*, bool,
            int allow) override {
    numberOfActAllow = allow;
    // A null roles pointer is written as 0, the same as an empty list; three roles at night with
    // one action give "night.init night 3 1".
    calls.push_back("night.init " + std::string(isNight ? "night " : "day ") +
                    std::to_string(roles ? roles->size() : 0) + " " + std::to_string(allow));
  }
  void show(const json::Value&, const json::Value&, const std::vector<StepRecord>&, const std::vector<StepRecord>&,
            const std::vector<CitizenRoleRecord>&, SPRITES*, IGameController&,
            IPanelResultNight::Callback cb) override {
    resultNightShown = true;
    nightCallback = std::move(cb);
    calls.push_back("resultNight.show");
  }
  void show(const json::Value& steps, IGameController&, std::shared_ptr<json::Value>, IPanelNightAction*) override {
    calls.push_back("day.show " + std::to_string(steps.isArray() ? steps.size() : 0));
  }
  void show(const json::Value&, const json::Value&, const std::vector<StepRecord>&, SPRITES*, IGameController&,
            IPanelResultDay::Callback cb) override {
    resultDayShown = true;
    dayCallback = std::move(cb);
    calls.push_back("resultDay.show");
  }
  // Leaves the shown flags as they are, so a test that needs a panel closed must reset its flag.
  void hide() override {}
  // Shared by the panels, so one raised flag makes each of them report itself as shown.
  bool isShown() const override { return resultNightShown || resultDayShown || startShown; }
  void newLog(int logType, const std::string& text, const std::vector<StepRecord>& steps,
              const std::vector<std::shared_ptr<Citizen>>& citizens) override {
    std::string line = "log " + std::to_string(logType) + " " + text;
    for (const auto& s : steps) line += " [" + s.actingCitizen + "]";
    for (const auto& c : citizens) line += " #" + std::to_string(c->_number);
    calls.push_back(line);
  }
  void setNight(bool night) override { calls.push_back(std::string("setNight ") + (night ? "1" : "0")); }
  void gameEnd() override { calls.push_back("start.gameEnd"); }
  void addAllEnemyLogs(const json::Value& logs, IGameController&) override {
    calls.push_back("enemyLogs " + std::to_string(logs.size()));
  }
};
