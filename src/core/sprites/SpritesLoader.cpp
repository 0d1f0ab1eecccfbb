/*
 * Fills the registry's badges, stars, doors and lights, and gives the templates of a decor
 * catalogue their pictures. The engine overload of load only supplies a picture source and the
 * assets to the other one, which does the work. A style's place in its list decides which number
 * finds it, so a style out of order is warned about but stays where it stands. Lists are cleared
 * or assigned first, so loading again does not double them.
 */
#include "core/sprites/SpritesLoader.h"

#include "core/templates/DekorAssets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/render_system.h"

namespace {

void warnOutOfOrder(std::string_view kind, const std::string& serverName, int expected) {
  if (serverName != std::to_string(expected))
    engine::Log::warning("The " + std::string(kind) + " style \"" + serverName + "\" stands where style " +
                         std::to_string(expected) + " belongs");
}

}  // namespace

// The returned function holds a reference to the engine and must not outlive it.
SpritesLoader::PictureSource SpritesLoader::picturesOf(engine::Engine& engine) {
  return [&engine](std::string_view assetPath) { return engine::RenderSystem::of(engine).picture(assetPath); };
}

void SpritesLoader::load(SPRITES& sprites, engine::Engine& engine) {
  load(sprites, picturesOf(engine), engine.assets());
}

void SpritesLoader::load(SPRITES& sprites, const PictureSource& picture, const engine::Assets& assets) {
  sprites.allRang.clear();
  for (int rang = 1; rang <= highestRang; ++rang) sprites.allRang.push_back(picture("Ranks/" + std::to_string(rang)));
  sprites.starsOfRang = {picture("Ranks/StarOff"), picture("Ranks/StarOn")};

  sprites.allSprite_doors.clear();
  sprites.allSprite_doorsRamka.clear();
  const auto doors = DekorAssets::loadDoors(assets);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    // The second door (i = 1) is expected to be "501".
    warnOutOfOrder("door", doors[i].serverName, SPRITES::firstDoorStyle + static_cast<int>(i));
    // The asset path uses the style's own text, while getDoor later finds the entry by its
    // position.
    sprites.allSprite_doors.push_back(picture("Doors/Door" + doors[i].serverName));
    sprites.allSprite_doorsRamka.push_back(picture("Doors/Ramka" + doors[i].serverName));
  }

  sprites.allLights = DekorAssets::loadLights(assets);
  for (std::size_t i = 0; i < sprites.allLights.size(); ++i)
    warnOutOfOrder("light", sprites.allLights[i]->serverName, SPRITES::firstLightStyle + static_cast<int>(i));
}

void SpritesLoader::loadPictures(AllObjectsToLoad1& catalogue, const PictureSource& pictures) {
  for (const auto& object : catalogue.arAllDekorObjects)
    if (object) object->spriteRender = pictures(object->sprite);
}
