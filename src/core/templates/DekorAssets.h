#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/templates/AllObjectsToLoad1.h"
#include "core/templates/IDekorBack.h"
#include "core/templates/IDekorDoor.h"
#include "core/templates/IDekorLight.h"
#include "core/templates/IDekorObject.h"
#include "engine/assets.h"
#include "engine/color.h"
#include "json/json.h"

// The decor templates as JSON data assets:
//   "Objects/<server name>_Dekor"  one decor object template
//   "Objects/0_allObjects"         the catalogue: {"arAllDekorObjects": ["1_Dekor", ...]}
//   "Backs/0_allBacks", "Doors/0_allDoors", "Lights/0_allLights"
//                                  the background, door and light styles, each a list in style order
// Colours are written "#RRGGBB" or "#RRGGBBAA". A missing or malformed asset gives nothing and one
// warning; a malformed entry of a list is left out with a warning.
class DekorAssets {
 public:
  // "Objects/" + templateName; templateName is a server name followed by "_Dekor".
  static std::shared_ptr<IDekorObject> loadObject(const engine::Assets& assets, std::string_view templateName);
  static AllObjectsToLoad1 loadCatalogue(const engine::Assets& assets);
  static std::vector<IDekorBack> loadBacks(const engine::Assets& assets);
  static std::vector<IDekorDoor> loadDoors(const engine::Assets& assets);
  static std::vector<std::shared_ptr<IDekorLight>> loadLights(const engine::Assets& assets);

  // Template readers (throw json::Error or std::invalid_argument on a malformed record).
  static IDekorObject readObject(const json::Value& record);
  static IDekorBack readBack(const json::Value& record);
  static IDekorDoor readDoor(const json::Value& record);
  static IDekorLight readLight(const json::Value& record);
  static engine::Color readColor(std::string_view text);
};
