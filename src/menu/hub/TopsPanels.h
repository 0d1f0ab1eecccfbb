#pragma once

#include "menu/hub/MenuScene.h"

// Builds the tournament panel, the top lists with the statistics, the review prompt, the update
// notice and the advert hook into the "Menu" scene's slots, hands them to the hub, and opens the
// tournament and the top lists from their tabs. A plugin of buildMenuScene.
void buildTopsPanels(MenuSceneParts& parts);
