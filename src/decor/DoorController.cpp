/*
 * Turns a door style's server name into its door and frame pictures and puts them on the doors of
 * the room view. Both pictures come from registry lists through the same lookup, and _selectedDoor
 * keeps the name that isInUse compares with.
 */
#include "decor/DoorController.h"

#include "core/sprites/SPRITES.h"
#include "decor/DoorInDekor.h"
#include "match/model/RoomDecor.h"

namespace {

// A registry lookup that stays within its list (the registry's own lookups fail outside it).
engine::Sprite entry(const std::vector<engine::Sprite>& list, const std::string& serverName) {
  // Style numbers start at 500, so "503" is entry 3. The check comes before stoi, which throws on
  // text that is not a number.
  if (!RoomDecor::isStyleNumber(serverName, 500, static_cast<int>(list.size()))) return nullptr;
  return list[static_cast<std::size_t>(std::stoi(serverName) - 500)];
}

}  // namespace

engine::Sprite DoorController::doorPicture(const std::string& serverName) const {
  return SPRITES ? entry(SPRITES->allSprite_doors, serverName) : nullptr;
}

engine::Sprite DoorController::ramkaPicture(const std::string& serverName) const {
  return SPRITES ? entry(SPRITES->allSprite_doorsRamka, serverName) : nullptr;
}

void DoorController::addSaveBack(const std::string& serverName) {
  // Stored before the search, so the name is kept even when no template matches.
  _selectedDoor = serverName;
  for (const auto& door : _arDekorDoors)
    if (door && door->serverName == serverName) apply(*door);
}

void DoorController::apply(const IDekorDoor& style) {
  _selectedDoor = style.serverName;
  const engine::Sprite door = doorPicture(style.serverName), ramka = ramkaPicture(style.serverName);
  for (const auto& shown : _arAllDoors)
    if (shown) shown->setDoorSprites(door, ramka);
}
