/*
 * Stateless readers for single values of the room object, plus two helpers for comparing numbers
 * and demanding a field.
 */
#include "match/model/RoomRecord.h"

const std::string& RoomRecord::id(const json::Value& room) { return room.field("id").text(); }

bool RoomRecord::isTournament(const json::Value& room) { return numberIs(room.field("style"), 2); }

const std::string& RoomRecord::dekorOfPlayer(const json::Value& room) { return room.field("dekorOfPlayer").text(); }

const std::string& RoomRecord::doorServerName(const json::Value& room) {
  return room.field("dekor").field("DekorDoor").text();
}

int RoomRecord::randomLampForAnimate(const json::Value& room) {
  // Presence is tested before converting, because 0 is a valid lamp index and must stay distinct
  // from "none".
  const json::Value& lamp = room.field("randomLampForAnimate");
  return lamp.isThere() ? lamp.toInt() : -1;
}

bool RoomRecord::numberIs(const json::Value& number, int expected) {
  // Both sides are narrowed to float, so 2.00000001 equals 2 here although the doubles differ.
  return static_cast<float>(number.number()) == static_cast<float>(expected);
}

const json::Value& RoomRecord::requiredField(const json::Value& record, std::string_view name) {
  if (!record.has(name)) throw json::Error("no field \"" + std::string(name) + "\"");
  return record.field(name);
}
