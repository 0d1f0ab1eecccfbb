/*
 * Builds one row of the duel list and turns a tap on it into an invitation. The template creates
 * the widgets and connects the button, init then fills in the player's data, and a tap hands the
 * shown nick to the chooser, which sends it to the server. Until init has run the row has no
 * chooser, so a tap does nothing.
 */
#include "menu/play/LineInFindPlayer.h"

#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "menu/play/PanelChooseGameStyle.h"

void LineInFindPlayer::init(int mmr, const std::string& nick, int percent, PanelChooseGameStyle& mainPanel,
                            SPRITES& sprites) {
  _mainPanel = mainPanel;
  _rang->setRang(sprites, mmr);
  _nick->setText(nick);
  _percent->setText(std::to_string(percent) + "%");
}

void LineInFindPlayer::OnButtonClick() {
  // The label doubles as the storage of the name that is sent, so init must put the bare nick
  // there: a prefix or other decoration would become part of the invited name.
  if (PanelChooseGameStyle* panel = _mainPanel.get()) panel->sendInviteToPlayer(_nick->text());
}

const engine::Prefab<LineInFindPlayer>& lineInFindPlayerTemplate() {
  // Built on the first call and kept for the rest of the program, which lets the chooser hold a
  // plain pointer to it.
  static const engine::Prefab<LineInFindPlayer> row(
      "LineInFindPlayer", [](engine::GameObject& root) -> LineInFindPlayer& {
        namespace ui = engine::ui;
        engine::RectTransform::of(root).place({.size = {1200, LineInFindPlayer::rowHeight}});
        root.addComponent<engine::LayoutElement>().preferredHeight = LineInFindPlayer::rowHeight;
        auto& line = root.addComponent<LineInFindPlayer>();
        engine::Button& button = ui::button(root, "Button", "", {}, {.color = theme::faded(theme::black, 0.6f)});
        engine::RectTransform::of(button.gameObject()).stretch(0, 0, 6, 6);
        button.onClick.connect(line, &LineInFindPlayer::OnButtonClick);
        Rang& rang = Rang::create(root);
        engine::RectTransform::of(rang.gameObject())
            .place({.anchor = {0, 0.5f}, .position = {30, 0}, .size = {160, 200}, .pivot = {0, 0.5f}});
        // The pivot is at the left edge, so the badge shrinks towards it: 160 * 0.65 = 104 wide,
        // from x 30 to 134, clear of the nick at 170.
        rang.gameObject().transform().setLocalScale({0.65f, 0.65f, 1});
        line._rang = rang;
        line._nick =
            ui::text(root, "Nick", {.anchor = {0, 0.5f}, .position = {170, 0}, .size = {800, 100}, .pivot = {0, 0.5f}},
                     {.fontSize = theme::font::title,
                      .color = theme::text,
                      .align = engine::HAlign::Left,
                      .wrap = false,
                      .ellipsis = true});
        line._nick->bestFit = true;
        line._nick->minFontSize = theme::font::body;
        line._percent = ui::text(
            root, "Percent", {.anchor = {1, 0.5f}, .position = {-40, 0}, .size = {200, 100}, .pivot = {1, 0.5f}},
            {.fontSize = theme::font::title, .color = theme::accent, .align = engine::HAlign::Right, .wrap = false});
        return line;
      });
  return row;
}
