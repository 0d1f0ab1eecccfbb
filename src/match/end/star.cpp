/*
 * Turns a badge's picture into a star that can be lit or put out with an effect. attach adds the
 * component, two hidden effect objects and two clips; playAnim starts a clip, and the clip's
 * moment at 0.3 s calls back into the star to swap the picture. The caller therefore only names a
 * clip, and picture and effect follow from it.
 */
#include "match/end/star.h"

#include "core/widgets/Theme.h"
#include "engine/anim/animation.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_burst.h"
#include "engine/ui/rect_transform.h"

void star::playAnim(const std::string& animName) { _animation->play(animName); }

void star::changeImageToStarsOn() {
  _image->setSprite(_starsOn);
  // Switching off and on again gives the effect a fresh activation even if it is already on, as
  // the clip's own track turns it on at the same 0.3 s.
  _particlePlus->setActive(false);
  _particlePlus->setActive(true);
}

void star::changeImageToStarsOff() {
  _image->setSprite(_starsOff);
  _particleMinus->setActive(false);
  _particleMinus->setActive(true);
}

star& star::attach(engine::Image& image) {
  namespace ui = engine::ui;
  engine::GameObject& object = image.gameObject();
  auto& s = object.addComponent<star>();
  s._image = image;
  // The effects round the star: gold rays and sparks for a star won, grey shards for a star lost.
  const auto effect = [&](const char* name, const char* picture) {
    engine::GameObject& burst = object.addChild(name);
    engine::RectTransform::of(burst).place({.size = {110, 110}});
    engine::Image& image = ui::image(burst, engine::Color::white());
    image.setSprite(picture);
    image.raycastTarget = false;
    // The 0.6 s match the clip, which shows the effect from 0.3 to 0.9 s.
    burst.addComponent<engine::ParticleBurst>().duration = 0.6f;
    burst.setActive(false);
    return &burst;
  };
  s._particlePlus = effect("ParticlePlus", "Effects/star_burst");
  s._particleMinus = effect("ParticleMinus", "Effects/star_dust");
  auto& animation = object.addComponent<engine::Animation>();
  s._animation = animation;
  // The star swells (or shrinks) and turns at the moment; its effect spreads and fades meanwhile.
  const auto spread = [](engine::AnimationClip& clip, const char* path, float from, float to) {
    clip.active(path, {{0, false}, {0.3f, true}, {0.9f, false}});
    clip.scale(path, {{0.3f, {from, from, 1}}, {0.9f, {to, to, 1}}});
    clip.alpha(path, {{0.3f, 1}, {0.55f, 1}, {0.9f, 0}});
  };
  engine::AnimationClip plus("starPlus", 0.9f);
  plus.scale("", {{0, {1, 1, 1}}, {0.3f, {1.6f, 1.6f, 1}}, {0.6f, {1, 1, 1}}}).moment(0.3f, "on");
  spread(plus, "ParticlePlus", 0.5f, 1.3f);
  engine::AnimationClip minus("starMinus", 0.9f);
  // The picture changes at 0.3 s, when the star is at half size, and it is back to full size at
  // 0.6 s.
  minus.scale("", {{0, {1, 1, 1}}, {0.3f, {0.5f, 0.5f, 1}}, {0.6f, {1, 1, 1}}}).moment(0.3f, "off");
  spread(minus, "ParticleMinus", 0.8f, 1.5f);
  animation.addClip(plus);
  animation.addClip(minus);
  animation.onMoment("on", [&s] { s.changeImageToStarsOn(); });
  animation.onMoment("off", [&s] { s.changeImageToStarsOff(); });
  return s;
}
