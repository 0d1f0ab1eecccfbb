#pragma once

#include <functional>
#include <string>

#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "core/widgets/Rang.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "json/json.h"
#include "menu/play/IPanelChooseGameStyle.h"
#include "menu/play/LineInFindPlayer.h"

// Asks what kind of match to play: a rating or tournament game goes back to the menu's search; a duel
// opens the list of players looking for one, where the player invites someone or answers an
// invitation. The server keeps the player in the duel list until "exitfindPlayerToDuel", which is
// sent whenever the chooser closes.
class PanelChooseGameStyle : public IPanelChooseGameStyle {
 public:
  static constexpr int styleDuel = 0;
  static constexpr int styleRating = 1;
  static constexpr int styleTournament = 2;

  engine::Handle<engine::GameObject> _panelChooseGameStyle;
  engine::Handle<engine::GameObject> _panelFindPlayer;
  engine::Handle<engine::GameObject> _contentOfScroll;
  const engine::Prefab<LineInFindPlayer>* _linePrefab = &lineInFindPlayerTemplate();
  engine::Handle<engine::GameObject> _wait;
  engine::Handle<engine::GameObject> _waitAnswerPanel;
  engine::Handle<AcceptMenuPanel> _acceptPanel;
  engine::Handle<Rang> _rang;
  engine::Handle<engine::Button> _buttonTournament;
  engine::Handle<engine::Text> _numberOfTournamentGames;
  engine::Handle<engine::AudioSource> _audioSource;
  // The menu hub's start-game request for a style (MenuController.makeDataForStartGame).
  std::function<json::Value(int)> _menuController;

  std::function<void(int)> _callbackTostartRating;
  engine::Handle<SocketIOComponent> _socket;
  engine::Handle<SPRITES> _SPRITES;

  void show(std::function<void(int)> callbackTostartRating, SPRITES* sprites) override;
  void OnChooseGameStyle(int style);
  // The seekers of a duel ("playersInFindCome"): records {name, mmr, percent}.
  void playersInFindCome(const json::Value& list) override;
  void sendInviteToPlayer(const std::string& name);
  void recieveInvite(const std::string& name) override;
  void declineInvite() override;
  void OnButtonExitClick(bool isExitFronFindPlayer);

  // The chooser, stretched over parent and hidden, asking in accept; makeDataForStartGame builds the
  // start-game request that a duel search sends.
  static PanelChooseGameStyle& create(engine::GameObject& parent, AcceptMenuPanel& accept,
                                      std::function<json::Value(int)> makeDataForStartGame);

 protected:
  void onDisable() override;

 private:
  void clearRows();
  void emit(const std::string& ev);
  void emit(const std::string& ev, const json::Value& data);
};
