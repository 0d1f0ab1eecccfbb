#pragma once

#include "core/widgets/AcceptMenuPanel.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "menu/shop/IShop.h"

class PA_shop;

// The shop panel of the menu: here, the premium status bought for in-game coins ("buyPAbyMoney").
class SHOP : public IShop {
 public:
  engine::Handle<engine::CanvasGroup> _canvas;
  engine::Handle<engine::GameObject> _waitTrasacPanel;
  engine::Handle<AcceptMenuPanel> _panelAccept;
  engine::Handle<engine::AudioSource> _audio;
  engine::Handle<engine::GameObject> _mainShop;

  // Bound to the premium panel's coin button: asks, then sends the purchase.
  void buyPAbyMoney();
  // The panel takes input exactly when isDisabled is false; the waiting view shows while it is true.
  void isDisableCanvas(bool isDisabled) override;
  // A purchase went through: the panel is usable again and the purchase sound plays.
  void purchaseCome() override;

  // The shop, stretched over parent, with its premium panel; asks in accept.
  static SHOP& create(engine::GameObject& parent, AcceptMenuPanel& accept);

 protected:
  void onEnable() override;
};
