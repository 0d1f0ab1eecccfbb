#pragma once

#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "core/widgets/Rang.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/object.h"
#include "engine/task.h"
#include "engine/ui/text.h"
#include "menu/news/ISeasonPanel.h"
#include "menu/review/IUpdatePanel.h"
#include "menu/teams/IPanelTeam.h"

// The new-season screen: the rank of the old rating, the season's rewards, the ten roles of the
// player's teams marching in as figures and falling at a shot, then the question whether to reset
// the statistics or keep them ("ResetOrStayStat").

class NewSeason : public ISeasonPanel {
 public:
  static constexpr double secondsBeforeShot = 3.2;
  static constexpr double secondsAfterShot = 0.3;
  // The badge's clip, and the time of its moment that shows the new rank: after the fall.
  static constexpr const char* newRangClip = "NewRang";
  static constexpr float newRangMoment = 4.0f;

  std::vector<engine::Handle<engine::GameObject>> _arPointToSpawnModelMirnie;
  std::vector<engine::Handle<engine::GameObject>> _arPointToSpawnModelMafia;
  engine::Handle<engine::GameObject> _pointToGo;
  engine::Handle<IPanelTeam> _mafiaRolesPanel;
  engine::Handle<IPanelTeam> _mirnieRolesPanel;
  engine::Handle<SPRITES> sprites;
  engine::Handle<engine::GameObject> _parent;
  engine::Handle<engine::AudioSource> _audio;
  engine::Handle<engine::AudioSource> _audioSourceMusic;
  engine::Handle<Rang> _rang;
  // The badge's animation, whose moment "eventNewRang" calls eventNewRang.
  engine::Handle<engine::Animation> _rangAnimation;
  engine::Handle<engine::Text> _plusMoney;
  engine::Handle<engine::Text> _plusDiamond;
  engine::Handle<AcceptMenuPanel> _acceptPanel;
  engine::Handle<IUpdatePanel> _updatePanel;
  std::vector<engine::Handle<engine::GameObject>> _arAllmodel;
  // The rating whose rank the badge shows at its animation event (the season data carries no new one).
  int _mmrNew = 0;

  void init(int seasonMmrOld, int seasonDiamondRecieve, int seasonMoneyRecieve) override;
  void onResetStatClick();
  void onStayStatClick();
  // Puts the question up with the figures out of its way; a "no" brings them back.
  void ask(const std::string& question, bool isReset);
  // Called by the badge's animation at its moment: the badge shows the rank of _mmrNew.
  void eventNewRang();

  // The screen under a canvas object, hidden, with its figure area (spawn points and target) under
  // worldParent, a world object of the scene.
  static NewSeason& create(engine::GameObject& parent, engine::GameObject& worldParent, SPRITES& sprites,
                           AcceptMenuPanel& acceptPanel);

 protected:
  void onEnable() override;

 private:
  engine::Task waitBeforShoot();
  void spawn(const std::string& serverName, bool isMafia, int k);
  void answered(bool isReset);
};
