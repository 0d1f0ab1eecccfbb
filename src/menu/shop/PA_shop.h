#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class SHOP;

// The premium panel: the offer while the player has no premium status, its end while it runs.
class PA_shop : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _panelBuy;
  engine::Handle<engine::GameObject> _panelNotBuy;
  engine::Handle<engine::Button> _buttonByMoney;
  engine::Handle<engine::Text> _txtDateToPA;

  // Whether the player has premium status (MyParametrs.isGameMaster differs from MyParametrs.NOGM).
  static bool hasPremium();

  // The panel under parent, its coin button bound to shop.buyPAbyMoney.
  static PA_shop& create(engine::GameObject& parent, SHOP& shop);

 protected:
  void update() override;
};
