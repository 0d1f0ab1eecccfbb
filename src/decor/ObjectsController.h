#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/templates/AllObjectsToLoad1.h"
#include "engine/component.h"
#include "engine/object.h"
#include "json/json.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class IDekorObject;
class ObjectOnUI;
class PositionOfObjectInScene;
class WARDROBE;

// The object editor: the player picks a highlighted slot of the room, the editor lists the objects
// that may stand there, and a click puts one on the slot or takes it off. Every change is written at
// once to the slot's decor file; by-count objects keep a stock of the copies not standing in the room.
class ObjectsController : public engine::Component {
 public:
  engine::Handle<engine::Text> textPositionName;
  engine::Handle<engine::GameObject> _contentForObjects;
  // The room's slots, in scene order; also the slot list of WARDROBE::getDekorString.
  std::vector<engine::Handle<PositionOfObjectInScene>> _arAllObjectsToSelect;
  // The place prompt and the object list panel; never shown together.
  engine::Handle<engine::GameObject> _txtSelectPlace, _parentForObjects;
  engine::Handle<WARDROBE> _wardrobe;
  engine::Handle<PositionOfObjectInScene> _selectedPosition;
  // The catalogue; empty until the first load.
  AllObjectsToLoad1 _allObjectsToLoad;
  std::vector<engine::Handle<ObjectOnUI>> _allButtonForObjects;

  void show();
  void selectPosition(PositionOfObjectInScene& position);
  void onObjectClick(ObjectOnUI& objectOnUI);
  void onBuyClick(const IDekorObject& backObj);
  void onExitClickToDropdown() { show(); }
  void onExitClick();
  // The by-count stock from MyParametrs::dekorBuy: one copy per member.
  void setDekorObjectsData();
  // After a purchase (MyParametrs::dekorBuy holds the new list): each by-count copy the new list
  // has beyond the previous one joins the stock, and the list on screen is made again.
  void addBoughtCopies(std::string_view previousDekorBuy);
  // Puts the objects of a decor object on the slots whose place keys it names.
  void addSavedDekor(const json::Value& savedObj);
  void setBuyedAlreadyBacks();
  // Every catalogue template of that server name gets one copy back.
  void minusObjectFromAsset(std::string_view serverName);
  // Reads "Objects/0_allObjects" with the templates' pictures into _allObjectsToLoad.
  void loadCatalogue();
  bool isCatalogueEmpty() const { return _allObjectsToLoad.arAllDekorObjects.empty(); }

 private:
  void clearButtons();
  // The buttons of the objects offered on the place, the one standing there first and selected.
  void listObjects(PositionOfObjectInScene& position);
};
