#pragma once

#include "core/AllObjectsToLoad1.h"
#include "core/SPRITES.h"
#include "engine/assets.h"
#include "engine/render/renderer.h"

// Fills a registry's rank badges ("Ranks/1" to "Ranks/30"), stars ("Ranks/StarOff", "Ranks/StarOn"),
// door pictures and frames ("Doors/Door<n>", "Doors/Ramka<n>" for each door style of
// "Doors/0_allDoors") and light styles ("Lights/0_allLights") from the assets. A picture that cannot
// be loaded leaves its entry empty (the renderer warns), so entries keep their style numbers.
class SpritesLoader {
 public:
  static constexpr int highestRang = 30;

  static void load(SPRITES& sprites, engine::Renderer& renderer, const engine::Assets& assets);
  // The picture of every template of a decor catalogue (its asset path is the template's sprite).
  static void loadPictures(AllObjectsToLoad1& catalogue, engine::Renderer& renderer);
};
