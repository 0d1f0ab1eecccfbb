#pragma once

#include <string>

#include "engine/component.h"
#include "json/json.h"

// What the sign-in and the menu need of the wardrobe: the player's room as the decor object, and
// the new list of bought decor after a purchase.
class IWardrobe : public engine::Component {
 public:
  // A new decor object: one field per occupied place, then DekorBack, DekorDoor, DekorLight.
  virtual json::Value getDekorString() = 0;
  // After a successful purchase. False when the list names decor this client does not know: that
  // decor stays unowned.
  virtual bool onBuyDekorResult(const std::string& dekorBuy) = 0;
};
