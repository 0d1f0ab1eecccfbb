/*
 * Turns JSON assets into decor templates in two layers. The read functions convert one record and
 * throw when it is malformed; the load functions fetch an asset through readAsset, call those
 * readers and turn their exceptions into warnings, so a bad asset costs only itself. The three
 * style lists share readList, while the catalogue first reads a list of names and then loads one
 * asset per name.
 */
#include "core/templates/DekorAssets.h"

#include <stdexcept>

#include "engine/log.h"

namespace {

// An absent number counts as 0, so a record may omit a price or a count.
int whole(const json::Value& record, std::string_view name) {
  return record.has(name) ? record.field(name).toInt() : 0;
}

float real(const json::Value& value) { return static_cast<float>(value.number()); }

// Only an absent vector falls back to the given value; one that is present must have exactly three
// elements, or the whole record is rejected.
engine::Vec3 vector3(const json::Value& record, std::string_view name, engine::Vec3 absent) {
  if (!record.has(name)) return absent;
  const auto& items = record.field(name).elements();
  if (items.size() != 3) throw std::invalid_argument("\"" + std::string(name) + "\" needs three numbers");
  return {real(items[0]), real(items[1]), real(items[2])};
}

// The shop part every template carries; the shown name is stored under nameKey.
void readShopItem(DekorShopItem& item, const json::Value& record, std::string_view nameKey) {
  item.shownName = record.field(nameKey).text();
  item.priceDollars = whole(record, "priceDollars");
  item.priceDiamond = whole(record, "priceDiamond");
  item.isBuy = record.field("isBuy").boolean();
}

// Gives nullopt both for an asset that cannot be read and for text that does not parse, after one
// warning, so callers need not log again.
std::optional<json::Value> readAsset(const engine::Assets& assets, std::string_view path) {
  const auto text = assets.readText(path, {".json"});
  if (!text) {
    engine::Log::warning("No decor asset \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  auto outcome = json::parseChecked(*text);
  if (!outcome.error.empty()) {
    engine::Log::warning("The decor asset \"" + std::string(path) + "\" is not JSON: " + outcome.error);
    return std::nullopt;
  }
  // The value is a member of a local, which a plain return would copy; the move avoids copying the
  // whole JSON tree.
  return std::move(outcome.value);
}

// Each element of a list asset's list read by reader; malformed elements are left out.
template <class T, class Reader>
std::vector<T> readList(const engine::Assets& assets, std::string_view path, std::string_view listName, Reader reader) {
  // Starts empty and is returned in every failure case, so callers cannot tell a missing asset
  // from an empty list except by the log.
  std::vector<T> out;
  const auto root = readAsset(assets, path);
  if (!root) return out;
  try {
    const auto& items = root->field(listName).elements();
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The inner try confines a failure to one entry: if entry 1 of three throws, the result
      // holds entries 0 and 2, now at positions 0 and 1. The outer try is for a root whose list
      // cannot be read.
      try {
        out.push_back(reader(items[i]));
      } catch (const std::exception& e) {
        engine::Log::warning("Entry " + std::to_string(i) + " of the decor asset \"" + std::string(path) +
                             "\" is left out: " + e.what());
      }
    }
  } catch (const std::exception& e) {
    engine::Log::warning("The decor asset \"" + std::string(path) + "\" has no list \"" + std::string(listName) +
                         "\": " + e.what());
  }
  return out;
}

}  // namespace

engine::Color DekorAssets::readColor(std::string_view text) {
  const auto color = engine::parseHexColor(text);
  // Thrown rather than replaced by a default colour, so a mistyped colour drops its whole back or
  // light style from the list.
  if (!color) throw std::invalid_argument("a colour is written #RRGGBB or #RRGGBBAA");
  return *color;
}

IDekorObject DekorAssets::readObject(const json::Value& record) {
  IDekorObject object;
  object.name = record.field("name").text();
  object.sprite = record.field("sprite").text();
  readShopItem(object, record, "nameOfObject");
  object.isByCount = record.field("isByCount").boolean();
  object.count = whole(record, "count");
  // One bad place throws out of the loop and rejects the whole object. Position and rotation
  // default to zero, scale to 1 on each axis so that an omitted scale leaves the size unchanged.
  for (const auto& place : record.field("arPlacesForObjects").elements())
    object.arPlacesForObjects.push_back({real(place.field("place")), vector3(place, "position", {}),
                                         vector3(place, "rotation", {}), vector3(place, "scale", {1, 1, 1})});
  return object;
}

IDekorBack DekorAssets::readBack(const json::Value& record) {
  IDekorBack back;
  back.nameOfSprite = record.field("nameOfSprite").text();
  back.serverName = record.field("serverName").text();
  readShopItem(back, record, "nameOfBack");
  back.color = readColor(record.field("color").text());
  return back;
}

IDekorDoor DekorAssets::readDoor(const json::Value& record) {
  IDekorDoor door;
  door.serverName = record.field("serverName").text();
  readShopItem(door, record, "nameOfObject");
  return door;
}

IDekorLight DekorAssets::readLight(const json::Value& record) {
  IDekorLight light;
  light.nameOfSprite = record.field("nameOfSprite").text();
  light.serverName = record.field("serverName").text();
  readShopItem(light, record, "nameOfBack");
  light.color = readColor(record.field("color").text());
  light.colorGlobal = readColor(record.field("colorGlobal").text());
  return light;
}

std::shared_ptr<IDekorObject> DekorAssets::loadObject(const engine::Assets& assets, std::string_view templateName) {
  const std::string path = "Objects/" + std::string(templateName);
  const auto record = readAsset(assets, path);
  if (!record) return nullptr;
  try {
    auto object = std::make_shared<IDekorObject>(readObject(*record));
    // A differing name only warns: the object is kept under the name in its record, and
    // AllObjectsToLoad1::find matches that one, not the asset's name.
    if (object->name != templateName)
      engine::Log::warning("The decor asset \"" + path + "\" names itself \"" + object->name + "\"");
    return object;
  } catch (const std::exception& e) {
    engine::Log::warning("The decor asset \"" + path + "\" is malformed: " + e.what());
    return nullptr;
  }
}

AllObjectsToLoad1 DekorAssets::loadCatalogue(const engine::Assets& assets) {
  AllObjectsToLoad1 catalogue;
  const auto names = readList<std::string>(assets, "Objects/0_allObjects", "arAllDekorObjects",
                                           [](const json::Value& v) { return v.text(); });
  // Keeps the order of the names. A template that fails to load is skipped, so a position in the
  // catalogue can be lower than its position in the list asset.
  for (const auto& name : names)
    if (auto object = loadObject(assets, name)) catalogue.arAllDekorObjects.push_back(std::move(object));
  return catalogue;
}

std::vector<IDekorBack> DekorAssets::loadBacks(const engine::Assets& assets) {
  return readList<IDekorBack>(assets, "Backs/0_allBacks", "backs", readBack);
}

std::vector<IDekorDoor> DekorAssets::loadDoors(const engine::Assets& assets) {
  return readList<IDekorDoor>(assets, "Doors/0_allDoors", "doors", readDoor);
}

std::vector<std::shared_ptr<IDekorLight>> DekorAssets::loadLights(const engine::Assets& assets) {
  return readList<std::shared_ptr<IDekorLight>>(assets, "Lights/0_allLights", "lights", [](const json::Value& v) {
    return std::make_shared<IDekorLight>(readLight(v));
  });
}
