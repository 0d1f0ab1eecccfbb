#pragma once

#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/list_view.h"
#include "json/json.h"
#include "menu/tops/ITop.h"

namespace engine {
class GameObject;
}

// The top players in three lists, ranked by the mafia, the peaceful and the overall win
// percentage. Asked from the server at the first showing in a menu scene (and again while the
// last answer was empty).
class TOP : public ITop {
 public:
  engine::Handle<engine::ListView> _arLineMafia;
  engine::Handle<engine::ListView> _arLineMirnie;
  engine::Handle<engine::ListView> _arLineAll;
  engine::Handle<engine::GameObject> _wait;
  engine::Handle<::SPRITES> SPRITES;
  // How many lines each list has; a longer top shows its first players.
  std::size_t linesPerList = 10;

  // From "resultTop": checks every record (name, mmr and the three percentages), then sorts and
  // fills the three lists. A bad record changes nothing.
  void resultTop(const json::Value& arTopPlayers) override;
  void resultTopFailed() override;
  // Shows the players, in their order, on the lines of one list with the percentage of the key.
  void addAlLineInParent(std::vector<json::Value> arTopPlayers, engine::ListView& arlines,
                         const std::string& nameOfPercent);

  // The panel, hidden, under parent (a 2000 x 1080 slot of the menu).
  static TOP& create(engine::GameObject& parent, ::SPRITES* sprites);

 protected:
  void onEnable() override;

 private:
  void onExitClick();
};
