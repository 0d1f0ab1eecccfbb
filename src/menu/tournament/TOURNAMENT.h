#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "engine/anim/animation.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "json/json.h"
#include "menu/common/IPanelEducation.h"
#include "menu/tournament/BoxOpenPanel.h"
#include "menu/tournament/ITournament.h"
#include "menu/tournament/PlayerTournament.h"
#include "menu/tournament/TournamentInfo.h"

namespace engine {
class GameObject;
}

// The tournament panel of the menu: asks the server for the current tournament when shown, then
// shows its facts, the table of participants, the player's own row, the time left and the reward
// boxes still to open.
class TOURNAMENT : public ITournament {
 public:
  engine::Handle<engine::Animation> _animationBox;
  engine::Handle<engine::Text> _txtBoxCount;
  engine::Handle<TournamentInfo> _tournamentInfo;
  engine::Handle<PlayerTournament> _myPlayerTournament;
  const engine::Prefab<PlayerTournament>* _playerTournamentPrefab = &playerTournamentPrefab();
  // The participant rows, one per record of the last tournament record.
  engine::Handle<engine::ListView> _contentOfPlayers;
  engine::Handle<BoxOpenPanel> _boxOpenPanel;
  engine::Handle<engine::GameObject> _wait;
  engine::Handle<engine::GameObject> _mainPanel;
  engine::Handle<engine::CanvasGroup> _canvas;
  // The tournament timer shown in the menu; may be absent.
  engine::Handle<engine::Text> _txtTimerInMenu;
  // The tutorial hint panel; when empty, the scene's is used, and without one no hint is offered.
  engine::Handle<IPanelEducation> _helpPanel;
  // Places 1 to 3, and places 4 to 7.
  std::vector<engine::Sprite> _arCups;
  std::vector<engine::Sprite> _arMedal;

  static constexpr const char* boxClip = "BoxShake";

  // Minutes left: the facts and the menu's timer ("Tournmaent" of Menu_Code when none is left).
  void tournamentTime(int time) override;
  // A tournament record from the server; a record without one of its keys stops where it is.
  void tournamentInfoCome(const json::Value& dataOfTournament) override;
  // The server's answer to a box opening: result 0 shows the rewards (the new balances are applied
  // when the box panel closes); any other result hides the box panel. Throws, changing nothing,
  // for a success without its rewards list, balances or box count.
  // An answer that comes when the box panel no longer waits for one (closed by the player, or
  // given up) still brings the balances of a box the server opened: they are taken once, without
  // showing the rewards.
  void rewardComeFromBox(int result, const json::Value& data) override;
  void tournamentInfoFailed() override;
  void rewardFromBoxFailed() override;

  // The panel, hidden, under parent (a 2000 x 1080 slot of the menu). timerInMenu is the menu's
  // tournament timer text, when it has one.
  static TOURNAMENT& create(engine::GameObject& parent, ::SPRITES* sprites, engine::Text* timerInMenu = nullptr);

 protected:
  void onEnable() override;
  void update() override;

 private:
  void onBoxClick();
  void onExitClick();
  std::vector<json::Value> participants_;
};
