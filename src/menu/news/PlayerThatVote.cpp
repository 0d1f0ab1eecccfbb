/*
 * Builds and fills one row of a list of voters. Rows come from a template shared by all calls to
 * instantiate, and init then writes the data through the handles set while the template was built,
 * so a row has no voter to show until init runs.
 */
#include "menu/news/PlayerThatVote.h"

#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/rect_transform.h"

void PlayerThatVote::init(int number, const std::string& nick, int rang, SPRITES& sprites) {
  _txtNumber->setText(std::to_string(number + 1) + ".");
  _txtNick->setText(nick);
  _rang->setRang(sprites, rang);
}

PlayerThatVote& PlayerThatVote::instantiate(engine::GameObject& parent) {
  namespace ui = engine::ui;
  // The static template is set up on the first call and reused by later ones.
  static const engine::Prefab<PlayerThatVote> line("PlayerThatVote", [](engine::GameObject& root) -> PlayerThatVote& {
    engine::RectTransform::of(root).sizeDelta = {0, 100};
    ui::image(root, theme::panel);
    auto& voter = root.addComponent<PlayerThatVote>();
    const ui::TextSpec spec{
        .fontSize = theme::font::body, .color = theme::text, .align = engine::HAlign::Left, .wrap = false};
    voter._txtNumber = ui::text(root, "Number",
                                {.anchor = {0, 0.5f}, .position = {20, 0}, .size = {90, 70}, .pivot = {0, 0.5f}}, spec);
    engine::GameObject& slot = root.addChild("RangSlot");
    engine::RectTransform::of(slot).place({.anchor = {0, 0.5f}, .position = {160, 0}, .size = {160, 200}});
    voter._rang = Rang::create(slot);
    // At 0.42 a badge as high as its 200-unit slot takes 84 units, which fits the 100-unit row.
    voter._rang->gameObject().transform().setLocalScale({0.42f, 0.42f, 1});
    voter._txtNick = ui::text(root, "Nick",
                              {.anchor = {0, 0.5f}, .position = {230, 0}, .size = {600, 70}, .pivot = {0, 0.5f}}, spec);
    voter._txtNick->setRichText(false);
    voter._txtNick->bestFit = true;
    voter._txtNick->minFontSize = theme::font::caption;
    return voter;
  });
  return line.instantiate(&parent);
}
