/*
 * Presents the rewards of a match and animates the change of rating on a badge. show stores the
 * new totals in MyParametrs, draws the badge at the old rating and, one second later, starts
 * showAnimOfStar, which either moves a single star or calls updateRang to change the whole badge.
 * The badge has to begin at the old rating, or there would be no change left to animate. create
 * wires the clips and their moments and leaves the panel hidden.
 */
#include "match/end/panel2EndGame.h"

#include "core/screens/Need.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Rang.h"
#include "core/widgets/Theme.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/task.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/end/star.h"
#include "match/model/IGameController.h"

void panel2EndGame::show(bool isWin, int plusMMR, int newMMR, int plusMoney, int money, int boxes, SPRITES* sprites,
                         IGameController& gameController) {
  _SPRITES = sprites;
  // The title depends on the length of the match: up to 6 days, 7 to 10, and 11 or more, each with
  // a text for a win and one for a loss.
  const int days = gameController.getNumberDays();
  if (days <= 6) _title->setText(isWin ? txt::endGameWinBest() : txt::endGameLooseBest());
  else if (days <= 10) _title->setText(isWin ? txt::endGameWinMiddle() : txt::endGameLooseMiddle());
  else _title->setText(isWin ? txt::endGameWinHard() : txt::endGameLooseHard());
  MyParametrs::mmr = newMMR;
  MyParametrs::money = money;
  // Compared before the stored count is overwritten on the next line; the other way round the two
  // would be equal and the picture would never show. With 2 stored and 3 coming in, it appears.
  _imgPlusBoxes->setActive(MyParametrs::boxTournament < boxes);
  MyParametrs::boxTournament = boxes;
  _plusMMR = plusMMR;
  _newMMR = newMMR;
  _textDontMissStars->setActive(plusMMR == 0);
  if (!sprites) throw std::logic_error("panel2EndGame: no sprite registry");
  // The old rating is worked back from the new one: 6 after a gain of 1 draws the badge at 5.
  need(rang, "Rang").setRang(*sprites, newMMR - plusMMR);
  _textMoney->setText("+" + std::to_string(plusMoney));
  gameObject().setActive(true);
  // The panel's entrance ends with the star animation.
  startTask([this]() -> engine::Task {
    co_await engine::waitSeconds(1.0);
    showAnimOfStar();
  });
  // MyParametrs::mmr already holds the new rating here, so the test is for a win that ends at
  // exactly 4 with isMadeReview still unset.
  if (isWin && !MyParametrs::isMadeReview && MyParametrs::mmr == 4) MyParametrs::isShouldShowReviewWindow = true;
}

// Finds the star that changes, with 4 rating points to a rank. From 5 to 6, oldStars is 1 and
// index is 1 + 1 - 1 = 1, so star 1 lights; from 6 to 5, oldStars is 2 and index is 2 - 1 = 1, so
// the same star goes out. From 7 to 8 index is 3 and from 4 to 3 it is -1, and both go to
// updateRang.
void panel2EndGame::showAnimOfStar() {
  const int oldStars = (_newMMR - _plusMMR) % 4;
  int index = oldStars + _plusMMR;
  if (_plusMMR > 0) index -= 1;
  if (index == -1) {
    updateRang(-1);
  } else if (index == 3) {
    // An unchanged rating with 3 stars also gives index 3, so a zero change is ruled out here;
    // otherwise the badge would play a promotion.
    if (_plusMMR != 0) updateRang(3);
  } else if (index >= 0 && index < static_cast<int>(_arStars.size())) {
    if (_plusMMR > 0) {
      _arStars[index]->playAnim("starPlus");
      _audioSource->setClip(_starPlus);
      _audioSource->play();
    } else if (_plusMMR < 0) {
      _arStars[index]->playAnim("starMinus");
      _audioSource->setClip(_starMinus);
      _audioSource->play();
    }
  }
}

// Only the sign of index counts, and only for the sound; a rise and a fall play the same
// "PlusRang" clip. The new rating is handed to the badge now, ahead of the clip's moment half a
// second in.
void panel2EndGame::updateRang(int index) {
  _audioSource->setClip(index < 0 ? _rangMinus : _rangPlus);
  _rangAnimation->play("PlusRang");
  if (!_SPRITES) throw std::logic_error("panel2EndGame: no sprite registry");
  rang->updtaeMMRAfterAnim(*_SPRITES, _newMMR);
  _audioSource->play();
}

panel2EndGame& panel2EndGame::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root =
      ui::panel(parent, "Panel2EndGame",
                {.anchor = {0.5f, 0}, .position = {0, 30}, .size = {1300, 900}, .pivot = {0.5f, 0}}, theme::panel);
  auto& panel = root.addComponent<panel2EndGame>();
  panel._title =
      ui::text(root, "Title", {.anchor = {0.5f, 1}, .position = {0, -40}, .size = {1200, 110}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::heading, .color = theme::accent});
  panel._title->bestFit = true;
  Rang& badge = Rang::create(root);
  engine::RectTransform::of(badge.gameObject())
      .place({.anchor = {0.5f, 1}, .position = {0, -190}, .size = {300, 380}, .pivot = {0.5f, 1}});
  panel.rang = badge;
  // The stars keep the order of the badge's _allStars, and showAnimOfStar relies on it when it
  // uses the index as a position.
  for (const auto& image : badge._allStars) panel._arStars.push_back(star::attach(*image));
  auto& rangAnimation = badge.gameObject().addComponent<engine::Animation>();
  engine::AnimationClip plusRang("PlusRang", 1.0f);
  // The badge swells to 1.25 at 0.5 s and is back to normal at 1 s. The moment falls on the peak,
  // so the badge's change happens at its largest size.
  plusRang.scale("", {{0, {1, 1, 1}}, {0.5f, {1.25f, 1.25f, 1}}, {1.0f, {1, 1, 1}}})
      .moment(0.5f, "animEventToChangeRang");
  rangAnimation.addClip(plusRang);
  // The name must match the one given to moment above. The captured badge sits on the same object
  // as this animation.
  rangAnimation.onMoment("animEventToChangeRang", [&badge] { badge.animEventToChangeRang(); });
  panel._rangAnimation = rangAnimation;
  engine::GameObject& hint = root.addChild("DontMissStars");
  engine::RectTransform::of(hint).place({.anchor = {0.5f, 0.5f}, .position = {0, -150}, .size = {1100, 60}});
  ui::text(hint, "Text", {.size = {1100, 60}}, {.fontSize = theme::font::body, .color = theme::mutedText})
      .setText(Texts::get("Game_Code", "EndGame_DontMissStars"));
  panel._textDontMissStars = &hint;
  engine::GameObject& coin = ui::panel(
      root, "Coin", {.anchor = {0.5f, 0.5f}, .position = {-140, -250}, .size = {90, 90}}, engine::Color::white());
  coin.getComponent<engine::Image>()->setSprite("UI/icon_coin");
  panel._textMoney =
      ui::text(root, "Money", {.anchor = {0.5f, 0.5f}, .position = {40, -250}, .size = {260, 90}},
               {.fontSize = theme::font::title, .color = theme::gold, .align = engine::HAlign::Left, .wrap = false});
  engine::GameObject& box = ui::panel(
      root, "PlusBoxes", {.anchor = {0.5f, 0.5f}, .position = {330, -250}, .size = {120, 120}}, engine::Color::white());
  box.getComponent<engine::Image>()->setSprite("UI/reward_box");
  panel._imgPlusBoxes = &box;
  panel._audioSource = root.addComponent<engine::AudioSource>();
  root.setActive(false);
  return panel;
}
