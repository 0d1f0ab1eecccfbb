#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/renderer.h"

namespace engine {
class GameObject;
}

// A door of the wardrobe's room view or of a door style button: its number plate, the door and its
// frame. Each part is drawn by a sprite renderer (room view) or a UI image (button).
class DoorInDekor : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _numberBack, _door, _ramka;

  void setDoorSprites(const engine::Sprite& door, const engine::Sprite& ramka);
  // The number plate grows by the factor (the preview's small-screen scaling).
  void resize(float koefOfResize);
  // The pictures shown now (tests, the editors' "in use" marks).
  engine::Sprite doorSprite() const;
};
