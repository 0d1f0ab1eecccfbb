#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine
class GameController;

// The phase countdown: the seconds the server ticks, a red ring and a warning sound at 20.
class Timer : public engine::Component {
 public:
  engine::Handle<engine::Text> _txtTime;
  engine::Handle<engine::Image> _ring;
  engine::Handle<engine::AudioSource> _audio;
  GameController* _gameController = nullptr;
  bool _isShow = false;

  void show(bool isShow);
  void updateTime(int time);
  void stopMusic();

  // The ring with its seconds in the top right corner of a canvas, hidden.
  static Timer& create(engine::GameObject& parent);

 protected:
  void onDisable() override;
};
