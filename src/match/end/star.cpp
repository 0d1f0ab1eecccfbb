#include "match/end/star.h"

#include "core/widgets/Theme.h"
#include "engine/anim/animation.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void star::playAnim(const std::string& animName) { _animation->play(animName); }

void star::changeImageToStarsOn() {
  _image->setSprite(_starsOn);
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
  s._particlePlus = &ui::panel(object, "ParticlePlus", {.size = {90, 90}}, engine::Color{1, 0.84f, 0.2f, 0.18f});
  s._particleMinus = &ui::panel(object, "ParticleMinus", {.size = {90, 90}}, engine::Color{0.5f, 0.5f, 0.55f, 0.18f});
  s._particlePlus->setActive(false);
  s._particleMinus->setActive(false);
  auto& animation = object.addComponent<engine::Animation>();
  s._animation = animation;
  engine::AnimationClip plus("starPlus", 0.6f);
  plus.scale("", {{0, {1, 1, 1}}, {0.3f, {1.6f, 1.6f, 1}}, {0.6f, {1, 1, 1}}}).moment(0.3f, "on");
  plus.active("ParticlePlus", {{0, false}, {0.3f, true}, {0.6f, false}});
  engine::AnimationClip minus("starMinus", 0.6f);
  minus.scale("", {{0, {1, 1, 1}}, {0.3f, {0.5f, 0.5f, 1}}, {0.6f, {1, 1, 1}}}).moment(0.3f, "off");
  minus.active("ParticleMinus", {{0, false}, {0.3f, true}, {0.6f, false}});
  animation.addClip(plus);
  animation.addClip(minus);
  animation.onMoment("on", [&s] { s.changeImageToStarsOn(); });
  animation.onMoment("off", [&s] { s.changeImageToStarsOff(); });
  return s;
}
