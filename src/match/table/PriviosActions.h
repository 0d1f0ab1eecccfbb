#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"

// The door's strip of earlier received actions, oldest first.
class PriviosActions : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> arPreviosAct;

  // Into the first empty entry; when all are full, entry 0 takes entry 1's picture and the new one
  // goes into entry 1 (the strip keeps the last two).
  void addAct(const engine::Sprite& sprite);
};
