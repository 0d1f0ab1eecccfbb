#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/text.h"
#include "match/panels/IconRoleTournament.h"
#include "match/widgets/IconRole.h"

class SPRITES;

// The pick-and-ban chooser: the candidates of this turn, the confirmation of the one tapped, and
// the turn's countdown. Accepting sends "playerPick" or "playerBan".
class PanelChooseRoleTournament : public engine::Component {
 public:
  engine::Handle<engine::Text> _txtTime;
  const engine::Prefab<IconRoleTournament>* _prefRole = nullptr;
  engine::Handle<engine::GameObject> _contentForRole;
  engine::Handle<engine::GameObject> _panelAccept;
  engine::Handle<IconRole> _acceptRole;
  engine::Handle<engine::Text> _textDescription;
  engine::Handle<engine::Text> _textName;  // the tapped role's name, above its description
  engine::Handle<engine::Text> _textOfIShouldChoose;
  bool _isBan = false;

  // The ten roles every player owns, offered after the bought ones.
  static const std::vector<std::string>& ownedRoles();
  // The candidates of a turn, in order (see init).
  static std::vector<std::shared_ptr<IRole>> candidates(const std::string& rolesBuy, const std::string& rolesSet,
                                                        const std::string& rolesBan, bool isBan, bool iAmMafia);

  void init(const std::string& rolesBuy, const std::string& rolesSet, const std::string& rolesBan, bool isBan,
            SPRITES& sprites);
  void onRoleClick(IconRoleTournament& icon, SPRITES& sprites);
  void onButtonAccept();
  void timerTick(int time);
  // Hides the chooser with its confirmation and instruction.
  void close();
  bool isShown() const { return gameObject().activeSelf(); }

  static PanelChooseRoleTournament& create(engine::GameObject& parent);

 private:
  std::shared_ptr<IRole> _accepted;
};
