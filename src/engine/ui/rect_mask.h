#pragma once

#include "engine/component.h"

namespace engine {

// Limits the drawing of the object's descendants, and the pointer hits on them, to its rectangle.
class RectMask final : public Component {
 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace engine
