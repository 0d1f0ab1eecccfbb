#include "app/scenes.h"

#include <utility>

#include "core/link/SocketIOComponent.h"
#include "core/state/Main.h"
#include "engine/render/camera.h"
#include "menu/MenuPanels.h"
#include "menu/MenuScene.h"
#include "menu/TopsPanels.h"

namespace {

void minimalGameScene(engine::Engine& game) {
  auto& camera = game.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>();
  if (!game.findObjectOfType<Main>(true)) {
    auto& main = game.createObject("Main");
    main.addComponent<Main>();
    main.addComponent<SocketIOComponent>();
  }
}

}  // namespace

void registerScenes(engine::Engine& game, SceneBuilder gameScene) {
  game.registerScene("Menu", [](engine::Engine& e) { buildMenuScene(e, {addMenuPanels, plugTopsPanels}); });
  game.registerScene("Game", gameScene ? std::move(gameScene) : SceneBuilder(minimalGameScene));
}
