/*
 * Checks the room's decor values against the client's limits and keeps those that pass. read()
 * starts from a RoomDecor that already holds the defaults and overwrites a member only after its
 * check succeeds, so a rejected value needs nothing but a warning. The three style fields and the
 * place entries share one JSON object, so the place loop skips the style names. objectOn() then
 * looks up what read() stored.
 */
#include "match/model/RoomDecor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/log.h"
#include "match/model/PlaceKey.h"

namespace {

// These names sit beside the place keys in the decor object; a style missing from this list would
// be taken for a place and warned about.
bool isStyleField(std::string_view name) { return name == "DekorBack" || name == "DekorDoor" || name == "DekorLight"; }

// The text of a style field; a missing or non-text field gives no text.
std::optional<std::string> styleText(const json::Value& dekor, std::string_view name) {
  if (!dekor.isObject()) return std::nullopt;
  const auto text = dekor.field(name).tryText();
  if (!text) return std::nullopt;
  return std::string(*text);
}

void warn(std::string_view what, std::string_view value, std::string_view fallback) {
  engine::Log::warning("Room decor: " + std::string(what) + " \"" + std::string(value) +
                       "\" is not one of this client's, using " + std::string(fallback));
}

// Describes a rejected value for the log, whatever its kind, so that building a warning does not
// depend on the value being text.
std::string shown(const json::Value& value) {
  if (const auto t = value.tryText()) return std::string(*t);
  if (value.isNumber()) return std::to_string(value.number());
  return value.isThere() ? "a value of another kind" : "nothing";
}

}  // namespace

bool RoomDecor::isStyleNumber(std::string_view text, int first, int count) {
  // Nine digits at most keeps the value within int: 999999999 still fits, so the conversion below
  // cannot overflow.
  if (text.empty() || text.size() > 9) return false;
  // from_chars would accept a leading minus and stop quietly at the first non-digit, so "-5" and
  // "50x" have to be turned away here.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  // With first 500 and count 5, "504" passes and "505" does not; a count of 0 rejects everything.
  return number >= first && number < first + count;
}

RoomDecor RoomDecor::read(const json::Value& dekor, const json::Value& room, const Limits& limits, Parts parts) {
  RoomDecor decor;
  // parts is a bit mask: a caller asking for Places alone skips this block, keeps the default
  // styles and logs no style warnings.
  if (parts & Styles) {
    if (!dekor.isObject()) engine::Log::warning("Room decor: the room has no decor object, using the default room");

    const auto door = styleText(dekor, "DekorDoor");
    if (door && isStyleNumber(*door, limits.firstDoor, limits.doorCount)) decor.dekorDoor = *door;
    else
      warn("door style", door ? *door : shown(dekor.isObject() ? dekor.field("DekorDoor") : json::Value()),
           defaultDoor);

    const auto light = styleText(dekor, "DekorLight");
    if (light && isStyleNumber(*light, limits.firstLight, limits.lightCount)) decor.dekorLight = *light;
    else
      warn("light style", light ? *light : shown(dekor.isObject() ? dekor.field("DekorLight") : json::Value()),
           defaultLight);

    const auto back = styleText(dekor, "DekorBack");
    // Backgrounds are matched by name against a list, not by a range as doors and lights are.
    const bool backKnown = back && !back->empty() &&
                           std::all_of(back->begin(), back->end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                           std::find(limits.backNames.begin(), limits.backNames.end(), *back) != limits.backNames.end();
    if (backKnown) decor.dekorBack = *back;
    else
      warn("background", back ? *back : shown(dekor.isObject() ? dekor.field("DekorBack") : json::Value()),
           defaultBack);

    // The blinking lamp: no field means none; anything but -1 or a lamp of the scene is a bad value.
    if (room.isObject() && room.has("randomLampForAnimate")) {
      const json::Value& lamp = room.field("randomLampForAnimate");
      // The range is tested on the double before toInt(), so NaN, infinities and huge values never
      // reach the integer conversion.
      const bool whole = lamp.isNumber() && std::isfinite(lamp.number()) && lamp.number() > -2 &&
                         lamp.number() < static_cast<double>(limits.lampCount);
      const int number = whole ? lamp.toInt() : -1;
      if (whole && number >= -1 && number < limits.lampCount) decor.randomLampForAnimate = number;
      else warn("blinking lamp", shown(lamp), "-1");
    }
  }
  if ((parts & Places) && dekor.isObject()) {
    const auto& names = dekor.fieldNames();
    const auto& values = dekor.fieldValues();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (isStyleField(names[i])) continue;
      const auto object = values[i].tryText();
      // The place key is screened as well as the object name, since both come from the room data.
      const bool known =
          object && PlaceKey::isSafeName(*object) && PlaceKey::isSafeName(names[i]) &&
          std::find(limits.objectNames.begin(), limits.objectNames.end(), *object) != limits.objectNames.end();
      if (!known) {
        warn("object on place " + names[i], object ? std::string(*object) : shown(values[i]), "an empty place");
        continue;
      }
      decor.places.emplace_back(names[i], std::string(*object));
    }
  }
  return decor;
}

// Searches in stored order, so the first entry wins if a key occurs twice; an empty result means
// nothing was kept for that place.
std::string RoomDecor::objectOn(std::string_view placeKey) const {
  for (const auto& [key, object] : places)
    if (key == placeKey) return object;
  return {};
}
