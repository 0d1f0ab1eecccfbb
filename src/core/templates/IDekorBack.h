#pragma once

#include <string>

#include "core/templates/DekorShopItem.h"
#include "engine/color.h"

// A room background: its picture is the asset "Backs/" + nameOfSprite.
struct IDekorBack : DekorShopItem {
  std::string nameOfSprite;
  std::string serverName;
  // Its swatch in the editor list.
  engine::Color color;

  // The name shown in the purchase dialog.
  std::string& nameOfBack() { return shownName; }
  const std::string& nameOfBack() const { return shownName; }
};
