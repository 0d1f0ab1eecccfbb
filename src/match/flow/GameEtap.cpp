/*
 * Holds back the start of a phase until its banner has played. show() stores the caller's callback
 * and starts the "Day" or "Night" clip; the end callback set in create() then leads to
 * animationEnd(), which hides the banner and runs what was stored. getReady() plays a third clip
 * that triggers nothing at its end, so that banner stays up until the next show().
 */
#include "match/flow/GameEtap.h"

#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/panels/IPanelDayAction.h"
#include "match/panels/IPanelNightAction.h"

void GameEtap::show(bool isDay, int number, std::function<void()> callback) {
  // A show() during a running clip replaces the callback, and the earlier one is dropped without
  // being run.
  _callback = std::move(callback);
  if (!isDay) _lastNight = number;
  _text->setText((isDay ? txt::day() : txt::night()) + " " + std::to_string(number));
  _icon->setSprite(isDay ? "UI/phase_day" : "UI/phase_night");
  if (isDay) {
    _audioSource->setClip(_clipDay);
    if (_panelOfNightAction) _panelOfNightAction->hide();
  } else {
    _audioSource->setClip(_clipNight);
    if (_panelOfDayAction) _panelOfDayAction->hide();
  }
  gameObject().setActive(true);
  _animation->play(isDay ? "Day" : "Night");
  _audioSource->play();
}

void GameEtap::animationEnd() {
  // Hidden before the callback runs, so a show() made from inside it is not undone.
  gameObject().setActive(false);
  // Runs from a copy, because the callback may call show() and so overwrite _callback while it is
  // executing.
  const auto run = _callback;
  if (run) run();
}

void GameEtap::getReady() {
  try {
    _icon->setSprite("UI/phase_day");
    // After night 2 the text is the day word and 2; before any night it is the word alone.
    _text->setText(_lastNight > 0 ? txt::day() + " " + std::to_string(_lastNight) : txt::day());
    gameObject().setActive(true);
    _animation->play("prepareForDay");
  } catch (...) {
  }
}

GameEtap& GameEtap::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("GameEtap");
  engine::RectTransform::of(root).place({.anchor = {0.5f, 0.5f}, .position = {0, 120}, .size = {2000, 300}});
  auto& banner = root.addComponent<GameEtap>();
  engine::GameObject& box = ui::panel(root, "Box", {.size = {1400, 240}}, theme::panel);
  ui::panel(box, "LineTop", {.anchor = {0.5f, 1}, .size = {1400, 8}, .pivot = {0.5f, 1}}, theme::accent);
  ui::panel(box, "LineBottom", {.anchor = {0.5f, 0}, .size = {1400, 8}, .pivot = {0.5f, 0}}, theme::accent);
  engine::GameObject& icon =
      ui::panel(box, "Icon", {.anchor = {0, 0.5f}, .position = {60, 0}, .size = {200, 200}, .pivot = {0, 0.5f}},
                engine::Color::white());
  banner._icon = icon.getComponent<engine::Image>();
  banner._icon->setSprite("UI/phase_night");
  banner._text = ui::text(box, "Text", {.anchor = {0.5f, 0.5f}, .position = {130, 0}, .size = {1000, 200}},
                          {.fontSize = theme::font::heading * 1.6f, .color = theme::text, .wrap = false});
  banner._audioSource = root.addComponent<engine::AudioSource>();
  auto& animation = root.addComponent<engine::Animation>();
  banner._animation = animation;
  const auto fade = [](engine::AnimationClip clip, float length) {
    // For a length of 2.4 the parts fade in until 0.35, hold until 2.0 and are gone at 2.4. The
    // box peaks at the panel colour's own alpha, which keeps it as translucent as designed.
    for (const char* path : {"Box", "Box/Icon", "Box/Text", "Box/LineTop", "Box/LineBottom"})
      clip.alpha(path, {{0, 0},
                        {0.35f, path == std::string("Box") ? theme::panel.a : 1},
                        {length - 0.4f, path == std::string("Box") ? theme::panel.a : 1},
                        {length, 0}});
    clip.scale("Box", {{0, {1.25f, 1.25f, 1}}, {0.35f, {1, 1, 1}}, {length, {1, 1, 1}}});
    return clip;
  };
  animation.addClip(fade(engine::AnimationClip("Night", 2.4f), 2.4f));
  animation.addClip(fade(engine::AnimationClip("Day", 2.0f), 2.0f));
  engine::AnimationClip ready("prepareForDay", 1.2f);
  // This clip has no fade-out: box and lines are up at 0.6, the text follows from 0.6 to 1.2, and
  // the last keys leave it all visible.
  ready.alpha("Box", {{0, 0}, {0.6f, theme::panel.a}});
  ready.alpha("Box/Icon", {{0, 0}, {1.2f, 1}});
  ready.alpha("Box/Text", {{0, 0}, {0.6f, 0}, {1.2f, 1}});
  for (const char* line : {"Box/LineTop", "Box/LineBottom"}) ready.alpha(line, {{0, 0}, {0.6f, 1}});
  ready.scale("Box/Icon", {{0, {0.6f, 0.6f, 1}}, {1.2f, {1, 1, 1}}});
  animation.addClip(ready);
  animation.setEndCallback([&banner](const std::string& clip) {
    // "prepareForDay" must be left out: _callback is kept after use, so its end would hide the
    // banner and run the last phase's callback again.
    if (clip == "Day" || clip == "Night") banner.animationEnd();
  });
  root.setActive(false);
  return banner;
}
