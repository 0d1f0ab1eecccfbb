#pragma once

#include "menu/hub/MenuScene.h"

// Builds the friends panel (with its message pop-up and the unread badge on the hub's friends
// button), the news panel with the elections and the new-season screen into their slots of the
// "Menu" scene, and hands them to the hub: a plugin of buildMenuScene.
void buildCommunityPanels(MenuSceneParts& parts);
