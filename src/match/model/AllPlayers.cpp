/*
 * Creates the players from the room record, matching names to decide whose decor is shown; a
 * failing entry throws and no list is returned.
 */
#include "match/model/AllPlayers.h"

#include <stdexcept>

#include "match/model/RoomRecord.h"

AllPlayers AllPlayers::fromRoom(const json::Value& room) {
  const std::string& dekorOfPlayer = room.field("dekorOfPlayer").text();
  AllPlayers all;
  for (const json::Value& entry : room.field("players").elements()) {
    const std::string& name = entry.field("name").text();
    const bool isMafia = RoomRecord::numberIs(entry.field("playerTeam"), 1);
    const bool isGameMaster = RoomRecord::requiredField(entry, "isGameMaster").boolean();
    all.add(Player::create(name, isMafia, name == dekorOfPlayer, isGameMaster));
  }
  return all;
}

// Refusing null lets readers of players() use the pointers unchecked, as the roster does.
void AllPlayers::add(std::shared_ptr<Player> player) {
  if (!player) throw std::invalid_argument("AllPlayers: no player to add");
  _players.push_back(std::move(player));
}
