#pragma once

#include <memory>

#include "core/templates/IDekorLight.h"
#include "decor/DekorItemButton.h"
#include "engine/prefab.h"

class LightsController;

// One light style button: a swatch in the lamps' colour and its buy buttons.
class LightOnUI : public DekorItemButton {
 public:
  engine::Handle<engine::Image> _imgColor;
  std::shared_ptr<IDekorLight> backObject;
  engine::Handle<LightsController> backsCotroller;

  void init(std::shared_ptr<IDekorLight> light, LightsController& controller);
  const std::shared_ptr<IDekorLight>& style() const { return backObject; }
  void onObjectClick() override;
  void onBuyClick() override;
};

// The button template of its list (chosen by the tag argument).
const engine::Prefab<LightOnUI>& prefabOf(LightOnUI*);
