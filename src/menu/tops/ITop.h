#pragma once

#include "engine/component.h"
#include "json/json.h"

// The top lists of the menu.
class ITop : public engine::Component {
 public:
  virtual void resultTop(const json::Value& arTopPlayers) = 0;
  // A "resultTop" that could not be shown: the wait ends and the panel stays as it was.
  virtual void resultTopFailed() = 0;
};
