#pragma once

#include <string>

#include "engine/render/renderer.h"

// A light style; its server name is its number, 700 and up.
struct IDekorLight {
  std::string nameOfSprite;
  std::string serverName;
  // The name shown in the purchase dialog.
  std::string nameOfBack;
  int priceDollars = 0;
  int priceDiamond = 0;
  // The room's point lights and the style's swatch.
  engine::Color color;
  // The room's global light.
  engine::Color colorGlobal;
  bool isBuy = false;
};
