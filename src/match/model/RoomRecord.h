#pragma once

#include <string>
#include <string_view>

#include "json/json.h"

// Reading the room object (the payload of "gameStart", the "room" of "pickFinish" and "gameFinish").
// A key that a reader needs and the room lacks fails with json::Error.
struct RoomRecord {
  static const std::string& id(const json::Value& room);
  // "style" 2: a tournament room, opened with the pick-and-ban.
  static bool isTournament(const json::Value& room);
  static const std::string& dekorOfPlayer(const json::Value& room);
  // Every citizen's door skin: the room decor's "DekorDoor".
  static const std::string& doorServerName(const json::Value& room);
  // Index of the blinking lamp; -1 (none) when the key is missing.
  static int randomLampForAnimate(const json::Value& room);

  // A number of the match records compared with a whole value, read as the wire's 32-bit float.
  static bool numberIs(const json::Value& number, int expected);
  // The field, or json::Error when the record has none (for truth values, whose reading never fails).
  static const json::Value& requiredField(const json::Value& record, std::string_view name);
};
