#pragma once

#include "engine/component.h"
#include "engine/object.h"

class GameController;
class SocketIOComponent;
struct SocketIOEvent;
class IOpponentSmile;
class IPanelStartGame;

// Where the server's match events enter the "Game" scene: one guarded handler per event, each
// reading its payload and handing it to the controller or the panel that shows it. The waiting
// phases run as tasks on this component.
class ConnectionGame : public engine::Component {
 public:
  engine::Handle<SocketIOComponent> _socket;
  engine::Handle<GameController> _gameController;

  // Registers the 14 match handlers on the link.
  void init(SocketIOComponent& socket);

  // The handlers (public for tests that feed events without a server).
  void nowPickPlayer(const SocketIOEvent& e);
  void nowBanPlayer(const SocketIOEvent& e);
  void pickTimerTic(const SocketIOEvent& e);
  void pickFinish(const SocketIOEvent& e);
  void nightStart(const SocketIOEvent& e);
  void timerTic(const SocketIOEvent& e);
  void finishNight(const SocketIOEvent& e);
  void dayStart(const SocketIOEvent& e);
  void finishDay(const SocketIOEvent& e);
  void smileCome(const SocketIOEvent& e);
  void messageCome(const SocketIOEvent& e);
  void playerDisconnect(const SocketIOEvent& e);
  void gameFinish(const SocketIOEvent& e);

 private:
  GameController& controller() const;
};
