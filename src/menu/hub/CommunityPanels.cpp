/*
 * Creates the friends, news and season panels in their scene slots and links them with the menu
 * hub in both directions: the panels receive the hub's shared sprites, dialog and helpers, and the
 * hub receives the finished panels. The hub must already hold its sprites and dialog.
 */
#include "menu/hub/CommunityPanels.h"

#include <stdexcept>

#include "core/sprites/SPRITES.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "engine/ui/button.h"
#include "menu/friends/FriendsPanel.h"
#include "menu/hub/LoginController.h"
#include "menu/hub/MenuController.h"
#include "menu/news/ELECTIONS.h"
#include "menu/news/NEWS.h"
#include "menu/news/NewSeason.h"

void buildCommunityPanels(MenuSceneParts& parts) {
  MenuController* menu = parts.menu;
  // These checks come before the first panel is created, so a missing part leaves nothing half
  // built. The login part is optional and is tested where it is used.
  if (!menu || !parts.friends || !parts.news || !parts.season)
    throw std::logic_error("the menu scene has no hub or no slots for the community panels");
  SPRITES* sprites = menu->_sprites.get();
  AcceptMenuPanel* dialog = menu->_acceptPanel.get();
  if (!sprites || !dialog) throw std::logic_error("the menu hub has no sprite registry or no dialog");

  FriendsPanel& friends = FriendsPanel::create(*parts.friends, *sprites, *dialog);
  // The lambda holds a handle, not the raw pointer, so a call after the hub is destroyed ends in a
  // clear error.
  friends.makeDataForStartGame = [hub = engine::Handle<MenuController>(*menu)](int style) {
    MenuController* m = hub.get();
    if (!m) throw std::runtime_error("the menu hub is gone");
    return m->makeDataForStartGame(style);
  };
  if (engine::GameObject* button = menu->_btnFriend.get()) FriendsPanel::createNewMessagesBadge(friends, *button);
  menu->_friendsPanel = friends;

  NEWS& news = NEWS::create(*parts.news, *sprites, *dialog);
  news._elections->_helpPanel = menu->_helpPanel;
  menu->_news = news;
  // The hub's news tab opens the panel.
  if (engine::GameObject* ui = menu->_ui.get())
    if (engine::GameObject* tab = ui->findChild("Tabs/TabNews"))
      if (auto* button = tab->getComponent<engine::Button>())
        button->onClick.connect(news, [&news] { news.gameObject().setActive(true); });

  engine::GameObject& world = parts.season->engine().createObject("NewSeasonWorld");
  NewSeason& season = NewSeason::create(*parts.season, world, *sprites, *dialog);
  // The team editors and the update notice come from other plugins, in any order.
  parts.whenBuilt.push_back([&season, menu] {
    if (season._mafiaRolesPanel.missing()) season._mafiaRolesPanel = menu->_panelMafia;
    if (season._mirnieRolesPanel.missing()) season._mirnieRolesPanel = menu->_panelMirnie;
    // Fills only a link still missing, and tests the list first because front() on an empty vector
    // is undefined.
    if (season._updatePanel.missing() && !menu->_arUpdatePanel.empty())
      season._updatePanel = menu->_arUpdatePanel.front();
  });
  if (parts.login) season._audioSourceMusic = parts.login->_audioSourceMusic;
  menu->_seasonPanel = season;
}
