#pragma once

#include <memory>
#include <vector>

#include "core/state/Player.h"
#include "json/json.h"

// The two players of the match, in the order of the room's "players".
class AllPlayers {
 public:
  // One player per entry of "players": "playerTeam" 1 is the mafia side, the player named by
  // "dekorOfPlayer" shows its decor. The player bearing the local nick becomes MyParametrs::myPlayer.
  static AllPlayers fromRoom(const json::Value& room);

  void add(std::shared_ptr<Player> player);
  const std::vector<std::shared_ptr<Player>>& players() const { return _players; }
  std::size_t size() const { return _players.size(); }

 private:
  std::vector<std::shared_ptr<Player>> _players;
};
