#pragma once

#include <string>

#include "core/templates/DekorShopItem.h"

// A door style; its server name is its number, 500 and up.
struct IDekorDoor : DekorShopItem {
  std::string serverName;

  // The name shown in the purchase dialog.
  std::string& nameOfObject() { return shownName; }
  const std::string& nameOfObject() const { return shownName; }
};
