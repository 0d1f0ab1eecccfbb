/*
 * Combines the table, panel, log and smile interfaces in one component, so a single object can be
 * handed out wherever the scene asks for one of them. Most overrides are empty. What leaves a
 * trace is the allowed act count taken by one init overload, the lines gathered by newLog, and the
 * alive flags cleared by the two result overloads of show. Those two also call back synchronously,
 * so code after the call already sees its callback done.
 */
#pragma once

// Panels that show nothing, as a base for test doubles of the "Game" scene: they keep the match
// running (result panels report their dead at once, the log keeps its lines) and show nothing.
// Doubles override what a test records.

#include <string>
#include <vector>

#include "engine/component.h"
#include "match/logs/IPanelLogsOfAction.h"
#include "match/logs/IStaff_of_Room.h"
#include "match/model/IGameController.h"
#include "match/panels/IOpponentSmile.h"
#include "match/panels/IPanelDayAction.h"
#include "match/panels/IPanelNightAction.h"
#include "match/panels/IPanelResultDay.h"
#include "match/panels/IPanelResultNight.h"
#include "match/panels/IPanelStartGame.h"
#include "match/panels/ISmilePanel.h"
#include "match/table/IBackGround.h"
#include "match/table/IBackGroundObjects.h"
#include "match/table/IPanelAccept.h"

// The override keyword on these functions makes a changed interface signature a build error here.
// The many init and show functions differ only by their parameter lists, so a derived double that
// overrides one of them hides the others of that name in its own scope; calls through the
// interfaces are not affected.
class SilentPanels : public engine::Component,
                     public IBackGround,
                     public IBackGroundObjects,
                     public IPanelStartGame,
                     public IPanelNightAction,
                     public IPanelResultNight,
                     public IPanelDayAction,
                     public IPanelResultDay,
                     public IStaff_of_Room,
                     public IPanelLogsOfAction,
                     public IPanelAccept,
                     public ISmilePanel,
                     public IOpponentSmile {
 public:
  // One entry per newLog call in call order, written as type, space, text: newLog(3, "Olga")
  // appends "3 Olga". It is not emptied here, so a test that counts lines has to clear it itself.
  std::vector<std::string> logLines;

  void initBackGround(const json::Value&) override {}
  void initCitizens(AllCitizens&, IPanelAccept*) override {}
  void setNight(bool) override {}
  void deleteIconOfAct(const Citizen&) override {}
  void addIconOfAct(const Citizen&, const std::shared_ptr<IRole>&) override {}
  void addObjects(const json::Value&) override {}
  void init(IGameController&, const std::string&, bool) override {}
  void IshouldChooseRole(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&) override {}
  void opponentChooseRole(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void IshouldBanRole(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
  void opponentBanRole(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void timerTic(int) override {}
  void addPickedRole(const std::string&, const std::string&, const std::string&, const std::string&, bool,
                     bool) override {}
  void pickFinish() override {}
  void gameEnd() override {}
  // Of the init overloads only this one stores something: the allowed act count, so that code
  // reading it from the panel finds the value it passed in.
  void init(std::shared_ptr<json::Value>, IGameController&, bool, IPanelDayAction*, bool, int allow) override {
    numberOfActAllow = allow;
  }
  // Callback is qualified because the night and the day interface each have a type of that name,
  // and the plain name would be ambiguous in this class.
  void show(const json::Value& arNightDie, const json::Value&, const std::vector<StepRecord>&,
            const std::vector<StepRecord>&, const std::vector<CitizenRoleRecord>&, SPRITES*, IGameController& game,
            IPanelResultNight::Callback callback) override;
  void show(const json::Value&, IGameController&, std::shared_ptr<json::Value>, IPanelNightAction*) override {}
  void show(const json::Value& arDayDie, const json::Value&, const std::vector<StepRecord>&, SPRITES*,
            IGameController& game, IPanelResultDay::Callback callback) override;
  void hide() override {}
  // Stays false even after show, so code that asks whether the panel is open gets the answer of a
  // closed one.
  bool isShown() const override { return false; }
  void init(IGameController&) override {}
  void open(IGameController&) override {}
  void init(SPRITES*) override {}
  // The steps and citizens are dropped; only the type and the text can be checked through
  // logLines.
  void newLog(int logType, const std::string& text, const std::vector<StepRecord>&,
              const std::vector<std::shared_ptr<Citizen>>&) override {
    logLines.push_back(std::to_string(logType) + " " + text);
  }
  void show() override {}
  void addAllEnemyLogs(const json::Value&, IGameController&) override {}
  void onEXITclick() override {}
  void init() override {}
  void mySmileSend(int) override {}
  void opponentSmileCome(const std::string&, int) override {}
  void playerDisconnect(const std::string&) override {}
};
