#pragma once

#include "menu/hub/MenuScene.h"

// Builds the team editors (a side switch over the mafia and the peaceful editor, opened by the team
// tab), the game-style chooser, the premium shop (opened by the shop button) and the settings in
// their slots of the "Menu" scene, and hands each to the hub. A menu scene plugin.
void buildMenuPanels(MenuSceneParts& parts);
