#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"

class ConnectionMenu;
class CreateAccount;
class LoginController;
class MenuController;

// The objects of the "Menu" scene that later panels plug into: each slot is an empty full-screen
// object under the canvas, drawn above the hub and below the toasts, in which a panel builds
// itself and then fills its reference on the hub (menu._news = ..., and so on). A panel that needs
// another plugin's panel adds its wiring to whenBuilt, which runs once every plugin has built.
struct MenuSceneParts {
  engine::GameObject* canvas = nullptr;
  LoginController* login = nullptr;
  CreateAccount* createAccount = nullptr;
  MenuController* menu = nullptr;
  ConnectionMenu* connection = nullptr;
  engine::GameObject* teamEditor = nullptr;
  engine::GameObject* gameStyles = nullptr;
  engine::GameObject* premium = nullptr;
  engine::GameObject* settings = nullptr;
  engine::GameObject* friends = nullptr;
  engine::GameObject* conversation = nullptr;
  engine::GameObject* news = nullptr;
  engine::GameObject* season = nullptr;
  engine::GameObject* tournament = nullptr;
  engine::GameObject* tops = nullptr;
  engine::GameObject* wardrobe = nullptr;
  engine::GameObject* review = nullptr;
  std::vector<std::function<void()>> whenBuilt;
};

using MenuScenePlugin = std::function<void(MenuSceneParts&)>;

// Builds the "Menu" scene: camera, the start-up object with the server link (kept from an earlier
// load when there is one), the sign-in screen, the nickname panel, the hub, the menu events, the
// toast and the dialog; then runs each plugin on the slots, then the wirings they left in whenBuilt.
MenuSceneParts buildMenuScene(engine::Engine& game, const std::vector<MenuScenePlugin>& plugins = {});
