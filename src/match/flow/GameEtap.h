#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine
class IPanelDayAction;
class IPanelNightAction;

// The phase banner: "night 2" or "day 2" sweeping over the table with its jingle; its callback runs
// when the "Day" or "Night" clip ends.
class GameEtap : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Animation> _animation;
  engine::Handle<engine::AudioSource> _audioSource;
  std::string _clipDay = "Sounds/day_jingle";
  std::string _clipNight = "Sounds/night_jingle";
  IPanelNightAction* _panelOfNightAction = nullptr;
  IPanelDayAction* _panelOfDayAction = nullptr;
  std::function<void()> _callback;
  // The number of the last night shown: the coming day bears it.
  int _lastNight = 0;

  void show(bool isDay, int number, std::function<void()> callback);
  void animationEnd();
  // Announces the coming day until the day's show replaces it; failures are swallowed.
  void getReady();

  // The banner with its three clips under a canvas, hidden.
  static GameEtap& create(engine::GameObject& parent);
};
