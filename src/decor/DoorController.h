#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/templates/IDekorDoor.h"
#include "decor/DekorStyleController.h"
#include "decor/DoorOnUI.h"
#include "engine/render/renderer.h"

class DoorInDekor;
class SPRITES;

// The door editor: lists the door styles, saves a choice in "DekorDoor-" + nick and gives every
// door of the room view the style's door and frame pictures.
class DoorController : public DekorStyleController<DoorController, IDekorDoor, DoorOnUI> {
 public:
  std::vector<std::shared_ptr<IDekorDoor>> _arDekorDoors;
  std::vector<engine::Handle<DoorInDekor>> _arAllDoors;
  engine::Handle<::SPRITES> SPRITES;
  // The door style in use; empty until the first load.
  std::string _selectedDoor;

  // Records a saved door style, then shows it when a template matches.
  void addSaveBack(const std::string& serverName);
  void onDoorClick(DoorOnUI& button) { onBackClick(button); }
  // The pictures of a door style; nothing for a style the registry lacks.
  engine::Sprite doorPicture(const std::string& serverName) const;
  engine::Sprite ramkaPicture(const std::string& serverName) const;

  const std::vector<std::shared_ptr<IDekorDoor>>& templates() const override { return _arDekorDoors; }
  std::string fileName(std::string_view nick) const override { return WARDROBE::doorFile(nick); }

 protected:
  bool isInUse(const IDekorDoor& style) const override { return style.serverName == _selectedDoor; }
  void apply(const IDekorDoor& style) override;
};
