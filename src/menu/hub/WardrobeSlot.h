#pragma once

#include "menu/hub/MenuScene.h"

class WARDROBE;

// Builds the wardrobe in the menu's wardrobe slot, hidden, and makes it the decor source of the hub,
// the sign-in screen and the nickname panel. The hub's wardrobe tab opens it in place of the hub;
// its close button brings the hub back. Fills the scene's sprite registry first when it is still
// empty and gives the menu camera the wardrobe room's view.
WARDROBE& buildWardrobeSlot(MenuSceneParts& parts);
