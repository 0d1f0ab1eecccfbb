/*
 * Runs the common part of a wardrobe item's button: its layout, its prices and its selection
 * colour. Build creates the parts and binds the clicks, showItem then fills them for one item, and
 * setSelected and setBuy update them later. Ownership is kept in the item's isBuy, which the
 * colour choice reads.
 */
#include "decor/DekorItemButton.h"

#include "core/state/MyParametrs.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void DekorItemButton::setSelected(bool b) {
  isSelected = b;
  if (!_imgBack) return;
  // Without an item the button counts as not owned, so selecting it gives selectedNotOwned.
  const bool owned = item_ && item_->isBuy;
  _imgBack->color = !b ? notSelected : owned ? selectedOwned : selectedNotOwned;
}

void DekorItemButton::setBuy(bool isItemBuy) {
  if (item_) item_->isBuy = isItemBuy;
  if (_btnDiamond) _btnDiamond->setActive(false);
  if (_btnDollar) _btnDollar->setActive(false);
  // The colour is chosen after isBuy is written, so a selected item that becomes owned turns from
  // selectedNotOwned to selectedOwned.
  if (isSelected) setSelected(true);
}

bool DekorItemButton::isOwned(const DekorShopItem& item, const std::string& serverName) {
  // An item with prices 0 and 5 is owned only if it is listed in dekorBuy; one with 0 and 0 needs
  // no entry.
  return (item.priceDiamond == 0 && item.priceDollars == 0) || json::slashListHas(MyParametrs::dekorBuy, serverName);
}

void DekorItemButton::showItem(std::shared_ptr<DekorShopItem> item) {
  item_ = std::move(item);
  if (!item_) return;
  // A price of 0 hides its button: with 5 diamonds and 0 dollars only the diamond button shows.
  if (_btnDiamond) _btnDiamond->setActive(item_->priceDiamond != 0);
  if (_btnDollar) _btnDollar->setActive(item_->priceDollars != 0);
  if (_txtPriceDiamond) _txtPriceDiamond->setText(std::to_string(item_->priceDiamond));
  if (_txtPriceDollar) _txtPriceDollar->setText(std::to_string(item_->priceDollars));
  // The colour depends on the item, so it is worked out again for the new one.
  setSelected(isSelected);
}

void DekorItemButton::build(engine::GameObject& root) {
  namespace ui = engine::ui;
  _imgBack = &ui::image(root, notSelected);
  root.addComponent<engine::Button>().onClick.connect(*this, &DekorItemButton::onObjectClick);
  picture_ =
      &ui::panel(root, "Picture", {.anchor = {0.5f, 1}, .position = {0, -14}, .size = {170, 150}, .pivot = {0.5f, 1}},
                 engine::Color::clear());
  const ui::TextSpec price{.fontSize = theme::font::caption, .color = theme::text};
  // One row per currency; the two pointers tell the loop which member handles to fill.
  struct Kind {
    const char* name;
    float x;
    const char* icon;
    engine::Color color;
    engine::Handle<engine::GameObject>* button;
    engine::Handle<engine::Text>* text;
  };
  // With a width of 98 around -50 and 50, the buttons span -99 to -1 and 1 to 99, leaving a gap of
  // 2.
  for (const Kind& kind : {Kind{"Diamond", -50, "UI/icon_diamond", theme::panel, &_btnDiamond, &_txtPriceDiamond},
                           Kind{"Dollar", 50, "UI/icon_coin", theme::confirm, &_btnDollar, &_txtPriceDollar}}) {
    engine::Button& buy = ui::button(
        root, kind.name, "", {.anchor = {0.5f, 0}, .position = {kind.x, 12}, .size = {98, 54}, .pivot = {0.5f, 0}},
        {.color = kind.color, .label = price});
    // The currency's icon on the left, the price beside it.
    engine::RectTransform::of(*buy.gameObject().findChild("Label"))
        .place({.anchor = {1, 0.5f}, .position = {-4, 0}, .size = {58, 54}, .pivot = {1, 0.5f}});
    engine::GameObject& icon = buy.gameObject().addChild("Icon");
    // The icon covers 6 to 36 of the button's width and the label 36 to 94, so they meet without
    // overlapping.
    engine::RectTransform::of(icon).place(
        {.anchor = {0, 0.5f}, .position = {6, 0}, .size = {30, 30}, .pivot = {0, 0.5f}});
    engine::Image& picture = ui::image(icon, engine::Color::white());
    picture.setSprite(kind.icon);
    picture.raycastTarget = false;
    // Both currencies call the same operation, which is not told which button was pressed.
    buy.onClick.connect(*this, &DekorItemButton::onBuyClick);
    *kind.button = &buy.gameObject();
    *kind.text = buy.gameObject().findChild("Label")->getComponent<engine::Text>();
    // Hidden until showItem finds a price other than 0.
    buy.gameObject().setActive(false);
  }
}
