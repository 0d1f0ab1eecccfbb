#pragma once

#include <string>

#include "core/templates/DekorShopItem.h"
#include "engine/color.h"

// A light style; its server name is its number, 700 and up.
struct IDekorLight : DekorShopItem {
  std::string nameOfSprite;
  std::string serverName;
  // The room's point lights and the style's swatch.
  engine::Color color;
  // The room's global light.
  engine::Color colorGlobal;

  // The name shown in the purchase dialog.
  std::string& nameOfBack() { return shownName; }
  const std::string& nameOfBack() const { return shownName; }
};
