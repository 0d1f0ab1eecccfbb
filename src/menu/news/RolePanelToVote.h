#pragma once

#include <memory>
#include <string>

#include "core/sprites/SPRITES.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "json/json.h"
#include "match/widgets/IconRole.h"
#include "roles/IRole.h"

class ELECTIONS;

// One candidate of the elections: the role as it would be as the main role (picture in the main-role
// frame, name, main-role description), its votes and, for a premium player who may vote for it, the
// vote button. A tap on the panel lists the players who voted for it.
class RolePanelToVote : public engine::Component {
 public:
  std::shared_ptr<IRole> role;
  engine::Handle<IconRole> _iconRole;
  engine::Handle<engine::Text> _roleName;
  engine::Handle<engine::Text> _roleDescription;
  engine::Handle<engine::Text> txtNumberVotes;
  json::Value _arAllPlayerVotes;
  engine::Handle<engine::GameObject> _btnVote;
  engine::Handle<AcceptMenuPanel> _acceptPanel;
  engine::Handle<ELECTIONS> _elections;

  void init(std::shared_ptr<IRole> role, int numberVotes, const json::Value& arAllPlayerVotes, ELECTIONS& elections,
            SPRITES& sprites);
  void onVoteOnRoleClick();
  void disableButton();
  void onPanelClick();

  static RolePanelToVote& create(engine::GameObject& parent, std::string name, AcceptMenuPanel& acceptPanel);
};
