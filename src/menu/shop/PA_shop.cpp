/*
 * Shows either the premium offer with its buy button or the running status with its end, chosen by
 * the player's shared state. create builds both views side by side under one panel, and update
 * compares nothing with earlier values but sets the views anew from MyParametrs on each run. A
 * purchase therefore needs no call into this class: once the shared value changes, the next update
 * switches the view. The buy button goes straight to the shop, which asks and sends.
 */
#include "menu/shop/PA_shop.h"

#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "menu/shop/SHOP.h"

// A value that was never set counts as NOGM, so a player whose status is not known yet sees the
// offer.
bool PA_shop::hasPremium() { return MyParametrs::isGameMaster.value_or(MyParametrs::NOGM) != MyParametrs::NOGM; }

void PA_shop::update() {
  const bool premium = hasPremium();
  _panelNotBuy->setActive(premium);
  _panelBuy->setActive(!premium);
  // The button hangs on the root, not inside the offer, so hiding _panelBuy would leave it on
  // screen; it needs its own switch.
  _buttonByMoney->gameObject().setActive(!premium);
  // The status value itself is the end shown to the player, closed by a bracket. Without premium
  // the line is filled with NOGM, but it sits in the hidden view.
  _txtDateToPA->setText(Texts::get("Menu_Code", "To") + MyParametrs::isGameMaster.value_or(MyParametrs::NOGM) + ")");
}

PA_shop& PA_shop::create(engine::GameObject& parent, SHOP& shop) {
  namespace ui = engine::ui;
  engine::GameObject& root = ui::panel(parent, "PA_shop", {.size = {1200, 900}}, theme::panel);
  auto& pa = root.addComponent<PA_shop>();
  engine::GameObject& crown = root.addChild("Crown");
  engine::RectTransform::of(crown).place(
      {.anchor = {0.5f, 1}, .position = {0, -30}, .size = {200, 200}, .pivot = {0.5f, 1}});
  ui::image(crown, engine::Color::white()).setSprite("UI/icon_premium");
  engine::Text& title =
      ui::text(root, "Title", {.anchor = {0.5f, 1}, .position = {0, -240}, .size = {1100, 90}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::heading, .color = theme::gold, .wrap = false});
  title.bestFit = true;
  title.minFontSize = theme::font::title;
  title.setText(Texts::get("Menu_Code", "PremiumTitle"));

  engine::GameObject& offer = root.addChild("Buy");
  // The insets keep the text clear of its neighbours in the 900 high panel: the button reaches 40
  // + 110 = 150 from the bottom and the title 240 + 90 = 330 from the top, so 160 and 340 leave
  // 400 for the offer.
  engine::RectTransform::of(offer).stretch(0, 0, 160, 340);
  engine::Text& perks = ui::text(offer, "Perks", {}, {.fontSize = theme::font::title, .color = theme::text});
  engine::RectTransform::of(perks.gameObject()).stretch(60, 60, 10, 10);
  perks.bestFit = true;
  perks.minFontSize = theme::font::caption;
  perks.setText(Texts::get("Menu_Code", "PremiumPerks"));
  pa._panelBuy = offer;

  // The button's own label stays empty; picture and price are separate children, the coin from 30
  // to 100 and the text from 120 to 530 of the 560 width.
  engine::Button& buy = ui::button(root, "BuyByMoney", "",
                                   {.anchor = {0.5f, 0}, .position = {0, 40}, .size = {560, 110}, .pivot = {0.5f, 0}},
                                   {.color = theme::confirm});
  buy.onClick.connect(shop, &SHOP::buyPAbyMoney);
  engine::GameObject& coin = buy.gameObject().addChild("Coin");
  engine::RectTransform::of(coin).place(
      {.anchor = {0, 0.5f}, .position = {30, 0}, .size = {70, 70}, .pivot = {0, 0.5f}});
  ui::image(coin, engine::Color::white()).setSprite("UI/icon_coin");
  engine::Text& price = ui::text(buy.gameObject(), "Price",
                                 {.anchor = {0, 0.5f}, .position = {120, 0}, .size = {410, 90}, .pivot = {0, 0.5f}},
                                 {.fontSize = theme::font::button, .color = theme::text, .wrap = false});
  price.bestFit = true;
  price.minFontSize = theme::font::caption;
  price.setText(Texts::get("Menu_Code", "PremiumBuy"));
  pa._buttonByMoney = buy;

  engine::GameObject& active = root.addChild("NotBuy");
  engine::RectTransform::of(active).stretch(0, 0, 160, 340);
  engine::Text& activeText =
      ui::text(active, "Active", {.anchor = {0.5f, 1}, .position = {0, -60}, .size = {1100, 100}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::title, .color = theme::text});
  activeText.bestFit = true;
  activeText.minFontSize = theme::font::body;
  activeText.setText(Texts::get("Menu_Code", "PremiumActive"));
  pa._txtDateToPA =
      ui::text(active, "DateTo", {.anchor = {0.5f, 1}, .position = {0, -190}, .size = {1100, 100}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::title, .color = theme::gold});
  pa._txtDateToPA->bestFit = true;
  pa._txtDateToPA->minFontSize = theme::font::body;
  // Starts hidden so that the two views, which share the same area, do not overlap before the
  // first update.
  active.setActive(false);
  pa._panelNotBuy = active;
  return pa;
}
