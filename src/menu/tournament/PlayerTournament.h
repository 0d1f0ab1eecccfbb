#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "json/json.h"

class TOURNAMENT;

namespace engine {
class GameObject;
}

// One row of the tournament table: place, nick, wins and games, with a cup for places 1 to 3 and
// a medal for places 4 to 7 once the tournament is over. The player's own row also has the panel
// shown to players without premium status.
class PlayerTournament : public engine::Component {
 public:
  engine::Handle<engine::Image> _back;
  engine::Handle<engine::GameObject> _notBuyPanel;
  engine::Handle<engine::GameObject> _buyPanel;
  engine::Handle<engine::GameObject> _objectRang;
  engine::Handle<engine::Image> _cup;
  engine::Handle<engine::Image> _medal;
  engine::Handle<engine::Text> _txtPlace;
  engine::Handle<engine::Text> _txtNick;
  engine::Handle<engine::Text> _txtWin;
  engine::Handle<engine::Text> _txtNumberGames;

  static constexpr int rowHeight = 84;

  // Shows a participant record at place i (0 = no place).
  void initPanel(const json::Value& data, int i, bool isTournamentStart, TOURNAMENT& tournament);
  // The player's own row: the not-buy panel without premium; with premium, the record's
  // myParticipant when there is one.
  void myPanelInit(bool isTournamentStart, TOURNAMENT& tournament);
};

// The row template of the tournament table; the own row is one more copy of it.
const engine::Prefab<PlayerTournament>& playerTournamentPrefab();
