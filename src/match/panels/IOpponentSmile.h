#pragma once

#include <string>

// The opponent's smile and the notice that the opponent left.
class IOpponentSmile {
 public:
  virtual ~IOpponentSmile() = default;

  virtual void playerDisconnect(const std::string& name) = 0;
};
