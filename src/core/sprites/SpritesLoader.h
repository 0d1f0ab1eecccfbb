#pragma once

#include <functional>
#include <string_view>

#include "core/sprites/SPRITES.h"
#include "core/templates/AllObjectsToLoad1.h"
#include "engine/assets.h"
#include "engine/render/renderer.h"

namespace engine {
class Engine;
}

// Fills a registry's rank badges ("Ranks/1" to "Ranks/30"), stars ("Ranks/StarOff", "Ranks/StarOn"),
// door pictures and frames ("Doors/Door<n>", "Doors/Ramka<n>" for each door style of
// "Doors/0_allDoors") and light styles ("Lights/0_allLights") from the assets. A picture that cannot
// be loaded leaves its entry empty (the picture source warns), so entries keep their style numbers.
class SpritesLoader {
 public:
  // The picture of an asset path, or nothing.
  using PictureSource = std::function<engine::Sprite(std::string_view assetPath)>;

  static constexpr int highestRang = 30;

  // Pictures from the engine's picture cache.
  static void load(SPRITES& sprites, engine::Engine& engine);
  static void load(SPRITES& sprites, const PictureSource& pictures, const engine::Assets& assets);
  // The picture of every template of a decor catalogue (its asset path is the template's sprite).
  static void loadPictures(AllObjectsToLoad1& catalogue, const PictureSource& pictures);
  // The engine's picture cache as a picture source.
  static PictureSource picturesOf(engine::Engine& engine);
};
