/*
 * Fills and builds the rows of the tournament table. initPanel() writes one participant record
 * into a row, with the current counts while the tournament runs and the overall counts with a cup
 * or medal otherwise. myPanelInit() serves the player's own row and ends in initPanel() when there
 * is a record to show. Both read MyParametrs::tournamentData, so the new record must be stored
 * there before any row is filled.
 */
#include "menu/tournament/PlayerTournament.h"

#include "core/state/MyParametrs.h"
#include "core/text/NumberText.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "menu/tournament/TOURNAMENT.h"

namespace {

// A status that was never set counts as no premium.
bool hasPremium() { return MyParametrs::isGameMaster.value_or(MyParametrs::NOGM) != MyParametrs::NOGM; }

}  // namespace

// Sets every visible part anew, since list rows are reused for other participants. A missing or
// mistyped field can throw midway and leave the row half filled; TOURNAMENT::tournamentInfoCome()
// then cuts the list before that row.
void PlayerTournament::initPanel(const json::Value& data, int i, bool isTournamentStart, TOURNAMENT& tournament) {
  _buyPanel->setActive(true);
  _notBuyPanel->setActive(false);
  // The place text is a child of this mark, so for place 0 the number disappears along with it.
  _objectRang->setActive(i != 0);
  // A reused row starts as a fresh one: no cup, no medal.
  if (_cup) _cup->gameObject().setActive(false);
  if (_medal) _medal->gameObject().setActive(false);
  _txtPlace->setText(std::to_string(i));
  _txtNick->setText(data.field("nick").text());
  if (isTournamentStart) {
    _txtWin->setText(NumberText::of(data.field("numberWin").number()));
    // Games played against the limit, such as 4/20; the limit belongs to the tournament, not to
    // the participant's record.
    _txtNumberGames->setText(NumberText::of(data.field("numberGames").number()) + "/" +
                             NumberText::of(MyParametrs::tournamentData.field("maxGames").number()));
    return;
  }
  _txtWin->setText(NumberText::of(data.field("numberWinAll").number()));
  _txtNumberGames->setText(NumberText::of(data.field("numberGamesAll").number()));
  if (!_cup) return;
  // Places count from 1 and the pictures from 0: place 1 takes cup 0 and place 3 cup 2. The lower
  // bound is tested first, so the cast never sees a negative number.
  if (i >= 1 && i <= 3 && static_cast<std::size_t>(i - 1) < tournament._arCups.size()) {
    _cup->setSprite(tournament._arCups[i - 1]);
    _cup->gameObject().setActive(true);
  } else if (i >= 4 && i <= 7 && _medal && static_cast<std::size_t>(i - 4) < tournament._arMedal.size()) {
    // Medals begin at place 4: place 4 takes medal 0 and place 7 medal 3. Place 0 and places from
    // 8 on get neither picture.
    _medal->setSprite(tournament._arMedal[i - 4]);
    _medal->gameObject().setActive(true);
  }
}

// Has three outcomes: the offer without premium, the filled row with premium and a record, and
// just the black background with premium but no record.
void PlayerTournament::myPanelInit(bool isTournamentStart, TOURNAMENT& tournament) {
  _back->color = engine::Color{0, 0, 0, 1};
  const bool premium = hasPremium();
  _notBuyPanel->setActive(!premium);
  if (!premium) {
    _buyPanel->setActive(false);
    return;
  }
  // The player may be missing from the tournament, so this field is tested before use, unlike the
  // fields that initPanel() requires.
  const json::Value& mine = MyParametrs::tournamentData.field("myParticipant");
  if (!mine.isThere()) {
    _buyPanel->setActive(false);
    return;
  }
  initPanel(mine, mine.field("place").toInt(), isTournamentStart, tournament);
}

// The template is created at the first call and lives until the program ends, so the returned
// reference stays valid for its callers.
const engine::Prefab<PlayerTournament>& playerTournamentPrefab() {
  static const engine::Prefab<PlayerTournament> row(
      "PlayerTournament", [](engine::GameObject& root) -> PlayerTournament& {
        namespace ui = engine::ui;
        engine::RectTransform::of(root).place({.size = {1160, PlayerTournament::rowHeight}});
        auto& player = root.addComponent<PlayerTournament>();
        // The background sits on the root, outside both panels, so it remains when both are
        // hidden.
        player._back = ui::image(root, theme::panel);
        engine::GameObject& buy = root.addChild("Buy");
        engine::RectTransform::of(buy).place({.anchor = {0.5f, 0.5f}, .size = {1160, PlayerTournament::rowHeight}});
        player._buyPanel = buy;
        const ui::TextSpec cell{.fontSize = theme::font::body, .color = theme::text};
        engine::GameObject& mark = buy.addChild("Place");
        engine::RectTransform::of(mark).place(
            {.anchor = {0, 0.5f}, .position = {20, 0}, .size = {90, 70}, .pivot = {0, 0.5f}});
        ui::image(mark, theme::panelBorder);
        player._objectRang = mark;
        player._txtPlace = ui::text(mark, "Text", {.anchor = {0.5f, 0.5f}, .size = {90, 70}}, cell);
        // Cup and medal share one spot, from 125 to 195; initPanel() hides both and then shows one
        // at most.
        engine::GameObject& cup = buy.addChild("Cup");
        engine::RectTransform::of(cup).place(
            {.anchor = {0, 0.5f}, .position = {125, 0}, .size = {70, 70}, .pivot = {0, 0.5f}});
        player._cup = ui::image(cup, engine::Color::white());
        cup.setActive(false);
        engine::GameObject& medal = buy.addChild("Medal");
        engine::RectTransform::of(medal).place(
            {.anchor = {0, 0.5f}, .position = {125, 0}, .size = {70, 70}, .pivot = {0, 0.5f}});
        player._medal = ui::image(medal, engine::Color::white());
        medal.setActive(false);
        // The nick has no bounded length here, so it stays on one line, with a smaller font and an
        // ellipsis for long ones.
        ui::TextSpec nick = cell;
        nick.align = engine::HAlign::Left;
        nick.wrap = false;
        nick.ellipsis = true;
        player._txtNick = ui::text(
            buy, "Nick", {.anchor = {0, 0.5f}, .position = {215, 0}, .size = {560, 70}, .pivot = {0, 0.5f}}, nick);
        player._txtNick->bestFit = true;
        player._txtNick->minFontSize = theme::font::caption;
        // Measured from the right edge: with a width of 1160 the wins start at 1160 - 220 - 160 =
        // 780 and the games at 1160 - 20 - 190 = 950. The header in TOURNAMENT::create() uses
        // these same positions from the left, so both must be moved together.
        player._txtWin = ui::text(
            buy, "Win", {.anchor = {1, 0.5f}, .position = {-220, 0}, .size = {160, 70}, .pivot = {1, 0.5f}}, cell);
        player._txtNumberGames = ui::text(
            buy, "Games", {.anchor = {1, 0.5f}, .position = {-20, 0}, .size = {190, 70}, .pivot = {1, 0.5f}}, cell);
        player._txtNumberGames->bestFit = true;
        player._txtNumberGames->minFontSize = theme::font::caption;
        // Covers the same area as the buy panel, so the two must not be shown together.
        engine::GameObject& notBuy = root.addChild("NotBuy");
        engine::RectTransform::of(notBuy).place({.anchor = {0.5f, 0.5f}, .size = {1160, PlayerTournament::rowHeight}});
        engine::Text& offer = ui::text(notBuy, "Text", {.anchor = {0.5f, 0.5f}, .size = {1100, 70}},
                                       {.fontSize = theme::font::body, .color = theme::gold});
        offer.bestFit = true;
        offer.minFontSize = theme::font::caption;
        offer.setText(Texts::get("Menu_Code", "tournamentPremiumOnly"));
        player._notBuyPanel = notBuy;
        notBuy.setActive(false);
        return player;
      });
  return row;
}
