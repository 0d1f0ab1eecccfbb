#pragma once

#include <memory>
#include <string>

#include "core/templates/DekorShopItem.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// What every button of a wardrobe list shares: the background whose colour shows the selection,
// the two buy buttons with their prices, and the ownership of the item it offers.
class DekorItemButton : public engine::Component {
 public:
  // Selection colours of the background.
  static constexpr engine::Color notSelected{1, 1, 1, 0.3f};
  static constexpr engine::Color selectedOwned{0.1f, 1, 0.1f, 0.5f};
  static constexpr engine::Color selectedNotOwned{1, 0.1f, 0.1f, 0.5f};

  engine::Handle<engine::Image> _imgBack;
  engine::Handle<engine::GameObject> _btnDiamond, _btnDollar;
  engine::Handle<engine::Text> _txtPriceDiamond, _txtPriceDollar;
  bool isSelected = false;

  // isSelected = b; the background takes the colour of b and of the item's ownership.
  void setSelected(bool b);
  // The item's isBuy = b; both buy buttons are hidden; a selected button takes its colour again.
  void setBuy(bool isItemBuy);
  // Whether both prices are 0 or its server name is a member of MyParametrs::dekorBuy.
  static bool isOwned(const DekorShopItem& item, const std::string& serverName);
  // Bound to the button and to its buy buttons.
  virtual void onObjectClick() = 0;
  virtual void onBuyClick() = 0;

  // The row's parts under root (a list cell): background, a picture area "Picture", the two buy
  // buttons "Diamond" and "Dollar" with their prices; the buttons are bound to the two operations.
  void build(engine::GameObject& root);
  engine::GameObject* pictureArea() const { return picture_.get(); }

 protected:
  // The shop part shown (prices, ownership): set by init.
  void showItem(std::shared_ptr<DekorShopItem> item);
  std::shared_ptr<DekorShopItem> item_;
  engine::Handle<engine::GameObject> picture_;
};
