#pragma once

#include "engine/component.h"

// The premium shop (SHOP).
class IShop : public engine::Component {
 public:
  virtual void isDisableCanvas(bool isDisable) = 0;
  virtual void purchaseCome() = 0;
};
