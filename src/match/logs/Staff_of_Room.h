#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/text.h"

#include "match/logs/IStaff_of_Room.h"
#include "match/widgets/DescriptionOfRole.h"
#include "match/widgets/IconRole.h"

class IGameController;
class SPRITES;

// The room roster: both players' nicknames, a description of every role in play, and, when opened,
// the living roles of both sides with the count of living plain citizens.
class Staff_of_Room : public engine::Component, public IStaff_of_Room {
 public:
  engine::Handle<engine::GameObject> _panelMafia;
  engine::Handle<engine::GameObject> _panelMirnie;
  const engine::Prefab<IconRole>* _prefIconRole = nullptr;
  // The count badge; its first child holds the text.
  const engine::Prefab<engine::GameObject>* _prefNumberMirn = nullptr;
  engine::Handle<engine::GameObject> _panelDescription;
  const engine::Prefab<DescriptionOfRole>* _prefDescription = nullptr;
  engine::Handle<engine::Text> _nickMafia;
  engine::Handle<engine::Text> _nickMirnie;
  SPRITES* SPRITES_ = nullptr;

  // Once the citizens exist: the description rows of the living roles and the two nicknames.
  void init(IGameController& gameController) override;
  // Rebuilds the living roles of both sides and shows the roster.
  void open(IGameController& gameController) override;
  void onPanelExitClick();

  static Staff_of_Room& create(engine::GameObject& parent);
};
