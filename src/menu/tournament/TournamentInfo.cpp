#include "menu/tournament/TournamentInfo.h"

#include "core/files/Utils.h"
#include "core/text/NumberText.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"

void TournamentInfo::init(const json::Value& data) {
  _txtDate->setText(data.field("date").text());
  _txtTimeStart->setText(data.field("time").text());
  // Hours as a single-precision number, as the game holds and writes its numbers.
  const float hours = static_cast<float>(data.field("howLong").number()) / 60.0f;
  _txtTimeLong->setText(NumberText::ofSingle(hours) + "ч");
  _txtTCountGame->setText(NumberText::of(data.field("maxGames").number()));
  const int mmr = data.field("mmr").toInt();
  if (::SPRITES* sprites = SPRITES.get()) _rang->setRang(*sprites, mmr);
  else throw engine::MissingReferenceError("the tournament facts have no sprite registry");
}

void TournamentInfo::tournamentTime(int time) {
  _tournamentTime->gameObject().setActive(time != 0);
  _tournamentInfoSheudle->gameObject().setActive(time == 0);
  _tournamentTime->setText(Utils::timeFromMinuts(time));
}

TournamentInfo& TournamentInfo::create(engine::GameObject& parent, ::SPRITES* sprites) {
  namespace ui = engine::ui;
  engine::GameObject& root = ui::panel(parent, "TournamentInfo", {.size = {700, 700}}, theme::panel);
  auto& info = root.addComponent<TournamentInfo>();
  if (sprites) info.SPRITES = *sprites;
  // One line per fact: its caption on the left, the value on the right.
  const char* captions[] = {"tournamentDate", "tournamentStart", "tournamentDuration", "tournamentGames"};
  engine::Handle<engine::Text>* values[] = {&info._txtDate, &info._txtTimeStart, &info._txtTimeLong,
                                            &info._txtTCountGame};
  for (int i = 0; i < 4; ++i) {
    const float y = -theme::padding - 80.0f * static_cast<float>(i);
    engine::Text& caption =
        ui::text(root, std::string(captions[i]),
                 {.anchor = {0, 1}, .position = {theme::padding, y}, .size = {380, 70}, .pivot = {0, 1}},
                 {.fontSize = theme::font::body, .color = theme::mutedText, .align = engine::HAlign::Left});
    caption.bestFit = true;
    caption.minFontSize = theme::font::caption;
    caption.setText(Texts::get("Menu_Code", captions[i]));
    engine::Text& value =
        ui::text(root, std::string(captions[i]) + "Value",
                 {.anchor = {1, 1}, .position = {-theme::padding, y}, .size = {260, 70}, .pivot = {1, 1}},
                 {.fontSize = theme::font::body, .color = theme::text, .align = engine::HAlign::Right});
    value.bestFit = true;
    value.minFontSize = theme::font::caption;
    *values[i] = value;
  }
  engine::Text& rankCaption = ui::text(
      root, "RankCaption", {.anchor = {0, 1}, .position = {theme::padding, -350}, .size = {380, 70}, .pivot = {0, 1}},
      {.fontSize = theme::font::body, .color = theme::mutedText, .align = engine::HAlign::Left});
  rankCaption.bestFit = true;
  rankCaption.minFontSize = theme::font::caption;
  rankCaption.setText(Texts::get("Menu_Code", "tournamentRank"));
  Rang& rang = Rang::create(root);
  engine::RectTransform::of(rang.gameObject())
      .place({.anchor = {1, 1}, .position = {-theme::padding, -335}, .size = {160, 200}, .pivot = {1, 1}});
  info._rang = rang;
  // Under the rank's caption, beside its badge: the box stays clear of the badge when a wide screen
  // makes it lower.
  const ui::Place bottomLine{.anchor = {0, 1}, .position = {theme::padding, -430}, .size = {450, 100}, .pivot = {0, 1}};
  info._tournamentTime =
      ui::text(root, "TimeLeft", bottomLine, {.fontSize = theme::font::heading, .color = theme::accent});
  info._tournamentTime->gameObject().setActive(false);
  engine::Text& schedule =
      ui::text(root, "Schedule", bottomLine, {.fontSize = theme::font::body, .color = theme::mutedText});
  schedule.bestFit = true;
  schedule.minFontSize = theme::font::caption;
  schedule.setText(Texts::get("Menu_Code", "tournamentSchedule"));
  info._tournamentInfoSheudle = schedule;
  return info;
}
