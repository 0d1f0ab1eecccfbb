#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "json/json.h"

namespace engine {
class GameObject;
}

// One reward widget of the box panel: the picture of what was won and its count.
class Reward : public engine::Component {
 public:
  // The kinds of reward, by their wire names "money", "diamond", "smile", "door".
  enum class rewatType { money = 0, diamond = 1, smile = 2, door = 3 };

  engine::Handle<engine::Image> _image;
  engine::Handle<engine::Text> _txtCount;
  engine::Sprite _money;
  engine::Sprite _diamond;
  // The picture of a door prize (and of a kind this client does not know).
  engine::Sprite _door;

  // Shows a reward record {type, count}: a smile shows the picture of smile image count − 6 and no
  // count; any other kind "+count" with its picture (money, diamond, or the door picture for a door
  // and for an unknown kind, which is logged). Then shown.
  // Throws for a record without its fields or a smile outside 6..12 (before changing anything).
  void init(const json::Value& reward, const std::vector<engine::Handle<engine::Image>>& arSmiles);

  // A hidden widget under parent, placed by the caller.
  static Reward& create(engine::GameObject& parent, const std::string& name);
};
