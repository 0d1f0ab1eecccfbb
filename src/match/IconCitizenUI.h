#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task.h"
#include "engine/ui/text.h"
#include "match/IconRole.h"

class Citizen;

// One citizen shown in a panel: its number and its door or role picture; plays the death view (the
// door opens, the role's figure dies on the widget, the role is revealed).
class IconCitizenUI : public IconRole {
 public:
  engine::Handle<engine::Text> _textNumber;
  engine::Handle<engine::Image> _paintImage;  // optional; without it no marks are copied
  engine::Handle<engine::Image> _iconOfAct;
  engine::Handle<engine::Text> _textIdeaOfRole;
  engine::Handle<engine::GameObject> _pointToSpawnModel;
  std::vector<engine::Handle<engine::GameObject>> _arPuffParticle;

  int _number = 0;
  std::shared_ptr<Citizen> _citizen;
  SPRITES* SPRITES_ = nullptr;

  // citizen may be null; roleName is used only then.
  void init(std::shared_ptr<Citizen> citizen, std::optional<std::string> roleName, SPRITES& sprites);
  // The door opens ("openDoor"): the picture folds away, with a puff half way.
  void startOpenDoor();
  void eventOpenDoorForPuff();
  void disablePaints();
  // The figure of the role dies on the widget; 2 seconds later callback(role) runs and the citizen's
  // role is shown ("showRole").
  engine::Task showDie(bool isDay, std::string role, std::function<void()> callbackForAudioShoot,
                       std::function<void(const std::string&)> callback);
  // Whether the "openDoor" view has run.
  bool isDoorOpened() const { return _doorOpened; }

  static IconCitizenUI& create(engine::GameObject& parent, const engine::ui::Place& place);

 private:
  engine::Task playOpenDoor();
  engine::Task playShowRole();
  bool _doorOpened = false;
};
