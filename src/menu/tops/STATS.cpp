/*
 * Shows the player's own results from the profile values in MyParametrs. Showing the panel runs
 * onEnable, which calls fill, and fill sends each pair of wins and losses through percentage. No
 * result is kept between showings, so a profile changed while the panel is open appears only after
 * another call of fill. Closing merely hides the panel, and create must have set the handles
 * before the first showing.
 */
#include "menu/tops/STATS.h"

#include <cfenv>
#include <cmath>

#include "core/state/MyParametrs.h"
#include "core/text/NumberText.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

std::string STATS::percentage(int w, int l) {
  // The sum is made in 64 bits, as two large int counts could overflow an int.
  const long long games = static_cast<long long>(w) + l;
  // Without this test a player with no games would get 0 / 0, which is not a number.
  if (games == 0) return "0%";
  // The share in single precision, widened, then rounded to one decimal with ties to even.
  const float share = static_cast<float>(static_cast<long long>(w) * 100) / static_cast<float>(games);
  const double wide = share;
  // Scaling by ten keeps one decimal: 1 win in 3 games gives 33.33, then 333.3, 333 and 33.3. A
  // tie goes to the even digit under the default rounding mode: 1 in 16 is 6.25, so 62.5 becomes
  // 62 and the result 6.2, while 3 in 16 is 18.75 and becomes 18.8.
  const double rounded = std::nearbyint(wide * 10) / 10;
  return NumberText::of(rounded) + "%";
}

void STATS::fill() {
  // The sprite registry is optional: without it the badge stays as it was and the texts are still
  // filled.
  if (::SPRITES* sprites = SPRITES.get()) _rang->setRang(*sprites, MyParametrs::mmr);
  _textMirnie->setText(txt::mirnie() + " " + std::to_string(MyParametrs::mirnieWin) + "/" +
                       std::to_string(MyParametrs::mirnieLoose));
  _textMafia->setText(txt::mafia() + " " + std::to_string(MyParametrs::mafiaWin) + "/" +
                      std::to_string(MyParametrs::mafiaLoose));
  _textMirniePercent->setText(percentage(MyParametrs::mirnieWin, MyParametrs::mirnieLoose));
  _textMafiaPercent->setText(percentage(MyParametrs::mafiaWin, MyParametrs::mafiaLoose));
  // The overall share is taken from the summed games, not from the mean of the two percentages.
  // With 1 win in 1 mafia game and 0 in 3 peaceful ones it is 1 of 4, so 25%, where the mean would
  // say 50%.
  _textPercent->setText(
      percentage(MyParametrs::mafiaWin + MyParametrs::mirnieWin, MyParametrs::mafiaLoose + MyParametrs::mirnieLoose));
}

void STATS::onEnable() { fill(); }

void STATS::onExitClick() { gameObject().setActive(false); }

STATS& STATS::create(engine::GameObject& parent, ::SPRITES* sprites) {
  namespace ui = engine::ui;
  engine::GameObject& root =
      ui::panel(parent, "STATS", {.anchor = {0.5f, 0.5f}, .size = {2000, 1080}}, theme::backdrop);
  engine::RectTransform::of(root).stretch();  // over the whole screen, a wide one too
  // Switched off before the component is added, so that onEnable does not reach fill while the
  // badge and text handles are still empty.
  root.setActive(false);
  auto& stats = root.addComponent<STATS>();
  if (sprites) stats.SPRITES = *sprites;
  engine::GameObject& box = ui::panel(root, "Box", {.size = {1200, 860}}, theme::panel);
  engine::Text& title = ui::text(
      box, "Title", {.anchor = {0.5f, 1}, .position = {0, -theme::padding}, .size = {1000, 90}, .pivot = {0.5f, 1}},
      {.fontSize = theme::font::heading, .color = theme::accent});
  title.setText(Texts::get("Menu_Code", "statsTitle"));
  Rang& rang = Rang::create(box);
  engine::RectTransform::of(rang.gameObject())
      .place({.anchor = {0.5f, 1}, .position = {0, -140}, .size = {160, 200}, .pivot = {0.5f, 1}});
  stats._rang = rang;
  // Two columns, one per side: the wins/losses line over the percentage.
  const ui::TextSpec line{.fontSize = theme::font::title, .color = theme::text};
  const ui::TextSpec big{.fontSize = theme::font::heading, .color = theme::gold};
  // The side columns mirror each other about the centre: 560 units apart and 520 wide, they leave
  // a gap of 40.
  stats._textMafia = ui::text(box, "Mafia", {.anchor = {0.5f, 0.5f}, .position = {-280, -40}, .size = {520, 80}}, line);
  stats._textMafiaPercent =
      ui::text(box, "MafiaPercent", {.anchor = {0.5f, 0.5f}, .position = {-280, -130}, .size = {520, 90}}, big);
  stats._textMirnie =
      ui::text(box, "Mirnie", {.anchor = {0.5f, 0.5f}, .position = {280, -40}, .size = {520, 80}}, line);
  stats._textMirniePercent =
      ui::text(box, "MirniePercent", {.anchor = {0.5f, 0.5f}, .position = {280, -130}, .size = {520, 90}}, big);
  for (engine::Text* t : {stats._textMafia.get(), stats._textMirnie.get()}) {
    t->bestFit = true;
    t->minFontSize = theme::font::body;
  }
  engine::Text& allCaption =
      ui::text(box, "AllCaption", {.anchor = {0.5f, 0}, .position = {-180, 210}, .size = {600, 80}},
               {.fontSize = theme::font::title, .color = theme::mutedText, .align = engine::HAlign::Right});
  allCaption.bestFit = true;
  allCaption.minFontSize = theme::font::body;
  allCaption.setText(Texts::get("Menu_Code", "statsAll"));
  stats._textPercent =
      ui::text(box, "Percent", {.anchor = {0.5f, 0}, .position = {310, 210}, .size = {300, 90}},
               {.fontSize = theme::font::heading, .color = theme::gold, .align = engine::HAlign::Left});
  engine::Button& close = ui::button(
      box, "Close", Texts::get("Menu_Code", "boxClose"),
      {.anchor = {0.5f, 0}, .position = {0, theme::padding}, .size = {420, theme::buttonHeight}, .pivot = {0.5f, 0}},
      {.color = theme::cancel, .label = {.fontSize = theme::font::button, .color = theme::text}});
  close.onClick.connect(stats, &STATS::onExitClick);
  return stats;
}
