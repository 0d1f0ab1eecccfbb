/*
 * Turns asset names and style tables into the pictures and light styles held by the registry and
 * the catalogue. Lists are filled by position, so a style is found by its index, and a table out
 * of order is reported but still loaded.
 */
#include "core/SpritesLoader.h"

#include "core/DekorAssets.h"
#include "engine/log.h"

namespace {

// Only warns: the entry keeps the place it has in the table.
void warnOutOfOrder(std::string_view kind, const std::string& serverName, int expected) {
  if (serverName != std::to_string(expected))
    engine::Log::warning("The " + std::string(kind) + " style \"" + serverName + "\" stands where style " +
                         std::to_string(expected) + " belongs");
}

}  // namespace

void SpritesLoader::load(SPRITES& sprites, engine::Renderer& renderer, const engine::Assets& assets) {
  // Emptied first so that a second load does not append duplicates. Rank 1 lands at index 0, rank
  // 30 at index 29.
  sprites.allRang.clear();
  for (int rang = 1; rang <= highestRang; ++rang) sprites.allRang.push_back(renderer.picture("Ranks/" + std::to_string(rang)));
  sprites.starsOfRang = {renderer.picture("Ranks/StarOff"), renderer.picture("Ranks/StarOn")};

  sprites.allSprite_doors.clear();
  sprites.allSprite_doorsRamka.clear();
  const auto doors = DekorAssets::loadDoors(assets);
  // Picture and frame are added together, so one index serves both lists.
  for (std::size_t i = 0; i < doors.size(); ++i) {
    warnOutOfOrder("door", doors[i].serverName, SPRITES::firstDoorStyle + static_cast<int>(i));
    sprites.allSprite_doors.push_back(renderer.picture("Doors/Door" + doors[i].serverName));
    sprites.allSprite_doorsRamka.push_back(renderer.picture("Doors/Ramka" + doors[i].serverName));
  }

  sprites.allLights = DekorAssets::loadLights(assets);
  for (std::size_t i = 0; i < sprites.allLights.size(); ++i)
    warnOutOfOrder("light", sprites.allLights[i]->serverName, SPRITES::firstLightStyle + static_cast<int>(i));
}

void SpritesLoader::loadPictures(AllObjectsToLoad1& catalogue, engine::Renderer& renderer) {
  // Empty catalogue slots are skipped.
  for (const auto& object : catalogue.arAllDekorObjects)
    if (object) object->spriteRender = renderer.picture(object->sprite);
}
