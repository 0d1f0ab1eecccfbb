#pragma once

#include <memory>
#include <string>

#include "core/state/MyParametrs.h"

// One of the two players of a match. Made through create(), which also publishes the player that
// bears the local nick as MyParametrs::myPlayer.
class Player {
 public:
  std::string _name;
  bool _isMafia = false;
  bool _isMyDekor = false;
  bool _isGameMaster = false;

  static std::shared_ptr<Player> create(std::string name, bool isMafia, bool isMyDekor, bool isGameMaster) {
    auto player = std::shared_ptr<Player>(new Player(std::move(name), isMafia, isMyDekor, isGameMaster));
    if (player->_name == MyParametrs::nick) MyParametrs::myPlayer = player;
    return player;
  }

 private:
  Player(std::string name, bool isMafia, bool isMyDekor, bool isGameMaster)
      : _name(std::move(name)), _isMafia(isMafia), _isMyDekor(isMyDekor), _isGameMaster(isGameMaster) {}
};
