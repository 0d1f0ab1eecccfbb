/*
 * Fills the menu from the shared state in MyParametrs and carries a player from the search button
 * to the "Game" scene. show prepares the panels and takes over the link. OnButtonStartSearch
 * checks the teams, startSearch queues the player and runs the clock, and OnButtonStopClick undoes
 * both. startGame ends the search the same way before it loads the match. Callbacks given to
 * dialogs and panels hold a Handle to the menu and do nothing once it is gone.
 */
#include "menu/hub/MenuController.h"

#include <stdexcept>

#include "core/files/MyDebug.h"
#include "core/files/Utils.h"
#include "core/sprites/SPRITES.h"
#include "core/state/Analitik.h"
#include "core/state/Main.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "menu/hub/ConnectionMenu.h"
#include "menu/hub/LoginController.h"

// With true the hub is activated and its panels and notices are brought up. With false the
// settings, link, events, nick, friends and guest state are still refreshed, but the hub object is
// not activated. _connection must be set, as it is used without a check.
void MenuController::show(bool isShowAllOrWaitForGameForNewPlayers) {
  if (_settingPanel) _settingPanel->loadParams();
  // startGame and onLogoutClick work on this handle, so it is taken anew at each show.
  _socket = MyParametrs::socket;
  MyDebug::Log(std::string("MenuController show socket connected - ") +
               (_socket && _socket->IsConnected() ? "True" : "False"));
  _connection->init();
  refreshNickColour();
  if (isShowAllOrWaitForGameForNewPlayers) {
    gameObject().setActive(true);
    if (_panelMafia) _panelMafia->init();
    if (_panelMirnie) _panelMirnie->init();
    if (_panelMafia) _panelMafia->setBuyedAlreadyRoles();
    if (_panelMirnie) _panelMirnie->setBuyedAlreadyRoles();
    if (MyParametrs::newSeasonData.isThere() && !MyParametrs::newSeasonData.isNull()) {
      const json::Value& season = MyParametrs::newSeasonData;
      const int mmrOld = season.field("SeasonMmrOld").toInt();
      const int diamonds = season.field("SeasonDiamondRecieve").toInt();
      const int money = season.field("SeasonMoneyRecieve").toInt();
      if (_seasonPanel) _seasonPanel->init(mmrOld, diamonds, money);
      // season refers to this same static, so its three numbers are copied out before the value is
      // replaced. Clearing it keeps the season panel from opening again at the next show, which
      // then gets to the update notices.
      MyParametrs::newSeasonData = json::Value();
    } else {
      for (auto& notice : _arUpdatePanel)
        if (notice) notice->show();
    }
    if (MyParametrs::isShouldShowReviewWindow && _revewPanel) _revewPanel->Open();
  }
  // The frame around the text is switched, not the text alone, so no empty box stays behind for
  // ordinary players.
  if (_adminPanel)
    if (engine::GameObject* frame = _adminPanel->gameObject().parent()) frame->setActive(MyParametrs::isIAdmin);
  if (_friendsPanel) {
    _friendsPanel->addFriends(MyParametrs::friends);
    _friendsPanel->UpdateNewMessagesOfFriends();
  }
  // A nick with '#' anywhere in it counts as a guest: "Player#7" loses the shop and friends
  // buttons, "Player7" keeps them.
  const bool guest = MyParametrs::nick.find('#') != std::string::npos;
  if (guest) {
    if (_btnShop) _btnShop->setActive(false);
    if (_btnFriend) _btnFriend->setActive(false);
    if (MyParametrs::isMakeAllTutorials && _acceptPanel) {
      engine::Handle<MenuController> self(this);
      _acceptPanel->show(
          Texts::get("Menu_Code", "RequestToAuthorise"),
          [self] {
            if (MenuController* menu = self.get()) menu->onLogoutClick();
          },
          nullptr);
    }
  }
}

// An unset isGameMaster and the value NOGM both give a white nick. Any other value gives the
// registry's colour, or theme::gold when there is no registry.
void MenuController::refreshNickColour() {
  if (!_text_Nick) return;
  _text_Nick->setText(MyParametrs::nick);
  const bool premium = MyParametrs::isGameMaster && *MyParametrs::isGameMaster != MyParametrs::NOGM;
  const engine::Color gm = _sprites ? _sprites->colorOfGM : theme::gold;
  _text_Nick->color = premium ? gm : engine::Color{1, 1, 1, 1};
}

// The chat channel is joined and left together with the hub's visibility. The link may be absent
// at either moment, hence the check here and in onDisable.
void MenuController::onEnable() {
  if (_ui) _ui->setActive(true);
  if (SocketIOComponent* socket = MyParametrs::socket.get()) socket->Emit("joinChatChannel");
}

void MenuController::onDisable() {
  if (_ui) _ui->setActive(false);
  if (SocketIOComponent* socket = MyParametrs::socket.get()) socket->Emit("leaveChatChannel");
}

// Balances are read on every update, so code that changes MyParametrs::money or diamond need not
// notify the hub. A diamond count of 0 hides the icon along with the number.
void MenuController::update() {
  if (_text_Money) _text_Money->setText(std::to_string(MyParametrs::money));
  if (_diamonParent) {
    const bool any = MyParametrs::diamond != 0;
    _diamonParent->setActive(any);
    if (any && _text_Diamond) _text_Diamond->setText(std::to_string(MyParametrs::diamond));
  }
}

// Roles are numbered in the order of selection: five mafia roles become mafiaSet_0 to mafiaSet_4.
// A missing panel adds no keys. The style chooser calls this as well, through the callback it gets
// in buildMenuPanels.
json::Value MenuController::makeDataForStartGame(int style) {
  json::Value data = json::Value::object();
  const std::vector<std::string> mafia = _panelMafia ? _panelMafia->selectedRoles() : std::vector<std::string>{};
  const std::vector<std::string> mirnie = _panelMirnie ? _panelMirnie->selectedRoles() : std::vector<std::string>{};
  for (std::size_t i = 0; i < mafia.size(); ++i) data.add("mafiaSet_" + std::to_string(i), mafia[i]);
  for (std::size_t i = 0; i < mirnie.size(); ++i) data.add("mirnieSet_" + std::to_string(i), mirnie[i]);
  data.add("dekor", _wardrobe->getDekorString());
  data.add("style", style);
  data.add("version", engine::Device::version());
  return data;
}

// Both sides need exactly five roles. A missing panel counts as 0 and so ends in the error message
// too.
void MenuController::OnButtonStartSearch() {
  const std::size_t mafia = _panelMafia ? _panelMafia->selectedRoles().size() : 0;
  const std::size_t mirnie = _panelMirnie ? _panelMirnie->selectedRoles().size() : 0;
  if (mafia != 5 || mirnie != 5) {
    _errorMessage->show(txt::notAllRoleSelect());
    return;
  }
  if (MyParametrs::howManyEducationGameShouldBe != 0) {
    // Training games are rating games: no style to choose, the search runs at once.
    startSearch(1);
    return;
  }
  engine::Handle<MenuController> self(this);
  _panelChooseGameStyle->show(
      [self](int style) {
        if (MenuController* menu = self.get()) menu->startSearch(style);
      },
      _sprites.get());
}

void MenuController::startSearch(int style) {
  MyParametrs::socket->Emit("addSearcher", makeDataForStartGame(style));
  // A clock left from an earlier search is stopped first, otherwise two loops would both raise
  // timerWait.
  _searchClock.stop();
  _searchClock = startTask([this]() -> engine::Task {
    timerWait = 0;
    if (_txtTimeWait) _txtTimeWait->setText(Utils::formatTime(0));
    // The loop has no end of its own and runs until the task is stopped. timerWait counts
    // completed one-second waits, so it is 65 after 65 of them.
    while (true) {
      co_await engine::waitSeconds(1);
      ++timerWait;
      if (_txtTimeWait) _txtTimeWait->setText(Utils::formatTime(timerWait));
    }
  });
  if (_btn_StartSearch) _btn_StartSearch->setActive(false);
  if (_btn_StopSearch) _btn_StopSearch->setActive(true);
  Analitik::startSearch();
}

// Also called by startGame, so a found match leaves the clock and buttons as a cancelled search
// does. "removeSearcher" goes out whether or not a search was running.
void MenuController::OnButtonStopClick() {
  _searchClock.stop();
  if (_btn_StartSearch) _btn_StartSearch->setActive(true);
  if (_btn_StopSearch) _btn_StopSearch->setActive(false);
  if (SocketIOComponent* socket = MyParametrs::socket.get()) socket->Emit("removeSearcher");
}

void MenuController::startGame(const json::Value& data) {
  engine::Handle<MenuController> self(this);
  // data is captured by value because the help panel may call this after startGame has returned.
  // The link is tested at that later moment, and if it has dropped in the meantime the match is
  // not entered.
  auto handOver = [self, data] {
    MenuController* menu = self.get();
    if (!menu) return;
    if (!menu->_socket || !menu->_socket->IsConnected()) return;
    MyParametrs::roomFromServer = data;
    menu->OnButtonStopClick();
    menu->engine().loadScene("Game");
  };
  if (_helpPanel) _helpPanel->init(txt::help_0(), 0, handOver);
  else handOver();
}

// Takes the price off the local balance, for example 25000 becomes 15000, and update() then shows
// it. The nick colour follows isGameMaster, which must already hold its new value here.
void MenuController::PAbuy(bool isBuyByMoney) {
  refreshNickColour();
  if (isBuyByMoney) MyParametrs::money -= 10000;
}

void MenuController::ShowErrorMessage(const std::string& textError) { _errorMessage->show(textError); }

void MenuController::adminInfoCome(const std::string& data1, const std::string& data2) {
  _adminPanel->setText(data1 + "/" + data2);
}

void MenuController::onToggleMenuClick(engine::Image& img) {
  // img is itself one of these tabs, so all are dimmed first and the chosen one is lit last.
  for (auto& tab : _allToggleMenu)
    if (tab) tab->color = {1, 1, 1, 0.6f};
  img.color = {1, 1, 1, 1};
}

void MenuController::onSettingClick() {
  if (_settingPanel)
    _settingPanel->open([hub = engine::Handle<MenuController>(*this)] {
      if (MenuController* m = hub.get()) m->onLogoutClick();
    });
}

void MenuController::onFriendClick() {
  if (_friendsPanel) _friendsPanel->Open("");
}

void MenuController::onLogoutClick() {
  // The flag is set before the link goes down, so code reacting to the disconnect can already tell
  // that the player asked for it.
  Main::isLogoutByPlayer = true;
  if (_loginController) _loginController->logOut();
  Main::dissconnectSocket();
  if (_socket) _socket->Close();
}
