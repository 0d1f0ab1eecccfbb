#pragma once

#include <string>

#include "core/sprites/SPRITES.h"
#include "core/widgets/Rang.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

// The player's statistics: rank badge, wins and losses per side and the win percentages, computed
// from the profile each time the panel is shown.
class STATS : public engine::Component {
 public:
  engine::Handle<engine::Text> _textMirnie;
  engine::Handle<engine::Text> _textMafia;
  engine::Handle<engine::Text> _textMirniePercent;
  engine::Handle<engine::Text> _textMafiaPercent;
  engine::Handle<engine::Text> _textPercent;
  engine::Handle<::SPRITES> SPRITES;
  engine::Handle<Rang> _rang;

  // w wins of w + l games as a percentage rounded to one decimal (ties to even), followed by "%";
  // "0%" with no games.
  static std::string percentage(int w, int l);
  // Fills every text from the profile.
  void fill();

  // The panel, hidden, under parent (a 2000 x 1080 slot of the menu).
  static STATS& create(engine::GameObject& parent, ::SPRITES* sprites);

 protected:
  void onEnable() override;

 private:
  void onExitClick();
};
