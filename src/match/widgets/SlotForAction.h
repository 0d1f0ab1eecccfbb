#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

// One of the slots that show the actions already made in the phase.
class SlotForAction : public engine::Component {
 public:
  engine::Handle<engine::Image> _imgAction;

  void reset();
  void addAction(engine::Sprite sprite);
};
