#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/templates/DekorShopItem.h"
#include "core/templates/Place.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

// A decor object template. Its name is its server name followed by "_Dekor" ("12_Dekor"); it is
// loaded from "Objects/" + name and listed in the catalogue "Objects/0_allObjects".
class IDekorObject : public DekorShopItem {
 public:
  std::string name;
  // The asset path of its picture, and the picture once loaded.
  std::string sprite;
  engine::Sprite spriteRender;
  // Bought per copy, each copy placed once; count is the copies owned and not yet placed.
  bool isByCount = false;
  int count = 0;
  std::vector<Place> arPlacesForObjects;
  std::optional<Place> selectedPlace;
  // How the picture of a placed copy meets sprite masks (set by create).
  engine::SpriteMaskInteraction maskInteraction = engine::SpriteMaskInteraction::None;

  // Called on a freshly placed copy: in a match its picture ignores masks, in the wardrobe it shows
  // only inside the room preview's mask.
  void create(bool isInGame);

  // The name shown in the purchase dialog.
  std::string& nameOfObject() { return shownName; }
  const std::string& nameOfObject() const { return shownName; }

  std::string serverName() const { return serverNameOf(name); }
  // A template name up to its first '_' (the whole name when it has none).
  static std::string serverNameOf(std::string_view templateName);
  // The template name of a server name: "12" gives "12_Dekor".
  static std::string templateNameOf(std::string_view serverName) { return std::string(serverName) + "_Dekor"; }
};
