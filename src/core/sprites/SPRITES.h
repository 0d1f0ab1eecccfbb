#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/templates/IDekorLight.h"
#include "core/widgets/Theme.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/render/renderer.h"

// The scene's registry of pictures and figure templates, looked up by name or by server number.
// A picture's name is the last part of its asset path ("Ranks/30" is named "30"). Lookups compare
// names exactly. A lookup whose fallback is an entry fails (std::out_of_range) on an empty list.
class SPRITES : public engine::Component {
 public:
  // Role pictures, named by the role's view name.
  std::vector<engine::Sprite> allSprite;
  // Action marks on doors: role name plus action suffix.
  std::vector<engine::Sprite> allSprite_action;
  // Result marks seen by both players.
  std::vector<engine::Sprite> allSprite_actionResult;
  // Paint marks a player puts on doors.
  std::vector<engine::Sprite> allSprite_paint;
  // Walking role figures, each named by the role's server name.
  std::vector<engine::Prefab<engine::GameObject>> allModel;
  // Rank badges named "1", "2" ... up to the highest rank.
  std::vector<engine::Sprite> allRang;
  // Door pictures and their frames: entry i belongs to door style 500 + i.
  std::vector<engine::Sprite> allSprite_doors;
  std::vector<engine::Sprite> allSprite_doorsRamka;
  // Light styles: entry i belongs to light style 700 + i.
  std::vector<std::shared_ptr<IDekorLight>> allLights;
  // Entry 0 unlit, entry 1 lit.
  std::vector<engine::Sprite> starsOfRang;
  // The nicks of players with premium status.
  engine::Color colorOfGM = theme::gold;
  // The current room's door style, a server number as text.
  std::string nameOfDoor;

  static constexpr int firstDoorStyle = 500;
  static constexpr int firstLightStyle = 700;

  // The first match, else the first picture of the list.
  engine::Sprite getRole(std::string_view spriteName) const;
  engine::Sprite getAction(std::string_view spriteName) const;
  engine::Sprite getActionResult(std::string_view spriteName) const;
  // The first match, else nothing.
  engine::Sprite getPaint(std::string_view spriteName) const;
  const engine::Prefab<engine::GameObject>* getModel(std::string_view roleName) const;
  // The badge named number in decimal, else the last badge.
  engine::Sprite getRang(int number) const;
  // By server number. A text that is not a decimal number of the list's range gives the first
  // entry and a warning.
  engine::Sprite getDoor(std::string_view serverName) const;
  engine::Sprite getDoorRamka(std::string_view serverName) const;
  std::shared_ptr<IDekorLight> getLight(std::string_view serverName) const;

  // The name of a picture: its asset path after the last '/'; empty for nothing.
  static std::string_view nameOf(const engine::Sprite& sprite);
};
