#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "json/json.h"
#include "match/model/RoomDecor.h"
#include "match/table/IBackGroundObjects.h"

class PositionOfObjectInScene;

// Puts the room's decor objects on the match room's slots, two seconds after the scene starts.
class BackGroundObjects : public engine::Component, public IBackGroundObjects {
 public:
  std::vector<engine::Handle<PositionOfObjectInScene>> arPositionOfObject;

  void addObjects(const json::Value& jsDekor) override;
  void addDekor(const json::Value& jsDekor) { addObjects(jsDekor); }
  // Each place of the checked decor onto the slot whose place key it names.
  void fill(const RoomDecor& decor);
};
