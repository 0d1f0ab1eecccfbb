#pragma once

#include "engine/component.h"

namespace engine {

// Settings for a whole subtree: alpha multiplies everything drawn in it; with interactable off no
// button, toggle, slider, field or list in it reacts (pointer hits still stop there); with
// blocksRaycasts off pointer hits pass through it to what lies below.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace engine
