#pragma once

#include "core/sprites/SPRITES.h"
#include "core/widgets/Rang.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "json/json.h"

namespace engine {
class GameObject;
}

// The facts of the current tournament: date, start time, duration, games allowed, the rank badge
// of its rating, and the time left or, when none is left, the schedule.
class TournamentInfo : public engine::Component {
 public:
  engine::Handle<engine::Text> _txtDate;
  engine::Handle<engine::Text> _txtTimeStart;
  engine::Handle<engine::Text> _txtTimeLong;
  engine::Handle<engine::Text> _txtTCountGame;
  engine::Handle<Rang> _rang;
  engine::Handle<::SPRITES> SPRITES;
  engine::Handle<engine::Text> _tournamentTime;
  engine::Handle<engine::Text> _tournamentInfoSheudle;

  // Fills the facts from a tournament record (date, time, howLong, maxGames, mmr).
  void init(const json::Value& data);
  // Minutes left as "hh:mm"; 0 shows the schedule instead.
  void tournamentTime(int time);

  // The facts box under parent, placed by the caller (700 x 640).
  static TournamentInfo& create(engine::GameObject& parent, ::SPRITES* sprites);
};
