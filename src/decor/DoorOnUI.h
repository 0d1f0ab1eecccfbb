#pragma once

#include <memory>

#include "core/templates/IDekorDoor.h"
#include "decor/DekorItemButton.h"
#include "engine/prefab.h"

class DoorController;
class DoorInDekor;

// One door style button: the door with its frame and its buy buttons.
class DoorOnUI : public DekorItemButton {
 public:
  engine::Handle<DoorInDekor> _imgofDoor;
  std::shared_ptr<IDekorDoor> doorObject;
  engine::Handle<DoorController> doorCotroller;

  void init(std::shared_ptr<IDekorDoor> door, DoorController& controller);
  const std::shared_ptr<IDekorDoor>& style() const { return doorObject; }
  void onObjectClick() override;
  void onBuyClick() override;
};

// The button template of its list (chosen by the tag argument).
const engine::Prefab<DoorOnUI>& prefabOf(DoorOnUI*);
