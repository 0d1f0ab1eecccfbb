/*
 * Registers the builders that the engine runs when "Menu" or "Game" is loaded by name. The menu is
 * put together from a list of panel builders, while the match scene comes from the caller or falls
 * back to a minimal one.
 */
#include "app/scenes.h"

#include <utility>

#include "core/link/SocketIOComponent.h"
#include "core/state/Main.h"
#include "engine/render/camera.h"
#include "menu/hub/CommunityPanels.h"
#include "menu/hub/MenuPanels.h"
#include "menu/hub/MenuScene.h"
#include "menu/hub/TopsPanels.h"
#include "menu/hub/WardrobeSlot.h"

namespace {

void minimalGameScene(engine::Engine& game) {
  auto& camera = game.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>();
  // A Main that is already there is kept, so a reload adds no second one and no second link.
  if (!game.findObjectOfType<Main>(true)) {
    auto& main = game.createObject("Main");
    main.addComponent<Main>();
    main.addComponent<SocketIOComponent>();
  }
}

}  // namespace

void registerScenes(engine::Engine& game, SceneBuilder gameScene) {
  game.registerScene("Menu", [](engine::Engine& e) {
    buildMenuScene(e, {buildMenuPanels, buildTopsPanels, buildCommunityPanels,
                       [](MenuSceneParts& parts) { buildWardrobeSlot(parts); }});
  });
  game.registerScene("Game", gameScene ? std::move(gameScene) : SceneBuilder(minimalGameScene));
}
