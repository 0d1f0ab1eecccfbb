/*
 * Readies the sprite registry and the camera, then creates the wardrobe and hands it to the menu,
 * login and account screens that exist. parts.wardrobe must be set; the other three may be null.
 * The registry comes first because the wardrobe is created with it.
 */
#include "menu/WardrobeSlot.h"

#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "decor/DekorPreview.h"
#include "decor/WARDROBE.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "menu/CreateAccount.h"
#include "menu/LoginController.h"
#include "menu/MenuController.h"

WARDROBE& buildWardrobeSlot(MenuSceneParts& parts) {
  engine::Engine& game = parts.wardrobe->engine();
  SPRITES* sprites = game.findObjectOfType<SPRITES>(true);
  if (!sprites) sprites = &game.createObject("SPRITES").addComponent<SPRITES>();
  // One filled list is enough to count as loaded, so an existing registry is not loaded twice.
  if (sprites->allLights.empty() && sprites->allSprite_doors.empty()) SpritesLoader::load(*sprites, game);
  // The scene is still being built, so the camera is found as an object, not as the main camera.
  if (auto* camera = game.findObjectOfType<engine::Camera>(true)) camera->orthographicSize = DekorPreview::menuOrthographicSize;
  WARDROBE& wardrobe = WARDROBE::create(*parts.wardrobe, *sprites);
  if (parts.menu) parts.menu->_wardrobe = wardrobe;
  if (parts.login) parts.login->_wardrobe = wardrobe;
  if (parts.createAccount) parts.createAccount->_wardrobe = wardrobe;
  return wardrobe;
}
