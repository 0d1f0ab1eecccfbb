#pragma once

#include <string>

#include "core/sprites/SPRITES.h"
#include "core/widgets/Rang.h"
#include "core/widgets/Theme.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

// One line of a top list: place in its frame, rank badge, nick and win percentage.
class LineInTop : public engine::Component {
 public:
  engine::Handle<Rang> _rang;
  engine::Handle<engine::Text> _place;
  engine::Handle<engine::Image> _ramkaPlace;
  engine::Handle<engine::Text> _nick;
  engine::Handle<engine::Text> _percent;
  // Frame colours of places 1, 2 and 3.
  engine::Color _1st = theme::gold;
  engine::Color _2st = theme::silver;
  engine::Color _3st = theme::bronze;

  static constexpr float height = 78;

  void init(int number, int mmr, const std::string& nick, int percent, SPRITES& sprites);
};

// The line template of the three lists.
const engine::Prefab<LineInTop>& lineInTopPrefab();
