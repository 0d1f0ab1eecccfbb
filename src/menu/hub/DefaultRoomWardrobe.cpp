/*
 * Supplies fixed style values as text, and stores a bought-decor list unread, reporting success
 * every time.
 */
#include "menu/hub/DefaultRoomWardrobe.h"

#include "core/state/MyParametrs.h"

json::Value DefaultRoomWardrobe::getDekorString() {
  return json::Value::object().add("DekorBack", "1000").add("DekorDoor", "504").add("DekorLight", "700");
}

bool DefaultRoomWardrobe::onBuyDekorResult(const std::string& dekorBuy) {
  MyParametrs::dekorBuy = dekorBuy;
  return true;
}
