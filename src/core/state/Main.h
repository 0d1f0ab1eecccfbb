#pragma once

#include <optional>

#include "core/link/SocketIOEvent.h"
#include "core/screens/IMenuController.h"
#include "engine/backend/backend.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/renderer.h"

// The start-up object of the first scene: 60 frames per second, the screen kept awake, the view
// letterboxed to 2000:1080 every frame, and the server handlers that stay registered for the whole
// run. The first instance survives every scene load; a copy brought by a reload destroys itself.
class Main : public engine::Component {
 public:
  // Set by the menu's log-out; read and cleared by the sign-in screen.
  static inline bool isLogoutByPlayer = false;
  // The menu hub found by addMessageToFriend, remembered until it is destroyed.
  static inline engine::Handle<IMenuController> _menuController;

  // "newMessageToFriend": stores the message with its author's friend record and shows it on the
  // menu's friends panel when the menu is up. A failure writes its text alone to the log.
  static void addMessageToFriend(const SocketIOEvent& e);
  // "disconnect", also called directly (failed sign-in, sign-in time-out, log-out): closes the link
  // and loads "Menu" unless the sign-in screen is already up there. A failure writes an "ERR - " line.
  static void dissconnectSocket(const SocketIOEvent& e = SocketIOEvent("disconnect"));

  // The viewport that shows a 2000:1080 band centred on a screen narrower than that; none when the
  // screen is as wide or wider (the viewport is then left as it is) or has no size.
  static std::optional<engine::RectF> letterbox(engine::ScreenSize screen);

 protected:
  void awake() override;
  void update() override;
};
