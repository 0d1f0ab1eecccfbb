#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/json.h"

// The room's decor as the match uses it, every value checked against what this client has. A
// style that is not a plain decimal number of its list, a lamp that is not -1 or a lamp of the
// scene, and a place whose object is not in the catalogue or whose name could leave the asset
// folder fall back to the default (door 504, light 700, background 1000, lamp -1, an empty place)
// with one warning each.
struct RoomDecor {
  static constexpr const char* defaultDoor = "504";
  static constexpr const char* defaultLight = "700";
  static constexpr const char* defaultBack = "1000";

  // What the values are checked against.
  struct Limits {
    int firstDoor = 500, doorCount = 0;
    int firstLight = 700, lightCount = 0;
    std::vector<std::string> backNames;  // server names of the backgrounds
    int lampCount = 0;
    std::vector<std::string> objectNames;  // server names of the catalogue's decor objects
  };

  std::string dekorDoor = defaultDoor;
  std::string dekorLight = defaultLight;
  std::string dekorBack = defaultBack;
  int randomLampForAnimate = -1;
  // Place key and decor object server name, in the decor object's order.
  std::vector<std::pair<std::string, std::string>> places;

  // dekor: the room's "dekor" object; room: the room object (for "randomLampForAnimate"). Never
  // throws: a missing or malformed decor gives the defaults.
  // Which values read() checks (each reader checks its own, so each bad value warns once).
  enum Parts { Styles = 1, Places = 2, All = 3 };
  static RoomDecor read(const json::Value& dekor, const json::Value& room, const Limits& limits, Parts parts = All);
  // The object server name of a place key, or empty.
  std::string objectOn(std::string_view placeKey) const;
  // A plain decimal number (digits only) within [first, first + count).
  static bool isStyleNumber(std::string_view text, int first, int count);
};
