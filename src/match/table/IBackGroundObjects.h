#pragma once

#include "json/json.h"

// The decor slots of the room; addObjects runs as a task of its own.
class IBackGroundObjects {
 public:
  virtual ~IBackGroundObjects() = default;

  virtual void addObjects(const json::Value& dekor) = 0;
};
