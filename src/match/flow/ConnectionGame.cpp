/*
 * Translates the server's match events into calls on the controller and its panels. init ties each
 * event name to a member function; a handler reads its fields from the payload, turns per-team
 * values to the local side through sidesOf where needed, and passes the result on. Night, day and
 * game end start tasks and return without waiting for them. _gameController has to be set before
 * the first event, since each handler reaches its target through controller().
 */
#include "match/flow/ConnectionGame.h"
#include "match/widgets/PanelKit.h"

#include <string>

#include "core/files/MyDebug.h"
#include "core/link/HandlerGuard.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "match/end/EndGame.h"
#include "match/flow/GameController.h"
#include "match/flow/Timer.h"
#include "match/model/RoomRecord.h"
#include "match/panels/IOpponentSmile.h"
#include "match/panels/IPanelStartGame.h"

namespace {

// Holds copies of the strings, not references into the payload. All four members have the same
// type, so a changed order would still compile and silently swap the sides wherever the struct is
// filled by position.
struct Sides {
  std::string mySet, opponentSet, myBan, opponentBan;
};

// The per-side values turned to the local player's side.
Sides sidesOf(const json::Value& data) {
  // For a mafia player mySet is "setMafia" and opponentSet is "setMirnie"; for the other side they
  // change places, and the bans likewise.
  const bool mafia = panelkit::localIsMafia();
  const std::string& setMafia = data.field("setMafia").text();
  const std::string& setMirnie = data.field("setMirnie").text();
  const std::string& mafiaBan = data.field("mafiaBan").text();
  const std::string& mirnieBan = data.field("mirnieBan").text();
  return mafia ? Sides{setMafia, setMirnie, mafiaBan, mirnieBan} : Sides{setMirnie, setMafia, mirnieBan, mafiaBan};
}

// The result refers into data and is good only as long as the event is. A value of another type
// raises an error that names the key.
const json::Value& list(const json::Value& data, std::string_view key) {
  const json::Value& v = data.field(key);
  if (!v.isArray()) throw json::Error("\"" + std::string(key) + "\" is not a list");
  return v;
}

// The records of "actingRole"; one that cannot be read is left out with its own "ERR - " line, and
// the phase goes on with the others.
std::vector<ActingRoleRecord> actingRoles(const json::Value& data) {
  std::vector<ActingRoleRecord> roles;
  // Stands outside the try on purpose: a value that is not a list ends the whole handler, while a
  // single bad record costs only itself. Of three records with the second unreadable, the first
  // and third are returned in order, and the log names record 1.
  const auto& records = list(data, "actingRole").elements();
  for (std::size_t i = 0; i < records.size(); ++i) {
    try {
      roles.push_back(ActingRoleRecord::read(records[i]));
    } catch (const std::exception& e) {
      MyDebug::LogServer(std::string(guardPrefix(GuardLine::Err)) + "\"actingRole\" record " + std::to_string(i) +
                         " is left out: " + e.what());
    }
  }
  return roles;
}

}  // namespace

GameController& ConnectionGame::controller() const { return need(_gameController, "GameController"); }

void ConnectionGame::init(SocketIOComponent& socket) {
  _socket = socket;
  // Each registered function keeps its own handle and member pointer, not references to the locals
  // of init, because it runs long after init has returned. The handle is tested at each event, so
  // one that comes after the component is gone raises an error instead of calling into a dead
  // object.
  auto on = [&](const char* name, void (ConnectionGame::*handler)(const SocketIOEvent&)) {
    engine::Handle<ConnectionGame> self(this);
    socket.On(name, guarded(GuardLine::Err, [self, handler](const SocketIOEvent& e) {
                if (!self) throw std::logic_error("the match receiver is gone");
                (self.get()->*handler)(e);
              }));
  };
  on("nowPickPlayer", &ConnectionGame::nowPickPlayer);
  on("nowBanPlayer", &ConnectionGame::nowBanPlayer);
  on("pickTimerTic", &ConnectionGame::pickTimerTic);
  on("pickFinish", &ConnectionGame::pickFinish);
  on("nightStart", &ConnectionGame::nightStart);
  // The night and day ticks share one handler, as both only set the same timer.
  on("nightTimerTic", &ConnectionGame::timerTic);
  on("finishNight", &ConnectionGame::finishNight);
  on("dayStart", &ConnectionGame::dayStart);
  on("dayTimerTic", &ConnectionGame::timerTic);
  on("finishDay", &ConnectionGame::finishDay);
  on("smileCome", &ConnectionGame::smileCome);
  on("messageCome", &ConnectionGame::messageCome);
  on("playerDisconnect", &ConnectionGame::playerDisconnect);
  on("gameFinish", &ConnectionGame::gameFinish);
}

void ConnectionGame::nowPickPlayer(const SocketIOEvent& e) {
  auto& panel = need(controller()._panelStartGame, "PanelStartGame");
  // The nick decides whose turn it is, and with it which of the two panel calls is made.
  const bool me = e.data.field("playerNowPick").text() == MyParametrs::nick;
  // Read only on the local player's own turn; the opponent's call takes no such value, so its
  // absence there cannot matter.
  const std::string buyRole = me ? e.data.field("buyRole").text() : std::string();
  const Sides s = sidesOf(e.data);
  if (me) panel.IshouldChooseRole(buyRole, s.mySet, s.opponentSet, s.myBan, s.opponentBan);
  else panel.opponentChooseRole(s.mySet, s.opponentSet, s.myBan, s.opponentBan);
}

// Same steps as nowPickPlayer, but ending in the panel's ban calls.
void ConnectionGame::nowBanPlayer(const SocketIOEvent& e) {
  auto& panel = need(controller()._panelStartGame, "PanelStartGame");
  const bool me = e.data.field("playerNowPick").text() == MyParametrs::nick;
  const std::string buyRole = me ? e.data.field("buyRole").text() : std::string();
  const Sides s = sidesOf(e.data);
  if (me) panel.IshouldBanRole(buyRole, s.mySet, s.opponentSet, s.myBan, s.opponentBan);
  else panel.opponentBanRole(s.mySet, s.opponentSet, s.myBan, s.opponentBan);
}

void ConnectionGame::pickTimerTic(const SocketIOEvent& e) {
  const int time = e.data.field("time").toInt();
  need(controller()._panelStartGame, "PanelStartGame").timerTic(time);
}

void ConnectionGame::pickFinish(const SocketIOEvent& e) {
  GameController& game = controller();
  auto& panel = need(game._panelStartGame, "PanelStartGame");
  // Stored first, because createCitizenFromServer below is given this stored copy, which outlives
  // the event.
  MyParametrs::roomFromServer = e.data.field("room");
  const Sides s = sidesOf(e.data);
  // The last picks are put on the panel before the citizens are created and before the panel is
  // told that picking is over.
  panel.addPickedRole(s.mySet, s.opponentSet, s.myBan, s.opponentBan, false, true);
  game.createCitizenFromServer(MyParametrs::roomFromServer);
  panel.pickFinish();
}

void ConnectionGame::nightStart(const SocketIOEvent& e) {
  // Called for its check alone: a payload without a proper list fails here, before the controller
  // is looked up. The records themselves are read further down.
  list(e.data, "actingRole");
  const bool unstoppable = RoomRecord::requiredField(e.data, "isMafiaKillUnstoppable").boolean();
  GameController& game = controller();
  // The arguments are complete before the phase is started, so an unreadable list cannot leave a
  // night half begun.
  startTask(game.nightStart(actingRoles(e.data), unstoppable));
}

void ConnectionGame::timerTic(const SocketIOEvent& e) {
  const int time = e.data.field("time").toInt();
  need(controller()._timer, "Timer").updateTime(time);
}

void ConnectionGame::finishNight(const SocketIOEvent& e) {
  // Every list is fetched and converted before the single call to the controller, so an error in
  // the last one stops the handler while the match state is still untouched.
  const json::Value& arNightDie = list(e.data, "arNightDie");
  const json::Value& arNightDieRole = list(e.data, "arNightDieRole");
  auto stepsMafia = StepRecord::readList(list(e.data, "stepsMafia"));
  auto stepsMirnie = StepRecord::readList(list(e.data, "stepsMirnie"));
  auto newRoleKnow = CitizenRoleRecord::readList(list(e.data, "newRoleKnow"));
  const json::Value& allActForAllVision = list(e.data, "allActForAllVision");
  auto newAlive = CitizenRoleRecord::readList(list(e.data, "newAliveCitizens"));
  controller().finishNight(arNightDie, arNightDieRole, std::move(stepsMafia), std::move(stepsMirnie), newRoleKnow,
                           allActForAllVision, std::move(newAlive));
}

void ConnectionGame::dayStart(const SocketIOEvent& e) {
  // Checks the list early, as nightStart does.
  list(e.data, "actingRole");
  const int numberActForMafia = e.data.field("numberActForMafia").toInt();
  GameController& game = controller();
  startTask(game.dayStart(actingRoles(e.data), numberActForMafia));
}

void ConnectionGame::finishDay(const SocketIOEvent& e) {
  const json::Value& arDayDie = list(e.data, "arDayDie");
  const json::Value& arDayDieRole = list(e.data, "arDayDieRole");
  auto stepsMafia = StepRecord::readList(list(e.data, "stepsMafia"));
  const int targetOfGolos = e.data.field("targetOfGolos").toInt();
  const json::Value& redirect = e.data.field("isExecuteRedirect");
  // Both numbers are read and the results dropped: if number() rejects either one, the handler
  // ends here and the controller never gets the redirect. The object itself is then passed on
  // whole.
  redirect.field("to").number();
  redirect.field("from").number();
  controller().finishDay(arDayDie, arDayDieRole, std::move(stepsMafia), targetOfGolos, redirect);
}

void ConnectionGame::smileCome(const SocketIOEvent& e) {
  const int index = e.data.field("indexOfSmile").toInt();
  controller().smileCome(index, e.data.field("name").text());
}

void ConnectionGame::messageCome(const SocketIOEvent& e) {
  const std::string& name = e.data.field("name").text();
  const std::string& message = e.data.field("message").text();
  const std::string& colorNick = e.data.field("colorNick").text();
  // Goes to the end screen, which passes the line to its chat, and not to the controller as
  // smileCome does.
  need(controller()._panelEndGame, "EndGame").newMeesageCome(name, message, colorNick);
}

void ConnectionGame::playerDisconnect(const SocketIOEvent& e) {
  const std::string& name = e.data.field("name").text();
  // The notice is shown by the smile panel; the controller serves only to find it.
  need(controller()._opponentSmile, "OpponentSmile").playerDisconnect(name);
}

void ConnectionGame::gameFinish(const SocketIOEvent& e) {
  GameController& game = controller();
  const json::Value& enemyLogs = e.data.field("enemyLogs");
  // The same rule as in list, applied before anything is changed: a bad log list leaves the start
  // panel and the match as they were.
  if (!enemyLogs.isArray()) throw json::Error("\"enemyLogs\" is not a list");
  const int resultOfEnd = e.data.field("resultOfEnd").toInt();
  // The start panel is told of the end first, and only then does the closing task begin, so a
  // match that ends during picking also reaches that panel.
  need(game._panelStartGame, "PanelStartGame").gameEnd();
  startTask(game.gameFinish(e.data.field("room"), e.data.field("updatePlayer"), enemyLogs, resultOfEnd));
}
