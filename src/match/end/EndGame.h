#pragma once

#include <functional>
#include <string>

#include "core/widgets/Theme.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/object.h"
#include "json/json.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine
class ChatAfterEnd;
class IGameController;
class panel2EndGame;
class SPRITES;

// The end screens: the first panel names the winner and, 4 s later, lets the match reveal every role;
// the second, opened by the player, leaves the room and takes over the new profile values.
class EndGame : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;
  engine::Handle<engine::Image> _emblem;
  engine::Color _colorWin = theme::winner;
  engine::Color _colorLoose = theme::loser;
  engine::Handle<engine::GameObject> _panel1;
  engine::Handle<ChatAfterEnd> _panelChat;
  // The chat's Back, shown while the chat has the screen to itself.
  engine::Handle<engine::GameObject> _chatBack;
  engine::Handle<panel2EndGame> _panel2EndGame;
  IGameController* _gameController = nullptr;
  engine::Handle<engine::AudioSource> _audioAmbient;
  std::string _clipWin = "Sounds/win_sting";
  json::Value _updatePlayer;
  SPRITES* _SPRITES = nullptr;
  bool _isIWin = false;
  std::function<void()> _callbackAfterAnim;
  // The profile and friend update of this match is done (it runs once, however often panel 2 opens).
  bool _isProfileUpdated = false;

  void init(int teamWin, json::Value updatePlayer, SPRITES* sprites, std::function<void()> callbackAfterAnim);
  void openSecondPanel();
  void onButtonChatClick();
  void onButtonChatBackClick();
  void onButtonExit();
  void newMeesageCome(const std::string& nick, const std::string& message, const std::string& colorNick);
  bool isShown() const;

  static EndGame& create(engine::GameObject& parent);
};
