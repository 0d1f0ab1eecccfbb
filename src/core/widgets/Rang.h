#pragma once

#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/image.h"

namespace engine {
class GameObject;
}

// The rank badge of a rating: rank = mmr / 4 + 1 with mmr % 4 lit stars; the top badge lights them all.
class Rang : public engine::Component {
 public:
  engine::Handle<engine::Image> _imageRang;
  std::vector<engine::Handle<engine::Image>> _allStars;
  // Effects shown (by activating their objects) when the rank rises or falls.
  engine::Handle<engine::GameObject> _particlePlus;
  engine::Handle<engine::GameObject> _particleMinus;
  // The name of the highest badge.
  std::string MAXRANG = "30";
  int _mmr = 0;
  int _rang = 0;
  engine::Handle<SPRITES> _SPRITES;
  int _newMMrAfteAnim = 0;

  void setRang(SPRITES& sprites, int mmr);
  // Stores the registry and the rating that the badge's animation shows at its turning point.
  void updtaeMMRAfterAnim(SPRITES& sprites, int mmr);
  // The animation's turning point: shows the stored rating and the rise or fall effect.
  void animEventToChangeRang();

  // A badge with four stars under a UI object.
  static Rang& create(engine::GameObject& parent);

 private:
  static void replay(const engine::Handle<engine::GameObject>& effect);
};
