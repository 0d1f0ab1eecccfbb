#pragma once

#include <string>

// What the shop offers of every decor template: the name shown in the purchase dialog, its two
// prices and whether the player owns it. Each template names the shown name in its own way
// (nameOfBack, nameOfObject) through an accessor of shownName.
struct DekorShopItem {
  std::string shownName;
  // Price in money and in diamonds.
  int priceDollars = 0;
  int priceDiamond = 0;
  // Owned; changed at run time by purchases.
  bool isBuy = false;
};
