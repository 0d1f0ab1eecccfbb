#pragma once

#include <string>

#include "decor/IWardrobe.h"

// The room of a player who has not decorated it: no objects and the three default styles. Stands
// in the wardrobe slot of the menu until the wardrobe fills it.
class DefaultRoomWardrobe : public IWardrobe {
 public:
  json::Value getDekorString() override;
  // Keeps the new list of bought decor in MyParametrs.
  bool onBuyDekorResult(const std::string& dekorBuy) override;
};
