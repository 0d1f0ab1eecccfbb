#pragma once

#include <memory>

#include "core/templates/IDekorBack.h"
#include "decor/DekorItemButton.h"
#include "engine/prefab.h"

class BacksController;

// One background button: a swatch in the background's colour framing a small picture of the
// background, and its buy buttons.
class BackOnUI : public DekorItemButton {
 public:
  // The thumbnail of background b is the asset thumbnailFolder + b.nameOfSprite.
  static constexpr const char* thumbnailFolder = "Backs/Thumbs/";

  engine::Handle<engine::Image> _imgColor;
  engine::Handle<engine::Image> _imgPicture;
  std::shared_ptr<IDekorBack> backObject;
  engine::Handle<BacksController> lightsController;

  void init(std::shared_ptr<IDekorBack> back, BacksController& controller);
  const std::shared_ptr<IDekorBack>& style() const { return backObject; }
  void onObjectClick() override;
  void onBuyClick() override;
};

// The button template of its list (chosen by the tag argument).
const engine::Prefab<BackOnUI>& prefabOf(BackOnUI*);
