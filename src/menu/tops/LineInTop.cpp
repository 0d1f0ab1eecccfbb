/*
 * Fills one line of a top list and builds the template the lines are made from. The builder
 * creates the widgets and stores their handles in the component; init only writes through those
 * handles, so it can be called again to show another player in the same line.
 */
#include "menu/tops/LineInTop.h"

#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"

void LineInTop::init(int number, int mmr, const std::string& nick, int percent, SPRITES& sprites) {
  _rang->setRang(sprites, mmr);
  _place->setText(std::to_string(number));
  if (number == 1) _ramkaPlace->color = _1st;
  else if (number == 2) _ramkaPlace->color = _2st;
  else if (number == 3) _ramkaPlace->color = _3st;
  _nick->setText(nick);
  _percent->setText(std::to_string(percent) + "%");
}

const engine::Prefab<LineInTop>& lineInTopPrefab() {
  static const engine::Prefab<LineInTop> line("LineInTop", [](engine::GameObject& root) -> LineInTop& {
    namespace ui = engine::ui;
    engine::RectTransform::of(root).place({.size = {600, LineInTop::height}});
    auto& line = root.addComponent<LineInTop>();
    engine::GameObject& frame = root.addChild("Place");
    engine::RectTransform::of(frame).place(
        {.anchor = {0, 0.5f}, .position = {10, 0}, .size = {68, 64}, .pivot = {0, 0.5f}});
    line._ramkaPlace = ui::image(frame, theme::panelBorder);
    engine::GameObject& inner = frame.addChild("Inner");
    // The border is what the inner panel leaves uncovered: (68 - 56) / 2 = 6 units at each side,
    // and the same above and below. Colouring the outer image therefore colours only the rim.
    engine::RectTransform::of(inner).place({.anchor = {0.5f, 0.5f}, .size = {56, 52}});
    ui::image(inner, theme::panel);
    line._place = ui::text(inner, "Text", {.anchor = {0.5f, 0.5f}, .size = {56, 52}},
                           {.fontSize = theme::font::body, .color = theme::text});
    line._place->bestFit = true;
    line._place->minFontSize = 20;
    Rang& rang = Rang::create(root);
    engine::RectTransform::of(rang.gameObject())
        .place({.anchor = {0, 0.5f}, .position = {92, 0}, .size = {160, 200}, .pivot = {0, 0.5f}});
    // The badge keeps its own 160 x 200 layout and is scaled as a whole, to 57.6 x 72, which fits
    // the line height of 78. With the pivot on its left edge it still starts at 92 and ends near
    // 150, just before the nick at 160.
    rang.gameObject().transform().setLocalScale({0.36f, 0.36f, 1});
    line._rang = rang;
    line._nick =
        ui::text(root, "Nick", {.anchor = {0, 0.5f}, .position = {160, 0}, .size = {300, 64}, .pivot = {0, 0.5f}},
                 {.fontSize = theme::font::body,
                  .color = theme::text,
                  .align = engine::HAlign::Left,
                  .wrap = false,
                  .ellipsis = true});
    line._nick->bestFit = true;
    line._nick->minFontSize = theme::font::caption;  // smaller is unreadable on a phone: cut instead
    line._percent =
        ui::text(root, "Percent", {.anchor = {1, 0.5f}, .position = {-12, 0}, .size = {120, 64}, .pivot = {1, 0.5f}},
                 {.fontSize = theme::font::body, .color = theme::gold, .align = engine::HAlign::Right});
    return line;
  });
  return line;
}
