/*
 * Declares the match's opening panel, whose public handles are wired by create and whose match
 * state is set by init. Calls arrive through IPanelStartGame: init opens the panel, the choose and
 * ban calls pass the full sets of both sides to addPickedRole, and pickFinish leads to closing.
 * Widgets numbered 1 or One belong to the opponent, those numbered 2 or Two to the local player.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/widgets/Theme.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/task.h"
#include "engine/ui/text.h"
#include "match/panels/IPanelStartGame.h"
#include "match/panels/PanelChooseRoleTournament.h"
#include "match/widgets/IconRole.h"

class IGameController;
class IRole;
class SPRITES;

// The start of the match: both players, both sides, whose room is shown, and the line-up. An
// ordinary match closes it after 7 s; a tournament match runs the pick-and-ban in it.
class PanelStartGame : public engine::Component, public IPanelStartGame {
 public:
  engine::Handle<engine::GameObject> _panelOne;  // the opponent's side (icons turned over)
  engine::Handle<engine::GameObject> _panelTwo;  // the player's side
  engine::Handle<engine::Text> _nameOfTeam1, _nameOfTeam2;
  engine::Handle<engine::Text> _txtPlayer1, _txtPlayer2;
  // After init exactly one of these is active, on the half of the player whose decor is used.
  engine::Handle<engine::GameObject> _visionOfDekorPlayer1, _visionOfDekorPlayer2;
  engine::Color colorMafia = theme::mafia;
  engine::Handle<engine::GameObject> _vs;
  engine::Handle<engine::Text> _textOfOpponentChoose;
  engine::Handle<PanelChooseRoleTournament> _panelChooseRole;
  // Part of _panelChooseRole, not a panel of its own.
  engine::Handle<engine::GameObject> _panelAcceptRole;
  const engine::Prefab<IconRole>* _prefIconRole = nullptr;
  // One reusable icon per side; being hidden means that no ban has been shown yet.
  engine::Handle<IconRole> _banRoleMy, _banRoleOpponent;
  engine::Handle<engine::AudioSource> _audioPick, _audioBan, _audioGong;

  // Not owned, and null until init; closeToWaiting checks it.
  IGameController* _gameController = nullptr;
  SPRITES* SPRITES_ = nullptr;
  // Aliases of _panelOne and _panelTwo, reassigned by init according to the local player's team.
  engine::Handle<engine::GameObject> panelMafia, panelMirnie;
  // Roles already seen in this match, each name once; it decides the sparkle, not what is drawn.
  std::vector<std::shared_ptr<IRole>> arPickedRole;
  bool _isTournament = false;

  void init(IGameController& gameController, const std::string& nameOfPlayerWichDekor, bool isTournament) override;
  void opponentChooseRole(const std::string& mySet, const std::string& opponentSet, const std::string& myBan,
                          const std::string& opponentBan) override;
  void IshouldChooseRole(const std::string& buyRole, const std::string& mySet, const std::string& opponentSet,
                         const std::string& myBan, const std::string& opponentBan) override;
  void opponentBanRole(const std::string& mySet, const std::string& opponentSet, const std::string& myBan,
                       const std::string& opponentBan) override;
  void IshouldBanRole(const std::string& buyRole, const std::string& mySet, const std::string& opponentSet,
                      const std::string& myBan, const std::string& opponentBan) override;
  // Expects whole slash-separated sets such as "a/b", since the icons are rebuilt from them; a
  // role left out disappears. An empty ban leaves that ban icon as it is.
  void addPickedRole(const std::string& mySet, const std::string& opponentSet, const std::string& myBan,
                     const std::string& opponentBan, bool isBan, bool isLastRole) override;
  void pickFinish() override;
  void timerTic(int time) override;
  void gameEnd() override;
  bool isShown() const override { return gameObject().activeSelf(); }

  static PanelStartGame& create(engine::GameObject& parent);

 private:
  // Runs from init: waits 7 s, then either closes the panel or reports the tournament as loaded.
  engine::Task opening();
  engine::Task closing();
  void addIcon(const std::shared_ptr<IRole>& role, bool sparkle);
  void closeToWaiting();
};
