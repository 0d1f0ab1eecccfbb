#pragma once

#include <string>

#include "core/sprites/SPRITES.h"
#include "core/widgets/Rang.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/text.h"

// One line of the voters page: place, nick and rank badge.
class PlayerThatVote : public engine::Component {
 public:
  engine::Handle<engine::Text> _txtNumber;
  engine::Handle<engine::Text> _txtNick;
  engine::Handle<Rang> _rang;

  // Shows (number + 1) + ".", the nick as typed and the badge of the rating.
  void init(int number, const std::string& nick, int rang, SPRITES& sprites);

  // A new row from the row template under parent.
  static PlayerThatVote& instantiate(engine::GameObject& parent);
};
