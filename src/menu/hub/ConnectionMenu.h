#pragma once

#include "core/link/SocketIOComponent.h"
#include "core/widgets/ErrorMessage.h"
#include "engine/component.h"
#include "engine/object.h"

class MenuController;

// Receives every server event of the menu and hands each payload, after its checks and its writes
// into MyParametrs, to the panel that shows it. Each handler runs inside the handler guard.
class ConnectionMenu : public engine::Component {
 public:
  engine::Handle<SocketIOComponent> _socket;
  engine::Handle<ErrorMessage> _errrorMessage;
  engine::Handle<MenuController> _menuController;

  // Takes MyParametrs.socket and registers the 23 menu handlers (each replacing the earlier one).
  void init();

  // The event names, in registration order.
  static const char* const eventNames[23];
};
