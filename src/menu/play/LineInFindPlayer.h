#pragma once

#include <string>

#include "core/sprites/SPRITES.h"
#include "core/widgets/Rang.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/text.h"

class PanelChooseGameStyle;

// One player of the duel list: rank badge, nick and win percentage; tapping it invites the player.
class LineInFindPlayer : public engine::Component {
 public:
  engine::Handle<Rang> _rang;
  engine::Handle<engine::Text> _nick;
  engine::Handle<engine::Text> _percent;
  engine::Handle<PanelChooseGameStyle> _mainPanel;

  void init(int mmr, const std::string& nick, int percent, PanelChooseGameStyle& mainPanel, SPRITES& sprites);
  // Bound to the row's button: invites the row's player.
  void OnButtonClick();

  static constexpr float rowHeight = 150;
};

// The row template of the duel list.
const engine::Prefab<LineInFindPlayer>& lineInFindPlayerTemplate();
