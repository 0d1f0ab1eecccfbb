#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine
class IGameController;
class Rang;
class SPRITES;
class star;

// The second end panel: the title by the match's length, the rank badge moving by the rating
// change, the coins and the reward box won, and the way back to the menu.
class panel2EndGame : public engine::Component {
 public:
  engine::Handle<Rang> rang;
  engine::Handle<engine::Animation> _rangAnimation;  // the badge's "PlusRang"
  engine::Handle<engine::GameObject> _textDontMissStars;
  std::vector<engine::Handle<star>> _arStars;
  engine::Handle<engine::Text> _textMoney;
  engine::Handle<engine::Text> _title;
  engine::Handle<engine::GameObject> _imgPlusBoxes;
  engine::Handle<engine::AudioSource> _audioSource;
  std::string _starMinus = "Sounds/star_minus", _starPlus = "Sounds/star_plus";
  std::string _rangMinus = "Sounds/rank_minus", _rangPlus = "Sounds/rank_plus";
  int _plusMMR = 0;
  int _newMMR = 0;
  SPRITES* _SPRITES = nullptr;

  void show(bool isWin, int plusMMR, int newMMR, int plusMoney, int money, int boxes, SPRITES* sprites,
            IGameController& gameController);
  void showAnimOfStar();
  void updateRang(int index);

  static panel2EndGame& create(engine::GameObject& parent);
};
