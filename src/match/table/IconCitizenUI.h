#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/task.h"
#include "engine/ui/text.h"
#include "match/widgets/IconRole.h"

class Citizen;

// One citizen shown in a panel: its number and its door or role picture; plays the death view (the
// door opens, the role's figure dies on the widget, the role is revealed).
class IconCitizenUI : public IconRole {
 public:
  engine::Handle<engine::Text> _textNumber;
  engine::Handle<engine::Image> _paintImage;  // optional; without it no marks are copied
  engine::Handle<engine::Image> _iconOfAct;
  engine::Handle<engine::Text> _textIdeaOfRole;
  engine::Handle<engine::GameObject> _ideaBand;  // optional; the band behind the guess, shown with it
  engine::Handle<engine::GameObject> _pointToSpawnModel;
  std::vector<engine::Handle<engine::GameObject>> _arPuffParticle;
  // The clips "openDoor" (with the moment "puff") and "showRole"; made on the widget's own object
  // when the template sets none.
  engine::Handle<engine::Animation> _animation;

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
  // Whether the "openDoor" clip has played to its end.
  bool isDoorOpened() const { return _doorOpened; }

  // The widget's clips; they animate the child "Image".
  static std::shared_ptr<const engine::AnimationClip> openDoorClip();
  static std::shared_ptr<const engine::AnimationClip> showRoleClip();
  static constexpr float puffTime = 0.3f;

  // A widget of the given size as a child of parent: frame, picture, number badge, paint, mark and
  // guess copies, spawn point, three puffs and the clips.
  static IconCitizenUI& create(engine::GameObject& parent, const engine::ui::Place& place);

 protected:
  void awake() override;

 private:
  engine::Animation& animation();
  void copyMarksOfDoor(const Citizen& citizen);
  bool _doorOpened = false;
  bool _bound = false;
};
