#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "decor/IWardrobe.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "json/json.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
}  // namespace engine
class AcceptMenuPanel;
class BacksController;
class DekorPreview;
class DoorController;
class DropdownController;
class LightsController;
class ObjectsController;
class PositionOfObjectInScene;
class SPRITES;

// The wardrobe: the panel of the menu in which the player furnishes the room his matches are shown
// in. It owns the four editors and the room preview, loads the saved choice the first time it is
// shown, asks before a purchase and takes the purchase result. Every choice lives in small files per
// nick; getDekorString turns them into the decor object that travels to the server.
class WARDROBE : public IWardrobe {
 public:
  // Defaults of the three style fields of the decor object.
  static constexpr const char* defaultBack = "1000";
  static constexpr const char* defaultDoor = "504";
  static constexpr const char* defaultLight = "700";
  // A stored value longer than this is damaged, not a name.
  static constexpr std::size_t longestStoredName = 64;
  // The purchase sound.
  static constexpr const char* purchaseSound = "Sounds/purchase";

  engine::Handle<DropdownController> dropdownController;
  engine::Handle<ObjectsController> objectsController;
  engine::Handle<BacksController> backsController;
  engine::Handle<DoorController> doorController;
  engine::Handle<LightsController> lightController;
  engine::Handle<DekorPreview> dekorPreview;
  // The room view with its decor slots; hidden until the first load is done.
  engine::Handle<engine::GameObject> constructor;
  engine::Handle<AcceptMenuPanel> acceptPanel;
  engine::Handle<engine::AudioSource> audio;
  // The loading overlay, and the wardrobe's input group (no input while not interactable).
  engine::Handle<engine::GameObject> wait;
  engine::Handle<engine::CanvasGroup> _canvas;

  // The decor object built from the stored files of MyParametrs::nick: one field per occupied
  // place of the object editor's slots (in slot order), then DekorBack, DekorDoor, DekorLight. Runs
  // init first when the nick has no marker yet. Stored values that name nothing this client knows
  // are left out (places) or replaced by the default (styles), with a warning each.
  json::Value getDekorString() override;
  // Writes the marker and the default layout for MyParametrs::nick.
  void init();
  // Each time the panel becomes visible, and on an editor's exit.
  void show();
  void onObjectsMenuOpen();
  void onBacksMenuOpen();
  void onDoorMenuOpen();
  void onLightMenuOpen();
  void onNightClick();
  // Asks whether to buy; yes sends "buyDekor" {dekorServerName}.
  void onBuyDekorClick(const std::string& serverName, const std::string& nameOfObject, int diamond, int dollars);
  // A successful purchase with the new list of bought decor (from the menu's "buyDekorResult"
  // handler): the new items are owned at once, a new by-count copy joins the stock. A new member
  // naming decor this client does not know stays unowned, with a warning naming it; then false.
  bool onBuyDekorResult(const std::string& dekorBuy) override;
  void onPositionClick(PositionOfObjectInScene& position);
  // The close button of the top bar: hides the wardrobe (and its room) and tells the host.
  void onCloseClick();
  // Runs after the close button has hidden the wardrobe (the menu shows its hub again).
  engine::Signal<> onClosed;

  // The dialog text: txt.buyDekor + name + " за " + price + unit; a non-zero diamond price wins.
  static std::string buyDialogText(std::string_view nameOfObject, int diamond, int dollars);
  // File names of the decor files of a nick (FileReader makes them safe on disk).
  static std::string startFile(std::string_view nick) { return "DekorStart" + std::string(nick); }
  static std::string placeFile(std::string_view nick, std::string_view placeKey) {
    return "Dekor-" + std::string(nick) + "-" + std::string(placeKey);
  }
  static std::string backFile(std::string_view nick) { return "DekorBack-" + std::string(nick); }
  static std::string doorFile(std::string_view nick) { return "DekorDoor-" + std::string(nick); }
  static std::string lightFile(std::string_view nick) { return "DekorLight-" + std::string(nick); }
  // The default layout: place key and object server name, in writing order.
  static const std::vector<std::pair<std::string, std::string>>& defaultLayout();
  // The text of a decor file, "" when it is missing.
  static std::string readStored(const std::string& fileName);

  // Whether the first load has finished (the saved decor is on the slots).
  bool isLoaded() const { return loadState_ == Load::Done; }
  bool isLoading() const { return loadState_ == Load::Running; }

  // The wardrobe under a screen-space canvas object, hidden, with its editors, its dialog, its
  // overlay and its room view (world objects under a root object "WardrobeRoom", shown with the
  // panel). sprites gives the door pictures and the light styles (loaded before).
  static WARDROBE& create(engine::GameObject& parent, SPRITES& sprites);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  enum class Load { None, Running, Done };
  engine::Task firstLoad();
  void hideEditors();
  // The four editors (null where missing), for what is done to all of them.
  std::array<engine::Component*, 4> editors() const;
  void hideOtherEditors(const engine::Component* chosen);
  template <class Editor>
  void openEditor(const engine::Handle<Editor>& editor);
  // Whether name is a decor item of this client: an object of the catalogue or a style.
  bool isKnownItem(std::string_view serverName);
  bool isKnownObject(std::string_view serverName);
  Load loadState_ = Load::None;
  std::vector<std::string> objectNames_;  // server names of the catalogue, read once
  bool objectNamesRead_ = false;
};
