#pragma once

#include <map>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/panels/ISmilePanel.h"

// The smiles of a match: the picker that the smile button opens, the two bubbles with each player's
// last smile, and the switch that mutes the opponent's smiles.
class SmilePanel : public engine::Component, public ISmilePanel {
 public:
  engine::Handle<engine::GameObject> _panelOfSmiles;
  engine::Handle<engine::Image> _btnOfSmiles;
  engine::Sprite _open;
  engine::Sprite _close;
  engine::Handle<engine::GameObject> _contentForSmile;
  const engine::Prefab<engine::Button>* _prefSmile = nullptr;
  // The picker's buttons: the free smiles (numbered by index), then the bought ones appended.
  std::vector<engine::Handle<engine::Button>> _allSmile;
  engine::Handle<engine::GameObject> _mySmile;
  engine::Handle<engine::Text> _textMySmile;
  engine::Handle<engine::Image> _imgMySmile;
  engine::Handle<engine::GameObject> _opponentSmile;
  engine::Handle<engine::Text> _textOpponentSmile;
  engine::Handle<engine::Image> _imgOpponentSmile;

  std::map<int, engine::Sprite> _arSmilesSprites;
  bool isSmileDisabled = false;

  void init() override;
  void onOpenPanel();
  void onSmileClick(int indexOfSmile);
  void disabledSmile();
  void mySmileSend(int indexOfSmile) override;
  void opponentSmileCome(const std::string& name, int indexOfSmile) override;
  // Loads "Smiles/smile_<number>" into the map; false when it was there already or has no picture.
  bool CheckAndLoadNumber(int number);

  static constexpr int freeSmiles = 8;
  // The smile button, the picker with the free smiles 0..7, the mute switch and the two bubbles.
  static SmilePanel& create(engine::GameObject& parent);

 private:
  void showBubble(engine::GameObject* bubble, engine::Text* text, engine::Image* image, const std::string& name,
                  int index);
};
