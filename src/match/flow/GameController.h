#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/screens/Need.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/task.h"
#include "json/json.h"
#include "match/model/ActingRoleRecord.h"
#include "match/model/ActionMarkRecord.h"
#include "match/model/AllCitizens.h"
#include "match/model/AllPlayers.h"
#include "match/model/CitizenRoleRecord.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/model/StepRecord.h"

class ConnectionGame;
class EndGame;
class GameEtap;
class IBackGround;
class IBackGroundObjects;
class IPanelLogsOfAction;
class IModel;
class IOpponentSmile;
class IPanelAccept;
class IPanelDayAction;
class IPanelNightAction;
class IPanelResultDay;
class IPanelResultNight;
class IPanelStartGame;
class ISmilePanel;
class IStaff_of_Room;
class PanelEducation;
class SPRITES;
class Timer;

// The hub of one match: the model built from the room, a reference to every panel of the scene, and
// the phases the receiver's events run (night, day, finish). The panels of other parts of the match
// are reached through their interfaces; the scene builder sets every reference.
class GameController : public engine::Component, public IGameController {
 public:
  std::string id;
  AllPlayers arPlayers;
  std::optional<AllCitizens> allCitizens;  // none until built
  std::optional<RoomStuff> roomStuff;      // none until built
  engine::Handle<ConnectionGame> connectionGame;
  IBackGround* locatePlayers = nullptr;
  IBackGroundObjects* _dekorObjectsController = nullptr;
  IPanelStartGame* _panelStartGame = nullptr;
  engine::Handle<Timer> _timer;
  IPanelNightAction* _panelNightAction = nullptr;
  IPanelResultNight* _panelResultNight = nullptr;
  IPanelDayAction* _panelDayAction = nullptr;
  IPanelResultDay* _panelResultDay = nullptr;
  engine::Handle<PanelEducation> _panelEducation;
  engine::Handle<engine::GameObject> _panelWaitingOpponent;
  engine::Handle<EndGame> _panelEndGame;
  IStaff_of_Room* _panelStaffOfRoom = nullptr;
  IPanelLogsOfAction* _panelOfLog = nullptr;
  IPanelAccept* _panelAccept = nullptr;
  engine::Handle<GameEtap> _gameEtap;
  ISmilePanel* _panelOfSmile = nullptr;
  engine::Handle<engine::AudioSource> _audioSourceForRandomMusic;
  std::vector<std::string> _arNightMusic, _arDayMusic, _arEndNightSound;  // sound asset paths
  IOpponentSmile* _opponentSmile = nullptr;
  int numberDays = 0;
  int numberNights = 0;
  engine::Handle<SPRITES> SPRITES_;                            // the registry; found by the tag "SPRITES" when not set
  std::optional<std::vector<StepRecord>> arMyLastStepsResult;  // none before the first night finish
  std::vector<IModel*> arAllModelsOnScene;

  // The room's set-up (players, background, citizens, handlers, "gameLoaded"); the scene start.
  void startMatch();
  void createBackFromServer(const json::Value& roomFromServer);
  void createCitizenFromServer(const json::Value& roomFromServer);
  void smileCome(int indexOfSmile, const std::string& name);
  void showWaiting(bool isShow) override;
  void onButtonStuffClick();
  void onButtonLogClick();

  engine::Task nightStart(std::vector<ActingRoleRecord> arRoles, bool isMafiaKillUnstop);
  void finishNight(const json::Value& arCitizensNumber, const json::Value& arCitizensRole,
                   std::vector<StepRecord> arMafiaSteps, std::vector<StepRecord> arMirnieSteps,
                   const std::vector<CitizenRoleRecord>& newRoleKnow, const json::Value& arActualIconAOnCitizens,
                   std::vector<CitizenRoleRecord> arResurected);
  engine::Task dayStart(std::vector<ActingRoleRecord> arRolesToActAtDay, int numberActForMafia);
  void finishDay(const json::Value& arCitizensNumber, const json::Value& arCitizensRole,
                 std::vector<StepRecord> arMafiaSteps, int targetOfGolos, const json::Value& isExecuteRedirect);
  engine::Task gameFinish(json::Value roomFromServer, json::Value updatePlyer, json::Value enemyLogs, int resultGame);

  void playMusic(const std::vector<std::string>& clips, bool loop);
  void stopMusic();
  engine::Task waitBeforSound();

  // What the match panels read and ask (IGameController). getAllCitizens throws std::logic_error
  // before the citizens are built.
  AllCitizens& getAllCitizens() override;
  RoomStuff* getRoomStuff() override { return roomStuff ? &*roomStuff : nullptr; }
  const AllPlayers& getArPlayers() override { return arPlayers; }
  AllCitizens* findAllCitizens() override { return allCitizens ? &*allCitizens : nullptr; }
  int getNumberNights() const override { return numberNights; }
  int getNumberDays() const override { return numberDays; }
  const json::Value& getArMyLastStepsResult() override;
  void moveModelToDoors(const std::shared_ptr<IRole>& role,
                        const std::vector<std::shared_ptr<Citizen>>& targets) override;
  bool isEndGameShown() const override { return endPanelShown(); }
  void showEducation(const std::string& text, int number, std::function<void()> callback) override {
    offerHint(text, number, std::move(callback));
  }
  void closeEducationIfOpen() override;
  void showPrepareForDay() override;

  // The registry (the scene's "SPRITES" object when not set); null when the scene has none.
  SPRITES* sprites();

 protected:
  void start() override;

 private:
  void openNight(const std::vector<ActingRoleRecord>& arRoles, bool isMafiaKillUnstop);
  void finishNightCallback(const std::vector<std::shared_ptr<Citizen>>& arCitizen,
                           const std::vector<StepRecord>& arMafiaSteps, const std::vector<StepRecord>& arMirnieSteps);
  void openDay(const std::vector<ActingRoleRecord>& arRolesToActAtDay, int numberActForMafia);
  void finishDayCallback(std::vector<std::shared_ptr<Citizen>> arCitizen, const std::vector<StepRecord>& arMafiaSteps,
                         int targetOfGolos, int redirectTo, double redirectFrom);
  void gameFinishCallback(const json::Value& room, const json::Value& enemyLogs, int resultGame);
  bool startPanelShown() const;
  bool resultNightShown() const;
  bool resultDayShown() const;
  bool endPanelShown() const;
  void offerHint(const std::string& text, int number, std::function<void()> callback);
  // Every door drops its armed action and an open citizen card closes: the phase is over.
  void disarmDoors();
  json::Value _arMyLastStepsJson;  // arMyLastStepsResult as step records, for the panels
};
