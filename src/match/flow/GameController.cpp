/*
 * Runs one match as alternating phases. start() builds the model and the panels from the stored
 * room; nightStart and dayStart wait until earlier result or end panels are gone, then show the
 * banner, whose callback opens the phase. finishNight and finishDay close the action panels and
 * pass the outcome to a result panel, and the log is written in that panel's callback. The phases
 * share the counters, the optional allCitizens and roomStuff, and arMyLastStepsResult, which
 * finishNightCallback stores and openDay reads to choose a panel. Callbacks that open a phase or
 * end the match run later, outside the caller's guard, so they carry their own guardHandler.
 */
#include "match/flow/GameController.h"
#include "match/widgets/PanelKit.h"

#include <algorithm>

#include "core/link/HandlerGuard.h"
#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/state/Analitik.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "match/end/EndGame.h"
#include "match/flow/ConnectionGame.h"
#include "match/flow/GameEtap.h"
#include "match/flow/PanelEducation.h"
#include "match/flow/Timer.h"
#include "match/logs/IPanelLogsOfAction.h"
#include "match/logs/IStaff_of_Room.h"
#include "match/model/Citizen.h"
#include "match/model/RoomRecord.h"
#include "match/panels/IPanelDayAction.h"
#include "match/panels/IPanelNightAction.h"
#include "match/panels/IPanelResultDay.h"
#include "match/panels/IPanelResultNight.h"
#include "match/panels/IPanelStartGame.h"
#include "match/panels/ISmilePanel.h"
#include "match/table/IBackGround.h"
#include "match/table/IBackGroundObjects.h"
#include "match/table/IModel.h"
#include "match/table/IPanelAccept.h"
#include "match/table/Model.h"
#include "roles/IRole.h"

namespace {

std::string gameCode(std::string_view key) { return Texts::get("Game_Code", key); }

// A whole number as the log writes it: no fraction for an integral value.
std::string numberText(double v) {
  // An integral value returns here, so 3.0 gives "3"; the trimming below would stop at the point
  // and leave "3.".
  if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
  // std::to_string writes six decimals: 2.5 comes as "2.500000" and is trimmed to "2.5".
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

}  // namespace

// Looks the registry up on first use and keeps the handle; as long as nothing is found, the next
// call searches again. Callers have to cope with null.
SPRITES* GameController::sprites() {
  if (!SPRITES_)
    if (engine::GameObject* object = engine().findWithTag("SPRITES")) SPRITES_ = object->getComponent<SPRITES>();
  return SPRITES_.get();
}

void GameController::start() {
  // A room the scene cannot start from leaves no half-built table behind: one guard line, and the
  // client goes back to the menu.
  if (guardHandler(GuardLine::Err, [this] { startMatch(); })) return;
  MyParametrs::resetGameParams();
  engine().loadScene("Menu");
}

// The order counts: the background step fills id and arPlayers, and the citizens come before the
// panels that may ask for them. A tournament room gets no citizens here and sends no "gameLoaded",
// so later code cannot take allCitizens or roomStuff for granted. A throw at any step ends in
// start(), which goes back to the menu.
void GameController::startMatch() {
  sprites();
  const json::Value room = MyParametrs::roomFromServer;
  createBackFromServer(room);
  const bool tournament = RoomRecord::isTournament(room);
  if (!tournament) createCitizenFromServer(room);
  need(_dekorObjectsController, "BackGroundObjects").addObjects(room.field("dekor"));
  need(_panelStartGame, "PanelStartGame").init(*this, RoomRecord::dekorOfPlayer(room), tournament);
  if (!MyParametrs::socket) throw std::logic_error("the match starts without a server link");
  need(connectionGame, "ConnectionGame").init(*MyParametrs::socket);
  need(_panelOfLog, "PanelLogsOfAction").init(sprites());
  // Sent once the receiver holds the socket, so that an event answering it does not come before
  // the receiver is set up.
  if (!tournament) MyParametrs::socket->Emit("gameLoaded");
  // Emptied only after the last step that reads the room; a throw further up leaves the stored
  // room in place.
  MyParametrs::roomFromServer = json::Value();
  need(_panelOfSmile, "SmilePanel").init();
  Analitik::newGameStart();
}

void GameController::createBackFromServer(const json::Value& room) {
  // The door name is set before initBackGround runs, so doors drawn from the registry get this
  // room's name. A scene without a registry skips it.
  if (SPRITES* registry = sprites()) registry->nameOfDoor = RoomRecord::doorServerName(room);
  id = RoomRecord::id(room);
  arPlayers = AllPlayers::fromRoom(room);
  need(locatePlayers, "BackGround").initBackGround(room.field("dekor"));
}

void GameController::createCitizenFromServer(const json::Value& room) {
  // The roles come first: the citizens are built from them, and the staff panel can already reach
  // them through getRoomStuff() in its init. On the first build allCitizens is still empty at that
  // moment, so getAllCitizens() would throw there.
  roomStuff = RoomStuff::fromRoom(room);
  need(_panelStaffOfRoom, "Staff_of_Room").init(*this);
  allCitizens = AllCitizens::fromRoom(room, *roomStuff);
  need(locatePlayers, "BackGround").initCitizens(*allCitizens, _panelAccept);
}

void GameController::smileCome(int indexOfSmile, const std::string& name) {
  auto& smiles = need(_panelOfSmile, "SmilePanel");
  // The nick alone decides whose smile it is; a name that differs from the local nick in any way
  // counts as the opponent's.
  if (name == MyParametrs::nick) smiles.mySmileSend(indexOfSmile);
  else smiles.opponentSmileCome(name, indexOfSmile);
}

void GameController::showWaiting(bool isShow) { need(_panelWaitingOpponent, "the waiting panel").setActive(isShow); }

void GameController::onButtonStuffClick() { need(_panelStaffOfRoom, "Staff_of_Room").open(*this); }

void GameController::onButtonLogClick() { need(_panelOfLog, "PanelLogsOfAction").show(); }

// In these four checks a panel that is not set counts as not shown, so the waits in the phase
// tasks do not hang on it.
bool GameController::startPanelShown() const { return _panelStartGame && _panelStartGame->isShown(); }
bool GameController::resultNightShown() const { return _panelResultNight && _panelResultNight->isShown(); }
bool GameController::resultDayShown() const { return _panelResultDay && _panelResultDay->isShown(); }
bool GameController::endPanelShown() const { return _panelEndGame && _panelEndGame->isShown(); }

AllCitizens& GameController::getAllCitizens() {
  if (!allCitizens) throw std::logic_error("the citizens of the match are not built yet");
  return *allCitizens;
}

const json::Value& GameController::getArMyLastStepsResult() {
  // Rebuilt on each call into a member, so the returned reference stays valid but its content
  // changes with the next call. Before the first night has finished it is a default json::Value.
  _arMyLastStepsJson = arMyLastStepsResult ? StepRecord::toList(*arMyLastStepsResult) : json::Value();
  return _arMyLastStepsJson;
}

void GameController::moveModelToDoors(const std::shared_ptr<IRole>& role,
                                      const std::vector<std::shared_ptr<Citizen>>& targets) {
  SPRITES* registry = sprites();
  const auto* figure = registry ? registry->getModel(role->serverName()) : nullptr;
  // A role without a figure in the registry is skipped quietly, while a figure without a Model
  // counts as an error.
  if (!figure) return;
  Model* model = figure->instantiate(nullptr).getComponent<Model>();
  if (!model) throw std::logic_error("the figure of " + role->serverName() + " has no Model");
  model->init(role, "Model", {});
  // Missing targets become null: with one target the model gets that citizen and two nulls.
  // Targets after the third are ignored.
  auto target = [&](std::size_t i) { return i < targets.size() ? targets[i] : nullptr; };
  model->moveToDoor(target(0), target(1), target(2), true);
  // The raw pointer stays listed until nightStart or finishNightCallback destroys the model; both
  // drop the pointer along with it.
  arAllModelsOnScene.push_back(model);
}

void GameController::closeEducationIfOpen() {
  if (_panelEducation && _panelEducation->gameObject().activeSelf()) _panelEducation->onClick();
}

void GameController::showPrepareForDay() { need(_gameEtap, "GameEtap").getReady(); }

void GameController::offerHint(const std::string& text, int number, std::function<void()> callback) {
  need(_panelEducation, "PanelEducation").init(text, number, this, std::move(callback));
}

void GameController::disarmDoors() {
  // Missing citizens, icons or card are passed over instead of throwing, so gameFinish can call
  // this whatever has been built so far.
  if (allCitizens)
    for (const auto& citizen : allCitizens->citizens())
      if (citizen->_iconCitizen) citizen->setActionOnClick({}, true, "");
  if (_panelAccept) _panelAccept->onEXITclick();
}

// ---- night ----

engine::Task GameController::nightStart(std::vector<ActingRoleRecord> arRoles, bool isMafiaKillUnstop) {
  // The task runs outside the receiver's handler: a failure of a step gets the handler's line.
  if (!guardHandler(GuardLine::Err, [this] {
        showWaiting(false);
        // Counted before the wait below, so getNumberNights() already gives the new night while
        // the previous day's result may still be on screen.
        numberNights += 1;
        Analitik::newNightStart(numberNights);
        // Figures still standing at the doors go now. The list must be cleared with them, or
        // finishNightCallback would touch destroyed models.
        for (IModel* model : arAllModelsOnScene)
          if (model) model->destroyModel();
        arAllModelsOnScene.clear();
      }))
    co_return;
  co_await engine::waitUntil(
      [this] { return isActiveAndEnabled() && !startPanelShown() && !resultDayShown() && !endPanelShown(); });
  // Holds its own copy of the roles, because the banner calls it after this task has ended. For
  // the same reason it brings its own guard.
  auto open = [this, arRoles = std::move(arRoles), isMafiaKillUnstop] {
    guardHandler(GuardLine::Err, [&] { openNight(arRoles, isMafiaKillUnstop); });
  };
  guardHandler(GuardLine::Err, [this, &open] {
    // The hints form a chain: 1 leads to 12, 12 to 18, and the callback of 18 shows the banner
    // that runs open. Each link captures a copy of open. The night opens only if every hint calls
    // its callback.
    offerHint(txt::help_1(), 1, [this, open] {
      offerHint(txt::help_12(), 12, [this, open] {
        offerHint(txt::help_18(), 18, [this, open] { need(_gameEtap, "GameEtap").show(false, numberNights, open); });
      });
    });
  });
}

void GameController::openNight(const std::vector<ActingRoleRecord>& arRoles, bool isMafiaKillUnstop) {
  need(locatePlayers, "BackGround").setNight(true);
  need(_panelAccept, "PanelAccept").onEXITclick();
  need(_timer, "Timer").show(true);
  need(_panelOfLog, "PanelLogsOfAction").newLog(0, std::to_string(numberNights) + " " + txt::night(), {}, {});
  // The last argument is 4 for a local mafia player and 3 for the others; openDay fills the same
  // place with the number its caller gave.
  need(_panelNightAction, "PanelNightAction")
      .init(arRoles, *this, true, nullptr, isMafiaKillUnstop, panelkit::localIsMafia() ? 4 : 3);
  // These callbacks are empty: unlike the chain in nightStart, nothing waits for these hints.
  offerHint(txt::help_2(), 2, [] {});
  offerHint(txt::help_10(), 10, [] {});
  playMusic(_arNightMusic, false);
}

void GameController::finishNight(const json::Value& arCitizensNumber, const json::Value& arCitizensRole,
                                 std::vector<StepRecord> arMafiaSteps, std::vector<StepRecord> arMirnieSteps,
                                 const std::vector<CitizenRoleRecord>& newRoleKnow,
                                 const json::Value& arActualIconAOnCitizens,
                                 std::vector<CitizenRoleRecord> arResurected) {
  // Checked before anything changes, so a throw here leaves the night's panels as they were. The
  // marks are read early for the same reason.
  if (!allCitizens || !roomStuff) throw std::logic_error("the night finishes before the citizens were built");
  const auto marks = ActionMarkRecord::readList(arActualIconAOnCitizens);
  Analitik::newNightFinish(numberNights);
  stopMusic();
  // Comes after stopMusic() because the sound uses the same audio source. With an empty
  // arCitizensNumber no sound is started.
  if (arCitizensNumber.size() > 0) startTask(waitBeforSound());
  need(_timer, "Timer").show(false);
  need(_panelNightAction, "PanelNightAction").hide();
  disarmDoors();
  for (const CitizenRoleRecord& known : newRoleKnow) {
    auto citizen = allCitizens->getCitizenByNumber(known.number);
    if (!citizen) throw std::out_of_range("no citizen " + std::to_string(known.number) + " for \"newRoleKnow\"");
    auto role = roomStuff->getRole(known.role);
    citizen->setRole(role);
    // Called after setRole, so an action that looks at the citizen finds the role in place.
    if (known.isActAfterFindShouldBe) role->actionAfterRoleKnown();
  }
  IBackGround& back = need(locatePlayers, "BackGround");
  // The list of marks is the full new state, not a change to the old one: all icons are removed
  // first, and a citizen absent from the list ends up with none.
  for (const auto& citizen : allCitizens->citizens()) back.deleteIconOfAct(*citizen);
  for (const ActionMarkRecord& mark : marks) {
    auto citizen = allCitizens->getCitizenByNumber(mark.target);
    if (!citizen) throw std::out_of_range("no citizen " + std::to_string(mark.target) + " for \"allActForAllVision\"");
    back.addIconOfAct(*citizen, roomStuff->getRole(mark.role));
  }
  back.setNight(false);
  // The callback keeps copies of both step lists, since the panel may call it after this method
  // has returned.
  need(_panelResultNight, "PanelResultNight")
      .show(arCitizensNumber, arCitizensRole, arMafiaSteps, arMirnieSteps, arResurected, sprites(), *this,
            [this, arMafiaSteps, arMirnieSteps](const std::vector<std::shared_ptr<Citizen>>& dead) {
              finishNightCallback(dead, arMafiaSteps, arMirnieSteps);
            });
}

void GameController::finishNightCallback(const std::vector<std::shared_ptr<Citizen>>& arCitizen,
                                         const std::vector<StepRecord>& arMafiaSteps,
                                         const std::vector<StepRecord>& arMirnieSteps) {
  for (const auto& citizen : arCitizen) {
    if (!citizen) continue;
    // Removes the figures whose role equals the dead citizen's. Destroying and erasing happen in
    // one pass, so nightStart does not destroy the same model again.
    std::erase_if(arAllModelsOnScene, [&](IModel* model) {
      if (!model || model->role() != citizen->_role) return false;
      model->destroyModel();
      return true;
    });
  }
  IPanelLogsOfAction& log = need(_panelOfLog, "PanelLogsOfAction");
  log.newLog(1, gameCode("Die Citizens"), {}, arCitizen);
  const bool mafia = panelkit::localIsMafia();
  // The other side's steps share one entry of kind 2, while the player's own get an entry of kind
  // 3 each. A mafia player with three own steps against two of the others gets one entry holding
  // the two, then three single ones.
  log.newLog(2, gameCode("Acted Roles"), mafia ? arMirnieSteps : arMafiaSteps, {});
  // From here on the value is set even if the list is empty.
  arMyLastStepsResult = mafia ? arMafiaSteps : arMirnieSteps;
  for (const StepRecord& step : *arMyLastStepsResult) log.newLog(3, "", {step}, {});
}

// ---- day ----

engine::Task GameController::dayStart(std::vector<ActingRoleRecord> arRolesToActAtDay, int numberActForMafia) {
  // Counted before the wait, as in nightStart.
  numberDays += 1;
  Analitik::newDayStart(numberDays);
  co_await engine::waitUntil([this] { return !resultNightShown() && !endPanelShown(); });
  guardHandler(GuardLine::Err, [&] {
    need(_panelAccept, "PanelAccept").onEXITclick();
    // The roles move into the banner's callback, which runs at the end of the "Day" clip, when
    // this task is already over.
    need(_gameEtap, "GameEtap")
        .show(true, numberDays, [this, arRolesToActAtDay = std::move(arRolesToActAtDay), numberActForMafia] {
          guardHandler(GuardLine::Err, [&] { openDay(arRolesToActAtDay, numberActForMafia); });
        });
  });
}

void GameController::openDay(const std::vector<ActingRoleRecord>& arRolesToActAtDay, int numberActForMafia) {
  playMusic(_arDayMusic, true);
  need(_timer, "Timer").show(true);
  need(_panelOfLog, "PanelLogsOfAction").newLog(0, std::to_string(numberDays) + " " + txt::day(), {}, {});
  IPanelNightAction& night = need(_panelNightAction, "PanelNightAction");
  // Set before the choice below, because the day panel is handed the night panel too.
  night.numberOfActAllow = numberActForMafia;
  const bool mafia = panelkit::localIsMafia();
  const std::vector<StepRecord> mySteps = arMyLastStepsResult.value_or(std::vector<StepRecord>{});
  // Players outside the mafia get the day panel, even with no steps. A mafia player gets it only
  // with steps from the last night; without them the night panel opens directly, in its day form
  // with false as the third argument.
  if (!mafia || !mySteps.empty()) {
    need(_panelDayAction, "PanelDayAction").show(mySteps, *this, arRolesToActAtDay, _panelNightAction);
    // Only the first step with resultType 2 leads to hint 19. Its text starts with the acting
    // role's name and grows by a second part if a living "putana" is among the room's roles.
    const auto found =
        std::find_if(mySteps.begin(), mySteps.end(), [](const StepRecord& s) { return s.resultType == 2; });
    if (found != mySteps.end()) {
      std::string text = IRole::createRole(found->actingCitizen)->name() + txt::help_19();
      bool putanaAlive = false;
      if (roomStuff)
        for (const auto& role : roomStuff->roles())
          if (role->serverName() == "putana" && role->isAlive) putanaAlive = true;
      if (putanaAlive) text += txt::help_19_1();
      offerHint(text, 19, [] {});
    }
  } else {
    night.init(arRolesToActAtDay, *this, false, nullptr, false, numberActForMafia);
  }
  offerHint(txt::help_5(), 5, [] {});
  offerHint(txt::help_8(), 8, [] {});
  offerHint(txt::help_14(), 14, [] {});
  offerHint(txt::help_15(), 15, [] {});
}

void GameController::finishDay(const json::Value& arCitizensNumber, const json::Value& arCitizensRole,
                               std::vector<StepRecord> arMafiaSteps, int targetOfGolos,
                               const json::Value& isExecuteRedirect) {
  // Read into plain numbers here, so the callback does not depend on the caller's json value. A
  // zero in "to" means no redirect.
  const int redirectTo = isExecuteRedirect.field("to").toInt();
  const double redirectFrom = isExecuteRedirect.field("from").number();
  Analitik::newDayFinish(numberDays);
  stopMusic();
  need(_panelDayAction, "PanelDayAction").hide();
  need(_panelNightAction, "PanelNightAction").hide();
  disarmDoors();
  need(_timer, "Timer").show(false);
  need(_panelResultDay, "PanelResultDay")
      .show(arCitizensNumber, arCitizensRole, arMafiaSteps, sprites(), *this,
            [this, arMafiaSteps, targetOfGolos, redirectTo,
             redirectFrom](const std::vector<std::shared_ptr<Citizen>>& executed) {
              finishDayCallback(executed, arMafiaSteps, targetOfGolos, redirectTo, redirectFrom);
            });
}

void GameController::finishDayCallback(std::vector<std::shared_ptr<Citizen>> arCitizen,
                                       const std::vector<StepRecord>& arMafiaSteps, int targetOfGolos, int redirectTo,
                                       double redirectFrom) {
  std::string prefix;
  // The closing bracket is added here: with redirectFrom 4.0 the prefix is the text followed by
  // "4) ".
  if (redirectTo != 0) prefix = gameCode("Redirected From") + numberText(redirectFrom) + ") ";
  std::string key = "Executed";
  const bool mafia = panelkit::localIsMafia();
  // If nobody was executed, a player outside the mafia sees the citizen targetOfGolos names, under
  // "TryToExecute". The key changes even if that number finds no citizen. A mafia player keeps
  // "Executed" with an empty list.
  if (arCitizen.empty() && !mafia) {
    if (allCitizens)
      if (auto voted = allCitizens->getCitizenByNumber(targetOfGolos)) arCitizen.push_back(voted);
    key = "TryToExecute";
  }
  IPanelLogsOfAction& log = need(_panelOfLog, "PanelLogsOfAction");
  log.newLog(1, prefix + gameCode(key), {}, arCitizen);
  if (mafia) {
    for (const StepRecord& step : arMafiaSteps) log.newLog(3, "", {step}, {});
    return;
  }
  // Unlike at night, an empty list writes no entry of kind 2.
  if (!arMafiaSteps.empty()) log.newLog(2, gameCode("ActedRoles"), arMafiaSteps, {});
}

// ---- finish ----

engine::Task GameController::gameFinish(json::Value roomFromServer, json::Value updatePlyer, json::Value enemyLogs,
                                        int resultGame) {
  if (!guardHandler(GuardLine::Err, [&] {
        Analitik::gameFinish(resultGame);
        showWaiting(false);
        // The match is over: no door takes an action any more, even before the end screens.
        disarmDoors();
      }))
    co_return;
  // A result still on screen is left to finish before the end panel appears.
  co_await engine::waitUntil([this] { return !resultNightShown() && !resultDayShown(); });
  guardHandler(GuardLine::Err, [&] {
    // Repeated after the wait, since another event may have shown the waiting panel or opened the
    // card in the meantime.
    showWaiting(false);
    if (_panelAccept) _panelAccept->onEXITclick();
    stopMusic();
    if (_timer) _timer->stopMusic();
    if (_panelDayAction) _panelDayAction->hide();
    if (_panelNightAction) _panelNightAction->hide();
    if (_panelResultDay) _panelResultDay->hide();
    if (_panelResultNight) _panelResultNight->hide();
    if (_gameEtap) _gameEtap->gameObject().setActive(false);
    // The room and the logs move into the callback, which may run after this task and its
    // parameters are gone.
    need(_panelEndGame, "EndGame")
        .init(resultGame, std::move(updatePlyer), sprites(),
              [this, room = std::move(roomFromServer), logs = std::move(enemyLogs), resultGame] {
                guardHandler(GuardLine::Err, [&] { gameFinishCallback(room, logs, resultGame); });
              });
  });
}

void GameController::gameFinishCallback(const json::Value& room, const json::Value& enemyLogs, int resultGame) {
  // Without citizens, as a tournament room starts, the roles are skipped but the logs and the
  // hints still follow.
  if (allCitizens && allCitizens->size() > 0 && roomStuff) {
    for (const json::Value& entry : room.field("allCitizen").elements()) {
      const CitizenRoleRecord record = CitizenRoleRecord::read(entry);
      auto citizen = allCitizens->getCitizenByNumber(record.number);
      if (!citizen) throw std::out_of_range("no citizen " + std::to_string(record.number) + " in the final room");
      // The final room overrides what the player knew: each citizen listed there gets the role it
      // names.
      citizen->setRole(roomStuff->getRole(record.role));
      citizen->setGameFinish();
    }
  }
  need(_panelOfLog, "PanelLogsOfAction").addAllEnemyLogs(enemyLogs, *this);
  offerHint(resultGame == 1 ? txt::help_9_1() : txt::help_9(), 9, [] {});
  offerHint(txt::help_13(), 13, [] {});
  offerHint(txt::help_23(), 23, [] {});
}

// ---- sound ----

void GameController::playMusic(const std::vector<std::string>& clips, bool loop) {
  if (clips.empty() || !_audioSourceForRandomMusic) return;
  // Each clip gets a random key; the smallest key wins.
  std::size_t best = 0;
  // With keys between 0 and 1, a start of 2 lets the first clip take the lead at once; keys 0.7
  // and 0.2 then leave best at 1. On equal keys the earlier clip stays.
  float bestKey = 2;
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const float key = engine().random().value();
    if (key < bestKey) bestKey = key, best = i;
  }
  _audioSourceForRandomMusic->setClip(clips[best]);
  // With loop false the flag keeps its present state; stopMusic() is what clears it.
  if (loop) _audioSourceForRandomMusic->setLoop(true);
  _audioSourceForRandomMusic->play();
}

void GameController::stopMusic() {
  if (!_audioSourceForRandomMusic) return;
  _audioSourceForRandomMusic->stop();
  _audioSourceForRandomMusic->setLoop(false);
}

engine::Task GameController::waitBeforSound() {
  co_await engine::waitSeconds(0.2);
  // Tested after the pause, because the source may have gone during it.
  if (_arEndNightSound.empty() || !_audioSourceForRandomMusic) co_return;
  // Relies on range() leaving out its upper end: two clips give range(0, 2) and so index 0 or 1.
  const int index = engine().random().range(0, static_cast<int>(_arEndNightSound.size()));
  _audioSourceForRandomMusic->setClip(_arEndNightSound[static_cast<std::size_t>(index)]);
  _audioSourceForRandomMusic->play();
}
