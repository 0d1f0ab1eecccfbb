#include "menu/hub/WardrobeSlot.h"

#include <stdexcept>

#include "core/sprites/SPRITES.h"
#include "decor/DekorPreview.h"
#include "decor/WARDROBE.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/hub/CreateAccount.h"
#include "menu/hub/LoginController.h"
#include "menu/hub/MenuController.h"

WARDROBE& buildWardrobeSlot(MenuSceneParts& parts) {
  engine::Engine& game = parts.wardrobe->engine();
  // The Menu scene's registry, filled by the scene builder.
  SPRITES* sprites = parts.menu ? parts.menu->_sprites.get() : game.findObjectOfType<SPRITES>(true);
  if (!sprites) throw std::logic_error("the menu scene has no sprite registry");
  // The scene is still being built, so the camera is found as an object, not as the main camera.
  if (auto* camera = game.findObjectOfType<engine::Camera>(true))
    camera->orthographicSize = DekorPreview::menuOrthographicSize;
  WARDROBE& wardrobe = WARDROBE::create(*parts.wardrobe, *sprites);
  if (parts.menu) {
    MenuController& menu = *parts.menu;
    menu._wardrobe = wardrobe;
    // The wardrobe tab opens it in place of the hub (its room is drawn under the screen's canvas, so
    // nothing of the hub may lie over its window); closing it brings the hub back.
    const engine::Handle<engine::GameObject> hub = menu._ui;
    const engine::Handle<WARDROBE> shown(&wardrobe);
    for (auto& tabImage : menu._allToggleMenu) {
      engine::GameObject* tab = tabImage ? tabImage->gameObject().parent() : nullptr;
      auto* button = tab && tab->name() == "TabWardrobe" ? tab->getComponent<engine::Button>() : nullptr;
      if (!button) continue;
      button->onClick.connect(wardrobe, [hub, shown] {
        if (engine::GameObject* h = hub.get()) h->setActive(false);
        if (WARDROBE* w = shown.get()) w->gameObject().setActive(true);
      });
    }
    wardrobe.onClosed.connect(wardrobe, [hub] {
      if (engine::GameObject* h = hub.get()) h->setActive(true);
    });
  }
  if (parts.login) parts.login->_wardrobe = wardrobe;
  if (parts.createAccount) parts.createAccount->_wardrobe = wardrobe;
  return wardrobe;
}
