#pragma once

#include <string>

#include "engine/render/renderer.h"

// A room background: its picture is the asset "Backs/" + nameOfSprite.
struct IDekorBack {
  std::string nameOfSprite;
  std::string serverName;
  // The name shown in the purchase dialog.
  std::string nameOfBack;
  int priceDollars = 0;
  int priceDiamond = 0;
  // Its swatch in the editor list.
  engine::Color color;
  bool isBuy = false;
};
