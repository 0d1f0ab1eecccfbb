#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Animation;
class GameObject;
class Image;
}  // namespace engine

// One star of the end screen's rank badge; its clips "starPlus" and "starMinus" light or put it out.
class star : public engine::Component {
 public:
  std::string _starsOff = "UI/end_star_off";
  std::string _starsOn = "UI/end_star_on";
  engine::Handle<engine::Image> _image;
  engine::Handle<engine::Animation> _animation;
  engine::Handle<engine::GameObject> _particlePlus;
  engine::Handle<engine::GameObject> _particleMinus;

  void playAnim(const std::string& animName);
  void changeImageToStarsOn();
  void changeImageToStarsOff();

  // Adds the star, its clips and its two effects to the object of a badge's star picture.
  static star& attach(engine::Image& image);
};
