#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "json/json.h"
#include "menu/common/IPanelEducation.h"

class RolePanelToVote;

// The elections of the next main role: the candidates (a fixed set of vote panels, most votes first)
// and the page of the players who voted for one candidate.
class ELECTIONS : public engine::Component {
 public:
  std::vector<engine::Handle<RolePanelToVote>> arRolePanels;
  engine::Handle<engine::GameObject> mainCandidates;
  engine::Handle<engine::GameObject> mainPlayersThatVote;
  engine::Handle<engine::GameObject> contentForPlayers;
  engine::Handle<engine::Text> txtNameRole;
  engine::Handle<engine::Text> txtNumberVotes;
  engine::Handle<IPanelEducation> _helpPanel;
  engine::Handle<SPRITES> _SPRITES;

  void init(const json::Value& arRolesToVote, SPRITES& sprites);
  // Fills the vote panels from the candidates, most votes first; candidates beyond the panels are
  // left out, and MyParametrs::mainRole is the same afterwards, also when a record is malformed.
  void updateCandidates(const json::Value& arRolesToVote);
  void openCandidateRole(RolePanelToVote& panelRole);
  void exitPlayerThatVote();
  void madeMyVote();

  static ELECTIONS& create(engine::GameObject& parent, AcceptMenuPanel& acceptPanel);

  static constexpr int numberOfPanels = 4;

 protected:
  void onEnable() override;
};
