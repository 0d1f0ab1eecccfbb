#pragma once

#include <string>

// The smiles of the match: the picker and the local player's own smile.
class ISmilePanel {
 public:
  virtual ~ISmilePanel() = default;

  virtual void init() = 0;
  virtual void mySmileSend(int indexOfSmile) = 0;
  virtual void opponentSmileCome(const std::string& name, int indexOfSmile) = 0;
};
