#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefab.h"
#include "match/widgets/IconRole.h"

class Citizen;

// A role button of the action lists: the role's icon with the doors it may not choose as its first,
// second and third target, or the roles it may choose as its target.
class RoleIconButton : public IconRole {
 public:
  std::function<void(RoleIconButton&)> _callback;
  std::vector<std::shared_ptr<Citizen>> _disabledTargets;
  std::vector<std::shared_ptr<Citizen>> _disabledTargets_2;
  std::vector<std::shared_ptr<Citizen>> _disabledTargets_3;
  std::vector<std::shared_ptr<IRole>> _arRolesAsTargets;

  void init(std::shared_ptr<IRole> role, SPRITES& sprites, std::vector<std::shared_ptr<Citizen>> disableTargets,
            std::vector<std::shared_ptr<Citizen>> disableTargets_2,
            std::vector<std::shared_ptr<Citizen>> disableTargets_3,
            std::vector<std::shared_ptr<IRole>> arRolesAsTargets, std::function<void(RoleIconButton&)> callback);
  void onIconClick();
  // The text beside the icon; init gives it the role's name.
  void setCaption(const std::string& caption);
};

// A role button as a row of the given width: the role's square icon of faceSize with its name beside
// it at the body size; a tap anywhere on the row picks the role.
engine::Prefab<RoleIconButton> roleIconButtonPrefab(float faceSize, float width);
