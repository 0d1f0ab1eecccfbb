#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"

class IGameController;

// The counters of living mafia and peaceful roles, refreshed once a second.
class NumberAlivePanel : public engine::Component {
 public:
  IGameController* _gameCotroller = nullptr;
  engine::Handle<engine::Text> _mafia;
  engine::Handle<engine::Text> _mirnie;

  static NumberAlivePanel& create(engine::GameObject& parent, IGameController* gameController);

 protected:
  void start() override;
};
