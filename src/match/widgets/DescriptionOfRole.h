#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/text.h"

class IconRole;
class IRole;
class SPRITES;

// One row of the roster's role descriptions: the role's icon and its description; the elected main
// role is framed and written in its own colour.
class DescriptionOfRole : public engine::Component {
 public:
  engine::Handle<IconRole> _iconRole;
  engine::Handle<engine::Text> _text;
  engine::Handle<engine::GameObject> _ramkaMainRole;
  engine::Color _colorMain{1.0f, 0.84f, 0.0f, 1};

  void init(const std::shared_ptr<IRole>& role, SPRITES& sprites);
};

// The row template of the roster's descriptions.
engine::Prefab<DescriptionOfRole> descriptionOfRolePrefab(float width);
