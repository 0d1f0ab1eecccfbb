#pragma once

#include <string>

// A door style; its server name is its number, 500 and up.
struct IDekorDoor {
  std::string serverName;
  // The name shown in the purchase dialog.
  std::string nameOfObject;
  int priceDollars = 0;
  int priceDiamond = 0;
  bool isBuy = false;
};
