#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/image.h"

class IRole;
class PanelChooseRoleTournament;
class SPRITES;

// One candidate of the pick-and-ban chooser: the role's picture and the mark of the elected main
// role; a tap hands it to the chooser.
class IconRoleTournament : public engine::Component {
 public:
  PanelChooseRoleTournament* _mainPanel = nullptr;
  engine::Handle<engine::Image> _image;
  engine::Handle<engine::GameObject> _mainRole;
  const engine::Prefab<engine::GameObject>* _model = nullptr;
  SPRITES* _SPRITES = nullptr;
  std::shared_ptr<IRole> _role;

  void init(std::shared_ptr<IRole> role, SPRITES& sprites, bool isModelNeed, PanelChooseRoleTournament* mainPanel);
  void onButtonClick();
};

// The candidate template (a button with the picture and the main-role frame).
const engine::Prefab<IconRoleTournament>& iconRoleTournamentPrefab();
// The side of a candidate of that template.
inline constexpr float iconRoleTournamentSize = 120;
