#pragma once

#include <memory>

#include "core/templates/IDekorBack.h"
#include "decor/DekorItemButton.h"
#include "engine/prefab.h"

class BacksController;

// One background button: a swatch in the background's colour and its buy buttons.
class BackOnUI : public DekorItemButton {
 public:
  engine::Handle<engine::Image> _imgColor;
  std::shared_ptr<IDekorBack> backObject;
  engine::Handle<BacksController> lightsController;

  void init(std::shared_ptr<IDekorBack> back, BacksController& controller);
  const std::shared_ptr<IDekorBack>& style() const { return backObject; }
  void onObjectClick() override;
  void onBuyClick() override;
};

// The button template of its list (chosen by the tag argument).
const engine::Prefab<BackOnUI>& prefabOf(BackOnUI*);
