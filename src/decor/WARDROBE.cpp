/*
 * Keeps the player's room in one file per place and style, turns these files into the decor
 * object, and switches between the category menu and the four editors. The first show starts a
 * delayed load that reads the files, fills the catalogue and applies everything to the room; later
 * shows only open the menu and the room view. Purchases go out through a confirming dialog, and
 * the answer updates the shared bought list before the editors refresh from it. loadState_ keeps
 * the load from running twice.
 */
#include "decor/WARDROBE.h"

#include <algorithm>

#include "core/files/FileReader.h"
#include "core/files/MyDebug.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/templates/DekorAssets.h"
#include "core/text/txt.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "decor/BacksController.h"
#include "decor/DekorPreview.h"
#include "decor/DoorController.h"
#include "decor/DropdownController.h"
#include "decor/LightsController.h"
#include "decor/ObjectsController.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/canvas_group.h"
#include "match/model/PlaceKey.h"
#include "match/table/PositionOfObjectInScene.h"

namespace {

void setActive(engine::GameObject* object, bool active) {
  if (object) object->setActive(active);
}

// The overload for component handles: it switches the whole game object the component sits on, and
// an empty handle is skipped.
template <class T>
void setActive(const engine::Handle<T>& component, bool active) {
  if (T* c = component.get()) c->gameObject().setActive(active);
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& WARDROBE::defaultLayout() {
  static const std::vector<std::pair<std::string, std::string>> layout = {
      {"1,1", "4"}, {"1", "3"},    {"3,1", "12"}, {"6", "12"}, {"7", "2"},  {"8", "11"}, {"9,1", "8"},   {"9,2", "4"},
      {"9", "6"},   {"11,1", "9"}, {"11", "14"},  {"12", "4"}, {"13", "6"}, {"14", "1"}, {"15,1", "13"}, {"15", "10"}};
  return layout;
}

// A missing file and an empty one give the same result, an empty string, so callers need only one
// test for "nothing stored".
std::string WARDROBE::readStored(const std::string& fileName) {
  try {
    return FileReader::ReadString(fileName);
  } catch (const FileReader::NotFound&) {
    return {};
  }
}

// Writes the marker and the default objects over whatever the place files hold. The style files
// are not touched; while they are empty, getDekorString falls back to the default styles.
void WARDROBE::init() {
  FileReader::WriteStringNoLine(startFile(MyParametrs::nick), "set");
  for (const auto& [key, name] : defaultLayout())
    FileReader::WriteStringNoLine(placeFile(MyParametrs::nick, key), name);
}

bool WARDROBE::isKnownObject(std::string_view serverName) {
  if (!objectNamesRead_) {
    // Set before reading, so the names are collected once even when the catalogue turns out empty.
    objectNamesRead_ = true;
    // Uses the editor's catalogue if it is loaded. During the first load it is not yet, so the
    // names come from a separate read that leaves the editor's catalogue empty.
    if (ObjectsController* objects = objectsController.get(); objects && !objects->isCatalogueEmpty()) {
      for (const auto& object : objects->_allObjectsToLoad.arAllDekorObjects)
        objectNames_.push_back(object->serverName());
    } else {
      for (const auto& object : DekorAssets::loadCatalogue(engine().assets()).arAllDekorObjects)
        objectNames_.push_back(object->serverName());
    }
  }
  return std::find(objectNames_.begin(), objectNames_.end(), serverName) != objectNames_.end();
}

// An editor that is not there knows no style here, so a bought style counts as known only if its
// editor lists it.
bool WARDROBE::isKnownItem(std::string_view serverName) {
  if (isKnownObject(serverName)) return true;
  const std::string name(serverName);
  return (backsController && backsController->hasStyle(name)) || (doorController && doorController->hasStyle(name)) ||
         (lightController && lightController->hasStyle(name));
}

json::Value WARDROBE::getDekorString() {
  const std::string& nick = MyParametrs::nick;
  // The marker, not the place files, tells a new player from one who has cleared the room: after
  // init it holds "set", so places emptied later are not filled with defaults again.
  if (readStored(startFile(nick)).empty()) init();
  json::Value dekor = json::Value::object();
  if (ObjectsController* objects = objectsController.get()) {
    for (const auto& handle : objects->_arAllObjectsToSelect) {
      const PositionOfObjectInScene* slot = handle.get();
      if (!slot) continue;
      const std::string key = PlaceKey::of(slot->place);
      const std::string name = readStored(placeFile(nick, key));
      if (name.empty()) continue;
      // A name must be short enough, safe and in the catalogue to be passed on. A bad one costs
      // only its own place; the stored file stays as it is.
      if (name.size() > longestStoredName || !PlaceKey::isSafeName(name) || !isKnownObject(name)) {
        engine::Log::warning("The stored decor of place \"" + key +
                             "\" names no decor object; the place is left empty");
        continue;
      }
      dekor.add(key, name);
    }
  }
  struct Style {
    const char* field;
    std::string file;
    const char* fallback;
    bool known;
  };
  // Without its editor a style cannot be checked and is accepted as known; the length and
  // safe-name tests below still apply.
  const auto styleKnown = [](const auto& editor, const std::string& name) { return !editor || editor->hasStyle(name); };
  const std::string back = readStored(backFile(nick)), door = readStored(doorFile(nick)),
                    light = readStored(lightFile(nick));
  for (const Style& style : {Style{"DekorBack", back, defaultBack, styleKnown(backsController, back)},
                             Style{"DekorDoor", door, defaultDoor, styleKnown(doorController, door)},
                             Style{"DekorLight", light, defaultLight, styleKnown(lightController, light)}}) {
    // Tested first, so a style never chosen takes the default without a warning. All three style
    // fields are added in every case, and firstLoad reads them without checking.
    if (style.file.empty()) {
      dekor.add(style.field, style.fallback);
    } else if (style.file.size() > longestStoredName || !PlaceKey::isSafeName(style.file) || !style.known) {
      engine::Log::warning(std::string("The stored ") + style.field + " names no style of this client; " +
                           style.fallback + " is used");
      dekor.add(style.field, style.fallback);
    } else {
      dekor.add(style.field, style.file);
    }
  }
  MyDebug::Log("!!!!saveObjects - " + dekor.write());
  return dekor;
}

// Missing editors appear as null entries, so users of the array must test each one.
std::array<engine::Component*, 4> WARDROBE::editors() const {
  return {objectsController.get(), backsController.get(), doorController.get(), lightController.get()};
}

// Null matches no editor, so all of them are hidden.
void WARDROBE::hideEditors() { hideOtherEditors(nullptr); }

void WARDROBE::hideOtherEditors(const engine::Component* chosen) {
  for (engine::Component* editor : editors())
    if (editor && editor != chosen) editor->gameObject().setActive(false);
}

// While the first load is running, only the editors are hidden; the load itself opens the menu and
// the room view at its end.
void WARDROBE::show() {
  hideEditors();
  if (loadState_ == Load::None) {
    loadState_ = Load::Running;
    startTask(firstLoad());
  } else if (loadState_ == Load::Done) {
    setActive(dropdownController, true);
    setActive(constructor.get(), true);
  }
}

void WARDROBE::onEnable() { show(); }

void WARDROBE::onDisable() {
  // The room view is a world object of its own; it is shown only with the panel.
  setActive(constructor.get(), false);
  // Hiding stops a first load that is still waiting (it has applied nothing yet): the next show
  // starts it again, so it still runs once.
  if (loadState_ == Load::Running) {
    loadState_ = Load::None;
    setActive(wait.get(), false);
    if (_canvas) _canvas->interactable = true;
  }
}

// The wait is the only point where this task pauses, so hiding the panel can stop it only before
// the files are read and the room is changed. The canvas takes no input until the end.
engine::Task WARDROBE::firstLoad() {
  setActive(wait.get(), true);
  if (_canvas) _canvas->interactable = false;
  co_await engine::waitSeconds(0.5);
  // Read before the catalogue is loaded, which works because isKnownObject can read the names by
  // itself.
  const json::Value saved = getDekorString();
  ObjectsController* objects = objectsController.get();
  if (objects) {
    objects->loadCatalogue();
    objects->setDekorObjectsData();
  }
  setActive(dropdownController, true);
  setActive(constructor.get(), true);
  // Comes after the stock count, since each by-count object placed here takes one copy from it.
  if (objects) objects->addSavedDekor(saved);
  if (backsController) backsController->addSaveBack(saved.field("DekorBack").text());
  if (doorController) doorController->addSaveBack(saved.field("DekorDoor").text());
  if (lightController) lightController->addSaveLight(saved.field("DekorLight").text());
  setActive(wait.get(), false);
  if (_canvas) _canvas->interactable = true;
  // Set last, so a show during the load does not open the menu too early.
  loadState_ = Load::Done;
}

// Opening an editor hides the category menu and the other editors, then shows the one chosen.
template <class Editor>
void WARDROBE::openEditor(const engine::Handle<Editor>& editor) {
  // With an empty editor handle the menu and all editors end up hidden and nothing is opened.
  setActive(dropdownController, false);
  hideOtherEditors(editor.get());
  if (Editor* chosen = editor.get()) chosen->show();
}

void WARDROBE::onObjectsMenuOpen() { openEditor(objectsController); }
void WARDROBE::onBacksMenuOpen() { openEditor(backsController); }
void WARDROBE::onDoorMenuOpen() { openEditor(doorController); }

void WARDROBE::onLightMenuOpen() {
  openEditor(lightController);
  // Only a preview showing day is switched, so one already at night is left as it is.
  if (dekorPreview && !dekorPreview->isNight) onNightClick();
}

// Passes the night colour of the style in use; without a light editor the colour is white.
void WARDROBE::onNightClick() {
  if (dekorPreview)
    dekorPreview->onChangeNightOrDay(lightController ? lightController->globalColor : engine::Color::white());
}

// Any diamond price other than 0 wins over the dollar price: 5 and 300 give "5 алмазов", 0 and 300
// give "300 баксов".
std::string WARDROBE::buyDialogText(std::string_view nameOfObject, int diamond, int dollars) {
  const bool byDiamond = diamond != 0;
  return txt::buyDekor() + std::string(nameOfObject) + " за " + std::to_string(byDiamond ? diamond : dollars) +
         (byDiamond ? " алмазов" : " баксов");
}

void WARDROBE::onBuyDekorClick(const std::string& serverName, const std::string& nameOfObject, int diamond,
                               int dollars) {
  AcceptMenuPanel* dialog = acceptPanel.get();
  if (!dialog) return;
  // The callback runs after this method has returned, so it holds its own copy of the name and
  // looks up the socket only then. Only the server name is sent, not the price; the bought list
  // changes in onBuyDekorResult.
  dialog->show(
      buyDialogText(nameOfObject, diamond, dollars),
      [serverName] {
        SocketIOComponent* socket = MyParametrs::socket.get();
        if (!socket) {
          engine::Log::warning("No server link: the purchase of decor \"" + serverName + "\" is not sent");
          return;
        }
        socket->Emit("buyDekor", json::Value::object().add("dekorServerName", serverName));
      },
      nullptr);
}

bool WARDROBE::onBuyDekorResult(const std::string& dekorBuy) {
  // Members new to the bought list must be decor this client knows; the others are left out.
  const std::string previous = MyParametrs::dekorBuy;
  // These views point into previous, a copy of its own, so they do not depend on the shared list
  // that is overwritten below.
  std::vector<std::string_view> before = json::splitSlashList(previous);
  std::string kept;  // the list without the unknown members
  bool allKnown = true;
  bool first = true;
  for (const std::string_view member : json::splitSlashList(dekorBuy)) {
    // Empty members are copied unchecked, so the slashes around them are kept.
    if (!member.empty()) {
      if (auto at = std::find(before.begin(), before.end(), member); at != before.end()) {
        // Each old member excuses one equal new one. From "7" to "7/7" the first match uses up the
        // old entry, and the second "7" must pass the test as a new member.
        before.erase(at);
      } else if (member.size() > longestStoredName || !isKnownItem(member)) {
        engine::Log::warning("A purchase answer names decor that this client does not know; it stays unowned - \"" +
                             std::string(member.substr(0, longestStoredName)) + "\"");
        allKnown = false;
        continue;
      }
    }
    // The flag, not an empty kept, decides on the slash, so a list that begins with an empty
    // member keeps its leading slash. From "a" to "a/zz/b", with zz unknown and b known, kept
    // becomes "a/b".
    if (!first) kept += '/';
    kept += member;
    first = false;
  }
  // Must come before the editors are told: addBoughtCopies compares this new list with the
  // previous one.
  MyParametrs::dekorBuy = kept;
  if (objectsController) objectsController->addBoughtCopies(previous);
  // Still needed after addBoughtCopies, which makes the list again only if by-count stock changed;
  // otherwise the existing buttons must be marked here.
  if (objectsController) objectsController->setBuyedAlreadyBacks();
  if (backsController) backsController->setBuyedAlreadyBacks();
  if (doorController) doorController->setBuyedAlreadyBacks();
  if (lightController) lightController->setBuyedAlreadyBacks();
  // The sound plays only when nothing was left out, though the known members are kept in either
  // case.
  if (allKnown && audio) audio->play();
  return allKnown;
}

// Does not go through openEditor, whose show would clear the selection and return to the place
// prompt.
void WARDROBE::onPositionClick(PositionOfObjectInScene& position) {
  if (objectsController) {
    objectsController->selectPosition(position);
    objectsController->gameObject().setActive(true);
  }
  setActive(dropdownController, false);
}

void WARDROBE::onCloseClick() {
  // An open preview is left first, while the panel is still active; onClosed comes last, when it
  // is already hidden.
  if (dekorPreview && dekorPreview->_bntExitPreview && dekorPreview->_bntExitPreview->activeSelf())
    dekorPreview->onPreviewExit();
  gameObject().setActive(false);
  onClosed();
}
