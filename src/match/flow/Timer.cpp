/*
 * Shows the seconds left in a phase and gives a warning near the end. show sets whether the timer
 * may appear, and each updateTime tick then refreshes the number and ring. At 20 seconds it starts
 * its own sound and stops the controller's music, so _gameController, which create leaves null,
 * must be set by then.
 */
#include "match/flow/Timer.h"

#include "core/widgets/Theme.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/flow/GameController.h"

void Timer::show(bool isShow) {
  _isShow = isShow;
  if (!isShow) gameObject().setActive(false);
}

void Timer::updateTime(int time) {
  // show(true) merely permits display; the panel appears here with the next tick, when it has a
  // current number.
  if (_isShow) gameObject().setActive(true);
  _txtTime->setText(std::to_string(time));
  _ring->setSprite(time <= 20 ? "UI/timer_warning" : "UI/timer_frame");
  // Tests for equality, so the ticks 19, 18 and so on do not restart the sound.
  if (time == 20) {
    _audio->play();
    need(_gameController, "GameController").stopMusic();
  }
}

void Timer::stopMusic() { _audio->stop(); }

// A hidden timer has no warning to give.
void Timer::onDisable() {
  if (_audio) _audio->stop();
}

Timer& Timer::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("Timer");
  engine::RectTransform::of(root).place(
      {.anchor = {1, 1}, .position = {-40, -40}, .size = {170, 170}, .pivot = {1, 1}});
  auto& timer = root.addComponent<Timer>();
  timer._ring = ui::image(root, engine::Color::white());
  timer._ring->setSprite("UI/timer_frame");
  timer._txtTime = ui::text(root, "Time", {.size = {130, 100}},
                            {.fontSize = theme::font::heading, .color = theme::text, .wrap = false});
  auto& audio = root.addComponent<engine::AudioSource>();
  audio.setClip("Sounds/timer_warning");
  timer._audio = audio;
  root.setActive(false);
  return timer;
}
