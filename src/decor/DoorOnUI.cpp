/*
 * Fills a door button from its style and passes its clicks on to the door controller. The prefab
 * builds the widget tree once, and init then ties an instance to a style and a controller. Until
 * init has run, clicks find no controller and do nothing.
 */
#include "decor/DoorOnUI.h"

#include "decor/DoorController.h"
#include "decor/DoorInDekor.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"

// The argument is moved from at once, so all later steps read doorObject. The controller looks up
// both pictures by the style's server name.
void DoorOnUI::init(std::shared_ptr<IDekorDoor> door, DoorController& controller) {
  doorObject = std::move(door);
  doorCotroller = &controller;
  if (_imgofDoor && doorObject)
    _imgofDoor->setDoorSprites(controller.doorPicture(doorObject->serverName),
                               controller.ramkaPicture(doorObject->serverName));
  showItem(doorObject);
}

void DoorOnUI::onObjectClick() {
  if (DoorController* controller = doorCotroller.get()) controller->onDoorClick(*this);
}

void DoorOnUI::onBuyClick() {
  if (DoorController* controller = doorCotroller.get(); controller && doorObject) controller->onBuyClick(*doorObject);
}

const engine::Prefab<DoorOnUI>& prefabOf(DoorOnUI*) {
  static const engine::Prefab<DoorOnUI> made("DoorOnUI", [](engine::GameObject& root) -> DoorOnUI& {
    auto& button = root.addComponent<DoorOnUI>();
    button.build(root);
    engine::GameObject& door = button.pictureArea()->addChild("Door");
    engine::RectTransform::of(door).place({.size = {100, 150}});
    auto& shown = door.addComponent<DoorInDekor>();
    // The frame behind the door, as on the table.
    for (const char* part : {"Ramka", "Leaf"}) {
      // Both parts stretch over the whole door area, and neither takes pointer hits, so they do
      // not cover the button for clicks.
      engine::GameObject& child = door.addChild(part);
      engine::RectTransform::of(child).stretch();
      engine::ui::image(child, engine::Color::white()).raycastTarget = false;
      (std::string_view(part) == "Ramka" ? shown._ramka : shown._door) = &child;
    }
    button._imgofDoor = &shown;
    return button;
  });
  return made;
}
