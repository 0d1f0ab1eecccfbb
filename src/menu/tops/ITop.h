#pragma once

#include "engine/component.h"
#include "json/json.h"

// The top lists of the menu.
class ITop : public engine::Component {
 public:
  virtual void resultTop(const json::Value& arTopPlayers) = 0;
};
