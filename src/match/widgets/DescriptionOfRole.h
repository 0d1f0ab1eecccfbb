#pragma once

#include <memory>

#include "core/widgets/Theme.h"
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
  engine::Color _colorMain = theme::gold;

  void init(const std::shared_ptr<IRole>& role, SPRITES& sprites);
};

// The row template of the roster's descriptions.
engine::Prefab<DescriptionOfRole> descriptionOfRolePrefab(float width);
