#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/model/CitizenDoor.h"
#include "match/table/IPanelAccept.h"

class AllCitizens;
class IGameController;
class Citizen;
class IconCitizen;
class IRole;
class RoomStuff;
class SPRITES;

// The citizen card: opened by a tap on a door, it shows the citizen, the prompt of the armed action
// with OK and NO, and the paint tab where the player paints the door and notes a guess of its role.
// Paint and guess are this player's notes only; nothing is sent.
class PanelAccept : public engine::Component, public IPanelAccept {
 public:
  // Makes one guess button for a role under a parent; the button runs the callback when tapped.
  using GuessButtonMaker = std::function<void(engine::GameObject& parent, const std::shared_ptr<IRole>& role,
                                              SPRITES* sprites, std::function<void()> onTap)>;
  // Offers a numbered tutorial hint (text, number); it shows once per install.
  using HintOffer = std::function<void(const std::string& text, int number)>;

  // The match: the table and the roles in play; without them, the match controller's.
  IGameController* _gameController = nullptr;
  const AllCitizens* _allCitizens = nullptr;
  const RoomStuff* _roomStuff = nullptr;
  // Shows the citizen (the citizen widget's init).
  std::function<void(const std::shared_ptr<Citizen>&, SPRITES*)> _iconCitizen;
  engine::Handle<engine::GameObject> _panel_OK_NO;
  engine::Handle<engine::Text> _textOfAction;
  // Where the confirm view would stand but no move can be confirmed: why (a dead citizen, a door
  // barred for this move, or no move at all now).
  engine::Handle<engine::Text> _textNoAction;
  engine::Handle<engine::GameObject> _panel_Paint;
  engine::Handle<engine::GameObject> _paintRed, _paintRedYellow, _paintRedGreen;
  engine::Handle<engine::GameObject> _panelOfChooseRole_PlayerMafia, _panelOfChooseRole_PlayerMirn;
  engine::Handle<engine::GameObject> _parentForRoleToIdea_Mirnie_PlayerMirn;
  engine::Handle<engine::GameObject> _parentForRoleToIdea_Mafia_PlayerMirn;
  engine::Handle<engine::GameObject> _parentForRoleToIdea_Mirnie_PlayerMafia;
  GuessButtonMaker _prefIconRole;
  engine::Handle<engine::GameObject> _parentForLogs;
  std::vector<engine::Handle<engine::Image>> _allToggle;  // 0 paint tab, 1 confirm tab
  engine::Handle<engine::Animation> _animation;
  HintOffer _education;
  // The execute question's text.
  std::function<std::string()> _executeQuestion;
  std::function<std::string()> _help20;

  static constexpr engine::Color tabOn{1, 1, 1, 1};
  static constexpr engine::Color tabOff{1, 1, 1, 0.235f};

  void show(const std::shared_ptr<Citizen>& citizen, SPRITES* sprites, CitizenAction action,
            const std::string& textOfAction);
  void onOKclick();
  void onEXITclick() override;
  void show_OK_NO_Panel();
  void show_Paint_Panel();
  void paintCitizen(const std::string& nameOfPait);
  void changeToggle(engine::Image* img);
  void clearPanels();
  void ideaOfRoleToCitizen(const std::string& serverNameOfRole);

  const std::shared_ptr<Citizen>& citizen() const { return _citizen; }

  // The names the card's paint buttons pass, in their order ("" removes the paint); the first three
  // are the buttons only a peaceful player sees.
  static const std::vector<std::string>& paintNames();
  // The card with its layout, tabs, paint buttons, guess lists and clips as a hidden child of parent
  // (a canvas); the match sets the table, the roles in play and the hint offer.
  static PanelAccept& create(engine::GameObject& parent);
  int numberClickToPanit = 0;

 private:
  bool isEightTable() const;
  // Shows the card once its views are chosen, with the reason when nothing can be confirmed.
  void openCard(const std::string& textOfAction);
  void showReason();
  const RoomStuff* rolesInPlay() const;
  IconCitizen* door() const;

  CitizenAction _action;
  bool _canConfirm = false;  // this opening shows the confirm view
  std::shared_ptr<Citizen> _citizen;
  SPRITES* SPRITES_ = nullptr;
};
