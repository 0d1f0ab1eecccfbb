/*
 * Declares the hub component as a set of handles that others fill and a few methods that buttons
 * and link events call. buildMenuScene sets the shared services and the widgets, and menu plugins
 * such as buildMenuPanels add the panels, so both must have run before show is called.
 */
#pragma once

#include <string>
#include <vector>

#include "core/link/SocketIOComponent.h"
#include "core/screens/IMenuController.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "core/widgets/ErrorMessage.h"
#include "decor/IWardrobe.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "json/json.h"
#include "menu/common/IPanelEducation.h"
#include "menu/friends/IMenuFriendsPanel.h"
#include "menu/news/INews.h"
#include "menu/news/ISeasonPanel.h"
#include "menu/play/IPanelChooseGameStyle.h"
#include "menu/review/IRevewPanel.h"
#include "menu/review/IUpdatePanel.h"
#include "menu/settings/ISettingPanel.h"
#include "menu/shop/IShop.h"
#include "menu/teams/IPanelTeam.h"
#include "menu/tops/ITop.h"
#include "menu/tournament/ITournament.h"

// Only handles to these types are held here, so their headers are included in the .cpp alone.
class ConnectionMenu;
class LoginController;
class SPRITES;

// The hub of the menu: prepares the panels, registers the menu events, runs the opponent search
// and hands over to the "Game" scene when the server starts a match.
class MenuController : public IMenuController {
 public:
  // The visible part, a child of the hub's object that onEnable and onDisable switch.
  engine::Handle<engine::GameObject> _ui;
  // _adminPanel must sit directly inside its frame, because show switches the text's parent.
  engine::Handle<engine::Text> _text_Nick, _text_Money, _text_Diamond, _txtTimeWait, _adminPanel;
  engine::Handle<engine::GameObject> _diamonParent;
  // The start and stop buttons share one place on the screen, and the search methods keep one of
  // them visible.
  engine::Handle<engine::GameObject> _btn_StartSearch, _btn_StopSearch, _btnShop, _btnFriend;
  // The icon images of the tabs. The parent of each is the tab object that carries the button.
  std::vector<engine::Handle<engine::Image>> _allToggleMenu;

  engine::Handle<LoginController> _loginController;
  // Needed by show, which uses it without a check. _errorMessage and _wardrobe are likewise
  // required once a search is started.
  engine::Handle<ConnectionMenu> _connection;
  engine::Handle<ErrorMessage> _errorMessage;
  engine::Handle<AcceptMenuPanel> _acceptPanel;
  engine::Handle<SPRITES> _sprites;
  engine::Handle<IWardrobe> _wardrobe;
  // Panels of the menu; an empty slot is a panel this scene does not hold.
  engine::Handle<ISettingPanel> _settingPanel;
  std::vector<engine::Handle<IUpdatePanel>> _arUpdatePanel;
  engine::Handle<INews> _news;
  engine::Handle<ITop> _top;
  engine::Handle<ITournament> _tournament;
  engine::Handle<IPanelTeam> _panelMafia, _panelMirnie;
  engine::Handle<IShop> _panelSHOP;
  engine::Handle<ISeasonPanel> _seasonPanel;
  engine::Handle<IRevewPanel> _revewPanel;
  engine::Handle<IMenuFriendsPanel> _friendsPanel;
  engine::Handle<IPanelEducation> _helpPanel;
  engine::Handle<IPanelChooseGameStyle> _panelChooseGameStyle;

  // Seconds of the current search, set back to 0 when a new one starts and left as it is when the
  // search stops.
  int timerWait = 0;

  // Null when the scene has no friends panel, so callers must check.
  IFriendsPanel* friendsPanel() override { return _friendsPanel.get(); }

  void show(bool isShowAllOrWaitForGameForNewPlayers);
  json::Value makeDataForStartGame(int style);
  void OnButtonStartSearch();
  void OnButtonStopClick();
  void startGame(const json::Value& data);
  void PAbuy(bool isBuyByMoney);
  void ShowErrorMessage(const std::string& textError);
  void adminInfoCome(const std::string& data1, const std::string& data2);
  void onToggleMenuClick(engine::Image& img);
  void onSettingClick();
  void onFriendClick();
  void onLogoutClick();

  bool searchClockRunning() const { return _searchClock.running(); }

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void refreshNickColour();
  void startSearch(int style);

  // Copied from MyParametrs::socket by show and empty before the first call.
  engine::Handle<SocketIOComponent> _socket;
  // Runs from startSearch until OnButtonStopClick or the next startSearch.
  engine::TaskHandle _searchClock;
};
