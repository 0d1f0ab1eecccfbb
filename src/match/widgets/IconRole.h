#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class IRole;
class SPRITES;

// One role shown in a panel: its picture, the door frame, the frame of the elected main role and a
// sparkle when the role is picked.
class IconRole : public engine::Component {
 public:
  engine::Handle<engine::Image> _image;
  engine::Handle<engine::Image> _ramka;               // optional
  engine::Handle<engine::GameObject> _ramkaMainRole;  // optional
  engine::Handle<engine::GameObject> _particlePick;   // optional
  std::shared_ptr<IRole> _role;
  SPRITES* _SPRITES = nullptr;
  const engine::Prefab<engine::GameObject>* _model = nullptr;

  // Shows the role: the door picture of the registry's door style for a hidden role, else the role's
  // picture; the figure template is looked up only when asked. role must not be null.
  void init(std::shared_ptr<IRole> role, SPRITES& sprites, bool isModelNeed);
  // The role's picture again, after the role changed its view.
  void updateIconSpriteForRole();
  void onParticlePick();

  engine::Image* getImage() const { return _image.get(); }
  engine::Image* getRamka() const { return _ramka.get(); }
  const engine::Prefab<engine::GameObject>* getModel() const { return _model; }
  void setModel(const engine::Prefab<engine::GameObject>* model) { _model = model; }

  // The widget's parts under root (picture, frame, main-role frame, sparkle), placed to fill it.
  static void buildParts(engine::GameObject& root, IconRole& icon);
  // An icon of the given size as a child of parent.
  static IconRole& create(engine::GameObject& parent, const engine::ui::Place& place);
};

// The template of a list's role icons, each size by size.
engine::Prefab<IconRole> iconRolePrefab(float size);
