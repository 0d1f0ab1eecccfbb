/*
 * Runs the editing of room slots: a slot is selected, the catalogue is filtered into buttons for
 * it, and a click writes the slot's file, moves the stock and changes the slot. The stock lives in
 * the count of the shared catalogue objects, which the buttons read too. The order matters: load
 * the catalogue, count the bought copies, then place the saved decor, which takes the standing
 * copies off the count. Purchases made later are added as differences.
 */
#include "decor/ObjectsController.h"

#include "core/files/FileReader.h"
#include "core/files/MyDebug.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/MyParametrs.h"
#include "core/templates/DekorAssets.h"
#include "core/text/txt.h"
#include "decor/ObjectOnUI.h"
#include "decor/WARDROBE.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "match/model/PlaceKey.h"
#include "match/table/PositionOfObjectInScene.h"

namespace {

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->setActive(active);
}

}  // namespace

// Drops the handles first, then destroys the children from last to first, so the indexes still to
// be visited stay valid if the list shrinks on the way.
void ObjectsController::clearButtons() {
  _allButtonForObjects.clear();
  if (engine::GameObject* content = _contentForObjects.get())
    for (std::size_t i = content->childCount(); i-- > 0;) engine().destroy(content->child(i));
}

// Only the button handles are dropped here; the button objects last until the next listObjects
// clears them.
void ObjectsController::show() {
  _allButtonForObjects.clear();
  // Back at the place prompt no place is listed, so every place, the last one too, opens its list.
  _selectedPosition.reset();
  for (const auto& slot : _arAllObjectsToSelect)
    if (slot) slot->setReadyToSelect(true);
  setActive(_txtSelectPlace, true);
  setActive(_parentForObjects, false);
  gameObject().setActive(true);
}

void ObjectsController::loadCatalogue() {
  _allObjectsToLoad = DekorAssets::loadCatalogue(engine().assets());
  SpritesLoader::loadPictures(_allObjectsToLoad, SpritesLoader::picturesOf(engine()));
}

void ObjectsController::selectPosition(PositionOfObjectInScene& position) {
  // A second click on the place already listed would only build the same list again.
  if (_selectedPosition.get() == &position) return;
  setActive(_txtSelectPlace, false);
  setActive(_parentForObjects, true);
  // The other slots lose their highlight while this one is being edited; show gives it back to all
  // of them.
  for (const auto& slot : _arAllObjectsToSelect)
    if (slot && slot.get() != &position) slot->setReadyToSelect(false);
  _selectedPosition = &position;
  if (textPositionName) textPositionName->setText(txt::position() + PlaceKey::of(position.place));
  // Normally the wardrobe's first load has filled the catalogue. If not, it is read here and its
  // stock counted before the list is made, as the list depends on the counts.
  if (isCatalogueEmpty()) {
    loadCatalogue();
    setDekorObjectsData();
  }
  listObjects(position);
}

void ObjectsController::listObjects(PositionOfObjectInScene& position) {
  clearButtons();
  const std::shared_ptr<IDekorObject>& standing = position.objectOnThisPlace();
  const std::string standingName = standing ? standing->serverName() : std::string();
  ObjectOnUI* current = nullptr;
  for (const auto& object : _allObjectsToLoad.arAllDekorObjects) {
    bool fits = false;
    for (const Place& place : object->arPlacesForObjects)
      if (place.place == position.place) fits = true;
    const bool isStanding = standing && object->serverName() == standingName;
    // The standing object is offered even with no stock left: if the only copy bought is in the
    // room, its count is 0, yet its button is needed to take it off.
    const bool offered = isStanding || (fits && !(object->isByCount && object->count <= 0));
    if (!offered || !_contentForObjects) continue;
    ObjectOnUI& button = prefabOf(static_cast<ObjectOnUI*>(nullptr)).instantiate(_contentForObjects.get());
    button.init(object, *this);
    _allButtonForObjects.emplace_back(&button);
    // Only the first button of the standing name is remembered, so one button at most is moved to
    // the front and marked.
    if (isStanding && !current) current = &button;
  }
  if (current) {
    current->gameObject().setSiblingIndex(0);
    current->setSelected(true);
  }
  setBuyedAlreadyBacks();
}

// A click on the object already standing takes it off; another one replaces it. Both objects are
// held by shared pointers of their own, so they stay valid while the slot changes.
void ObjectsController::onObjectClick(ObjectOnUI& objectOnUI) {
  PositionOfObjectInScene* slot = _selectedPosition.get();
  const std::shared_ptr<IDekorObject> chosen = objectOnUI.dekorObject;
  if (!slot || !chosen) return;
  const std::shared_ptr<IDekorObject> standing = slot->objectOnThisPlace();
  const bool takesOff = standing && standing->serverName() == chosen->serverName();
  // Taking off writes an empty name, which getDekorString reads as an empty place.
  FileReader::WriteStringNoLine(WARDROBE::placeFile(MyParametrs::nick, PlaceKey::of(slot->place)),
                                takesOff ? std::string() : chosen->serverName());
  // With A and B both by count, A at 2 in stock and B standing with 1 in stock, a click on A
  // leaves A at 1 and B at 2. Taking A off again brings it back to 2.
  if (chosen->isByCount) chosen->count += takesOff ? 1 : -1;
  if (!takesOff && standing && standing->isByCount) minusObjectFromAsset(standing->serverName());
  slot->addObjectToPlace(chosen, false);
  for (const auto& button : _allButtonForObjects)
    if (button) button->setSelected(false);
  if (!takesOff) objectOnUI.setSelected(true);
}

void ObjectsController::onBuyClick(const IDekorObject& backObj) {
  if (WARDROBE* wardrobe = _wardrobe.get())
    wardrobe->onBuyDekorClick(backObj.serverName(), backObj.nameOfObject(), backObj.priceDiamond, backObj.priceDollars);
}

void ObjectsController::onExitClick() {
  // The wardrobe's show hides this editor along with the others; the slots are room objects, so
  // their highlights are put out separately.
  if (WARDROBE* wardrobe = _wardrobe.get()) wardrobe->show();
  for (const auto& slot : _arAllObjectsToSelect)
    if (slot) slot->setReadyToSelect(false);
}

// Counts all copies bought, those in the room included, so it must run before addSavedDekor and
// not after it. For the list "7/7/9" a by-count object "7" gets 2, and one saved copy then lowers
// it to 1.
void ObjectsController::setDekorObjectsData() {
  for (const auto& object : _allObjectsToLoad.arAllDekorObjects) object->count = 0;
  for (const std::string_view piece : json::splitSlashList(MyParametrs::dekorBuy))
    for (const auto& object : _allObjectsToLoad.arAllDekorObjects)
      if (object->isByCount && !piece.empty() && object->serverName() == piece) ++object->count;
}

// Adds the difference between the lists instead of counting anew, which would return the copies
// standing in the room to the stock. From "7/9" to "7/9/7" object "7" gains 2 - 1 = 1.
void ObjectsController::addBoughtCopies(std::string_view previousDekorBuy) {
  if (isCatalogueEmpty()) return;  // the first load counts the stock from the whole list
  const auto copies = [](std::string_view list, std::string_view name) {
    int n = 0;
    for (const std::string_view piece : json::splitSlashList(list)) n += piece == name;
    return n;
  };
  bool added = false;
  for (const auto& object : _allObjectsToLoad.arAllDekorObjects) {
    if (!object->isByCount) continue;
    const int more =
        copies(MyParametrs::dekorBuy, object->serverName()) - copies(previousDekorBuy, object->serverName());
    object->count += more;
    added = added || more != 0;
  }
  // The list on screen offers the new copies at once.
  PositionOfObjectInScene* listed = _selectedPosition.get();
  // The list is made again because an object whose stock was 0 had no button until now.
  if (added && listed && _parentForObjects && _parentForObjects->activeSelf()) listObjects(*listed);
}

void ObjectsController::addSavedDekor(const json::Value& savedObj) {
  for (const auto& handle : _arAllObjectsToSelect) {
    PositionOfObjectInScene* slot = handle.get();
    if (!slot) continue;
    const std::string key = PlaceKey::of(slot->place);
    if (!savedObj.has(key)) continue;
    const auto value = savedObj.field(key).tryText();
    if (!value) {
      engine::Log::warning("Saved decor place \"" + key + "\" holds no name; left empty");
      continue;
    }
    // The saved value is turned into a template name and compared with name, not with serverName;
    // if several templates share it, the last one wins.
    const std::string wanted = IDekorObject::templateNameOf(*value);
    std::shared_ptr<IDekorObject> found;
    for (const auto& object : _allObjectsToLoad.arAllDekorObjects)
      if (object->name == wanted) found = object;
    if (!found) continue;
    // The copy now stands in the room, so it leaves the stock that setDekorObjectsData has
    // counted.
    if (found->isByCount) --found->count;
    slot->addObjectToPlace(found, false);
  }
}

void ObjectsController::setBuyedAlreadyBacks() {
  for (const auto& button : _allButtonForObjects)
    if (button && button->dekorObject &&
        DekorItemButton::isOwned(*button->dekorObject, button->dekorObject->serverName()))
      button->setBuy(true);
}

// Raises the count, whatever the name suggests: the copy that was replaced on a slot goes back to
// the stock.
void ObjectsController::minusObjectFromAsset(std::string_view serverName) {
  for (const auto& object : _allObjectsToLoad.arAllDekorObjects)
    if (object->serverName() == serverName) ++object->count;
}
