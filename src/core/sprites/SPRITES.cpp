/*
 * Looks up pictures, figure templates and light styles in the registry's lists without changing
 * them. Names are resolved by a linear search in which the first match wins; style numbers become
 * an index by subtracting the first style. The lookups differ in what a miss gives: the first
 * entry, the last entry or nothing.
 */
#include "core/sprites/SPRITES.h"

#include <charconv>
#include <stdexcept>

#include "engine/log.h"

namespace {

// Returns a pointer into the list, valid only while the list is unchanged. Empty entries are
// passed over, because their name is empty and would otherwise match an empty search.
const engine::Sprite* findNamed(const std::vector<engine::Sprite>& list, std::string_view name) {
  for (const auto& sprite : list)
    if (sprite && SPRITES::nameOf(sprite) == name) return &sprite;
  return nullptr;
}

template <class T>
const T& requireFirst(const std::vector<T>& list, std::string_view listName) {
  if (list.empty()) throw std::out_of_range("the sprite list " + std::string(listName) + " is empty");
  return list.front();
}

// A miss is silent here, unlike one by style number. An empty list has no match, so it ends in the
// throw of requireFirst.
engine::Sprite namedOrFirst(const std::vector<engine::Sprite>& list, std::string_view name, std::string_view listName) {
  if (const auto* found = findNamed(list, name)) return *found;
  return requireFirst(list, listName);
}

// The entry of a style number (first style at index 0); the first entry, with a warning, for a
// text that is not a decimal number of the list's range.
template <class T>
const T& byStyleNumber(const std::vector<T>& list, std::string_view serverName, int firstStyle,
                       std::string_view listName) {
  // Taken before the text is parsed, so an empty list throws whatever the text is.
  const T& first = requireFirst(list, listName);
  int number = 0;
  const char* end = serverName.data() + serverName.size();
  const auto [ptr, ec] = std::from_chars(serverName.data(), end, number);
  // Parsing stops at the first character that is no digit, so ptr must have reached the end:
  // "501a" is refused, and a number too large for int fails through ec. With firstStyle 500, "503"
  // gives index 3.
  if (ec == std::errc() && ptr == end && !serverName.empty() && serverName.front() != '-') {
    const long index = static_cast<long>(number) - firstStyle;
    if (index >= 0 && index < static_cast<long>(list.size())) return list[static_cast<std::size_t>(index)];
  }
  engine::Log::warning("No " + std::string(listName) + " entry for the style \"" + std::string(serverName) +
                       "\"; the first one is shown");
  return first;
}

}  // namespace

std::string_view SPRITES::nameOf(const engine::Sprite& sprite) {
  if (!sprite) return {};
  std::string_view name = sprite->name();
  const auto slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

engine::Sprite SPRITES::getRole(std::string_view spriteName) const {
  return namedOrFirst(allSprite, spriteName, "allSprite");
}

engine::Sprite SPRITES::getAction(std::string_view spriteName) const {
  return namedOrFirst(allSprite_action, spriteName, "allSprite_action");
}

engine::Sprite SPRITES::getActionResult(std::string_view spriteName) const {
  return namedOrFirst(allSprite_actionResult, spriteName, "allSprite_actionResult");
}

engine::Sprite SPRITES::getPaint(std::string_view spriteName) const {
  const auto* found = findNamed(allSprite_paint, spriteName);
  return found ? *found : nullptr;
}

// The pointer leads into allModel, so it must not be kept across a change of that list.
const engine::Prefab<engine::GameObject>* SPRITES::getModel(std::string_view roleName) const {
  for (const auto& model : allModel)
    if (model.name() == roleName) return &model;
  return nullptr;
}

// With badges "1" to "30", both 31 and 0 give the last one. A badge whose entry is empty is not
// found either and falls back the same way.
engine::Sprite SPRITES::getRang(int number) const {
  if (allRang.empty()) throw std::out_of_range("the sprite list allRang is empty");
  if (const auto* found = findNamed(allRang, std::to_string(number))) return *found;
  return allRang.back();
}

// Door and frame come from two lists read with the same index, so both must be filled in step.
engine::Sprite SPRITES::getDoor(std::string_view serverName) const {
  return byStyleNumber(allSprite_doors, serverName, firstDoorStyle, "allSprite_doors");
}

engine::Sprite SPRITES::getDoorRamka(std::string_view serverName) const {
  return byStyleNumber(allSprite_doorsRamka, serverName, firstDoorStyle, "allSprite_doorsRamka");
}

std::shared_ptr<IDekorLight> SPRITES::getLight(std::string_view serverName) const {
  return byStyleNumber(allLights, serverName, firstLightStyle, "allLights");
}
