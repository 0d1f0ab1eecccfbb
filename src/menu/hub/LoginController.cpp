/*
 * Takes the player from a stored or chosen sign-in method to the menu. onEnable enters the menu at
 * once over a live socket; otherwise onSceneLoaded either offers the buttons or starts a silent
 * attempt. startConnect opens the link, connect obtains the credential for _authMetod, and
 * sendLogin emits it. resultLogin then copies the reply into MyParametrs and leads to
 * enterTheGame, or first to the nickname panel, whose answer arrives in resultInsertNick. The
 * AuthMetod file ties runs together: an accepted login writes it and logOut blanks it.
 */
#include "menu/hub/LoginController.h"

#include <charconv>
#include <utility>

#include "core/files/FileReader.h"
#include "core/files/MyDebug.h"
#include "core/link/HandlerGuard.h"
#include "core/state/Analitik.h"
#include "core/state/AppMetricaActivator.h"
#include "core/state/AppSettings.h"
#include "core/state/Main.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "menu/hub/CreateAccount.h"
#include "menu/hub/MenuController.h"
#include "menu/news/INews.h"
#include "menu/review/YandexMobileAdsInterstitial.h"
#include "menu/signin/AppleAuthMy.h"
#include "menu/signin/GoogleAuthMy.h"
#include "menu/tournament/ITournament.h"

namespace {

// The platform sent follows the sign-in method, not the device: Google and the desktop test send
// the first, Apple the second and SINGLE the third.
const std::string ANDROID_PLATFORM = "ANDROID_PLATFORM";
const std::string IOS_PLATFORM = "IOS_PLATFORM";
const std::string YANDEX_PLATFORM = "YANDEX_PLATFORM";

// The stored count of training games still due; an empty or damaged file gives a fresh
// install's 3.
int readTrainingGamesDue() {
  constexpr int fresh = 3;
  std::string content;
  try {
    content = FileReader::ReadString("isFirstGameEnd");
  } catch (const std::exception& e) {
    MyDebug::Log(std::string("isFirstGameEnd unreadable - ") + e.what());
    return fresh;
  }
  // Both ends are trimmed because from_chars skips no leading spaces and the check below refuses
  // leftovers: " 2\r\n" gives 2.
  while (!content.empty() && (content.back() == '\n' || content.back() == '\r' || content.back() == ' '))
    content.pop_back();
  std::size_t start = 0;
  while (start < content.size() && content[start] == ' ') ++start;
  int value = 0;
  const char* first = content.data() + start;
  const char* last = content.data() + content.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole text must be one int. "2x" stops before the x, so ptr differs from last and the
  // result is 3; an overflowing number sets ec and ends the same way. A minus sign is accepted.
  if (first == last || ec != std::errc() || ptr != last) {
    MyDebug::Log("isFirstGameEnd damaged - \"" + content + "\"");
    return fresh;
  }
  return value;
}

// Used inside assignments to MyParametrs, it throws before the assignment happens, so a malformed
// list leaves the earlier value in place.
const json::Value& listField(const json::Value& object, std::string_view name) {
  const json::Value& list = object.field(name);
  list.elements();  // throws when it is no list
  return list;
}

}  // namespace

// Called on several paths for the same socket, as registering an event again replaces its handler.
// The lambdas capture nothing, so they keep working once this screen is gone.
void LoginController::addForeverEvents(SocketIOComponent& socket) {
  socket.On("disconnect", [](const SocketIOEvent& e) { Main::dissconnectSocket(e); });
  socket.On("newMessageToFriend", [](const SocketIOEvent& e) { Main::addMessageToFriend(e); });
}

std::string LoginController::readAuthMetod() {
  try {
    std::string content = FileReader::ReadString("AuthMetod");
    if (content.empty()) return "";
    // Cuts the last character whatever it is, so the content must end in one extra character:
    // "abc\n" gives "abc" and "\n" gives "". A failed read also gives "", which callers treat as
    // no stored method.
    content.pop_back();
    return content;
  } catch (...) {
    return "";
  }
}

void LoginController::onEnable() {
  if (FileReader::isExist("isMakeAllTutorials")) MyParametrs::isMakeAllTutorials = true;
  if (!MyParametrs::yandexMobileAdsInterstitial)
    MyParametrs::yandexMobileAdsInterstitial = engine().findObjectOfType<YandexMobileAdsInterstitial>(true);
  if (engine::AudioSource* music = _audioSourceMusic.get()) {
    const float draw = engine().random().range(0.0f, 1.0f);
    music->setClip(draw >= 0.5f ? _clipMusicMain : _clipMusicSecond);
    music->setLoop(true);
    music->play();
  }
  SocketIOComponent* shared = MyParametrs::socket.get();
  // A live link needs no new login: nullopt keeps the player data already in MyParametrs. The
  // return also skips the scene listener, so no sign-in attempt starts later.
  if (shared && shared->IsConnected()) {
    _socket = shared;
    addForeverEvents(*shared);
    enterTheGame(std::nullopt, true);
    return;
  }
  // The socket object is reused although its link is down. The disconnect message is left out when
  // the player logged out on purpose.
  if (shared) {
    _socket = shared;
    if (!Main::isLogoutByPlayer && _errrorMessage) _errrorMessage->show(txt::connectionDisconnect());
  }
  if (_ui) _ui->setActive(true);
  if (_googleAuth) _googleAuth->ManualInit();
  engine::Handle<LoginController> self(this);
  // The handle turns a late call into a no-op once this component is gone. The returned id is kept
  // so the listener can be removed; -1 means none is registered.
  _sceneLoadedListener = engine().onSceneLoaded([self](const std::string&) {
    if (LoginController* login = self.get()) login->onSceneLoaded();
  });
}

void LoginController::onDisable() {
  if (_ui) _ui->setActive(false);
  if (_sceneLoadedListener >= 0) engine().removeSceneLoadedListener(_sceneLoadedListener);
  _sceneLoadedListener = -1;
}

// Runs once per registration: the id check and the reset to -1 stop a second pass, whether this
// method or onDisable came first.
void LoginController::onSceneLoaded() {
  if (_sceneLoadedListener < 0) return;
  engine().removeSceneLoadedListener(_sceneLoadedListener);
  _sceneLoadedListener = -1;
  isEnableLogin(false);
  const std::string stored = readAuthMetod();
  // An automatic attempt needs a stored method, no socket in MyParametrs (resultLogin puts it
  // there) and no logout by the player.
  if (stored.empty() || MyParametrs::socket || Main::isLogoutByPlayer) {
    isEnableLogin(true);
  } else if (MyParametrs::isMakeAllTutorials && stored == SINGLE) {
    // Must precede isEnableLogin, which rereads the file: once blanked, it brings up the sign-in
    // buttons instead of the return button.
    logOut();
    isEnableLogin(true);
  } else if (stored != strGOOGLE && stored != strAPPLE && stored != DESKTOP_TEST && stored != SINGLE) {
    // A method this client cannot sign in with would leave the spinner up for ever.
    MyDebug::Log("Unknown stored sign-in method - " + stored);
    isEnableLogin(true);
  } else {
    startConnect(stored, true);
  }
  // Cleared only after the branches above, because isEnableLogin reads it to hide the fast-start
  // button.
  Main::isLogoutByPlayer = false;
  if (_socket) addForeverEvents(*_socket);
}

// Chooses which buttons the flag governs: the sign-in set when nothing is stored or the player
// logged out, otherwise only the return button. The wait object shows the opposite of the flag, so
// false means "busy".
void LoginController::isEnableLogin(bool isEnable) {
  const std::string stored = readAuthMetod();
  if (Main::isLogoutByPlayer || stored.empty()) {
    enableToReturnInSameAccount(isEnable);
    if (_btnReturnInGame) _btnReturnInGame->setActive(false);
    if (Main::isLogoutByPlayer && _btFastGame) _btFastGame->setActive(false);
  } else {
    enableToReturnInSameAccount(false);
    if (_btnReturnInGame) _btnReturnInGame->setActive(isEnable);
  }
  if (_wait) _wait->setActive(!isEnable);
}

void LoginController::enableToReturnInSameAccount(bool isEnable) {
  // The buttons change at the end of the frame, using the flag value captured at the call.
  startTask([this, isEnable]() -> engine::Task {
    co_await engine::endOfFrame();
    try {
      if (!_arAllLoginButtons.empty()) _arAllLoginButtons.at(0)->setActive(isEnable);
      if (_arAllLoginButtons.size() > 1) {
        // Slot 1 belongs to Apple sign-in and appears only where its service exists; the other
        // slots follow the flag alone.
        const bool supported = _appleAuthMy && _appleAuthMy->hasService();
        _arAllLoginButtons.at(1)->setActive(isEnable && supported);
      }
      // Further sign-in buttons of the scene (the desktop test sign-in) follow the flag.
      for (std::size_t i = 2; i < _arAllLoginButtons.size(); ++i) _arAllLoginButtons.at(i)->setActive(isEnable);
    } catch (const std::exception& e) {
      MyDebug::Log(std::string("Exception enableToReturnInSameAccount - ") + e.what());
    }
  });
}

void LoginController::startConnectFromButton(const std::string& authMetod) {
  Analitik::clickLogin();
  startConnect(authMetod, false);
}

void LoginController::returnToGameInSameLog() {
  const std::string stored = readAuthMetod();
  // The file is read again on the click, so if it has become empty or unreadable the player gets
  // the sign-in buttons.
  if (stored.empty()) isEnableLogin(true);
  else startConnect(stored, true);
}

void LoginController::OnYandexPlaySingle() {
  Analitik::clickFastStart();
  startConnect(SINGLE, true);
  if (_yandexAuthButtons) _yandexAuthButtons->setActive(false);
}

// Needs _socket to be set. The method and silent flag are stored first because connect reads them,
// possibly within this very call when the link is already open.
void LoginController::startConnect(const std::string& authMetod, bool isSielent) {
  _isSielent = isSielent;
  _authMetod = authMetod;
  isEnableLogin(false);
  SocketIOComponent& socket = *_socket;
  engine::Handle<LoginController> self(this);
  socket.On("connect", [self](const SocketIOEvent& e) {
    if (LoginController* login = self.get()) login->connect(e);
  });
  socket.On("resultLogin", [self](const SocketIOEvent& e) {
    if (LoginController* login = self.get()) login->resultLogin(e);
  });
  socket.On("resultInsertNick", [self](const SocketIOEvent& e) {
    if (LoginController* login = self.get()) login->resultInsertNick(e);
  });
  addForeverEvents(socket);
  // Ends the timer of an earlier attempt, which would otherwise close the link under this one.
  _connectTimeout.stop();
  if (socket.IsConnected()) {
    // The link is already open: its "connect" will not come again.
    connect(SocketIOEvent("connect"));
    return;
  }
  socket.Connect();
  // Limits only the opening of the link: connect stops this timer, so the wait for a token or for
  // resultLogin is not covered by it.
  _connectTimeout = startTask([this]() -> engine::Task {
    co_await engine::waitSeconds(connectTimeoutSeconds);
    Main::dissconnectSocket();
    if (_socket) _socket->Close();
    if (_errrorMessage) _errrorMessage->show(txt::cannotConnect());
    isEnableLogin(true);
  });
}

void LoginController::connect(const SocketIOEvent&) {
  _connectTimeout.stop();
  if (_authMetod == strGOOGLE) {
    engine::Handle<LoginController> self(this);
    _googleAuth->SignInServerAuth(
        [self](std::optional<std::string> token) {
          if (LoginController* login = self.get()) login->googleAnswer(token);
        },
        _isSielent);
  } else if (_authMetod == strAPPLE) {
    engine::Handle<LoginController> self(this);
    _appleAuthMy->login([self](const json::Value& record) {
      if (LoginController* login = self.get()) login->appleAnswer(record);
    });
  } else if (_authMetod == DESKTOP_TEST) {
    sendLogin(ANDROID_PLATFORM, "", "", AppSettings::get().text("desktopTestToken"));
  } else if (_authMetod == SINGLE) {
    // Read before sendLogin, which reports this count. Without the file, the value already in
    // MyParametrs is sent.
    if (FileReader::isExist("isFirstGameEnd")) MyParametrs::howManyEducationGameShouldBe = readTrainingGamesDue();
    sendLogin(YANDEX_PLATFORM, "", "", "");
  } else if (_authMetod == STEAM) {
    MyDebug::Log("_authMetod.Equals(STEAM) 1");
  }
}

void LoginController::googleAnswer(const std::optional<std::string>& token) {
  // The token may arrive after the link has dropped, so both are checked before sending.
  if (token && _socket && _socket->IsConnected()) {
    sendLogin(ANDROID_PLATFORM, "", "", *token);
    return;
  }
  // Blanks the stored method so that the sign-in buttons return. The link is left alone, so if it
  // is still open a retry takes the open-link path of startConnect.
  logOut();
  isEnableLogin(true);
  if (_errrorMessage) _errrorMessage->show("Login error");
}

void LoginController::appleAnswer(const json::Value& record) {
  const json::Value& result = record.field("result");
  // Only a numeric 0 counts as success; the type is tested before the number is read.
  if (result.isNumber() && result.number() == 0 && _socket && _socket->IsConnected()) {
    sendLogin(IOS_PLATFORM, record.field("email").text(), record.field("fullName").text(),
              record.field("identityToken").text());
    return;
  }
  logOut();
  isEnableLogin(true);
  // Unlike a failed Google answer, this closes the link, so the next attempt has to connect
  // afresh.
  if (_socket && _socket->IsConnected()) {
    Main::dissconnectSocket();
    _socket->Close();
  }
  const std::string shown = record.has("authorizationErrorCode") ? record.field("authorizationErrorCode").text()
                                                                 : Texts::get("Login_Code", "TryOneMore");
  if (_errrorMessage) _errrorMessage->show(shown);
}

void LoginController::sendLogin(const std::string& platform, const std::string& email, const std::string& fullName,
                                const std::string& token) {
  MyDebug::Log("login authMethod - " + _authMetod + " platform - " + platform);
  // The training count is sent as 0 once all tutorials are made, whatever is stored: with 2 games
  // due and the flag set, the server receives 0.
  json::Value payload =
      json::Value::object()
          .add("version", engine::Device::version())
          .add("authMethod", _authMetod)
          .add("platform", platform)
          .add("email", email)
          .add("fullName", fullName)
          .add("token", token)
          .add("isFirstGameEnd", MyParametrs::isMakeAllTutorials ? 0 : MyParametrs::howManyEducationGameShouldBe);
  _socket->Emit("login", payload);
}

void LoginController::newsBlock(const json::Value& e) {
  const std::string& news1 = e.field("news1").text();
  const std::string& news2 = e.field("news2").text();
  const std::string& news3 = e.field("news3").text();
  const std::string& news4 = e.field("news4").text();
  const std::string& mainRole = e.field("mainRole").text();
  // Checked before the panel is looked up, so a malformed list throws even when there is no news
  // panel.
  const json::Value& candidates = listField(e, "arCandidatesToVote");
  if (_menuController)
    if (INews* news = _menuController->_news.get()) news->newsCome(news1, news2, news3, news4, mainRole, candidates);
}

void LoginController::resultLogin(const SocketIOEvent& e) {
  guardHandler(GuardLine::Err, [&] {
    const int err = e.data.field("err").roundEven();
    if (err == 0) {
      // Stored only after the server accepts, so a refused method never becomes the one retried
      // silently at the next start.
      FileReader::WriteString("AuthMetod", _authMetod);
      const json::Value& info = e.data.field("userInfo");
      MyParametrs::mafiaWin = info.field("mafiaWin").toInt();
      MyParametrs::mafiaLoose = info.field("mafiaLoose").toInt();
      MyParametrs::mirnieWin = info.field("mirnieWin").toInt();
      MyParametrs::mirnieLoose = info.field("mirnieLoose").toInt();
      MyParametrs::newSeasonData = info.has("newSeasonData") ? info.field("newSeasonData") : json::Value();
      MyParametrs::howManyEducationGameShouldBe = info.field("isFirstGameEnd").toInt();
      MyParametrs::isMadeReview = info.field("isMadeReview").toInt() != 0;
      // ConnectionMenu's init takes its socket from here, so it is set before enterTheGame can
      // show the menu.
      MyParametrs::socket = _socket;
      newsBlock(e.data);
      if (info.field("isCreateNewAccount").boolean()) {
        // Tested in both branches before a panel changes, so a value of another type throws
        // instead of picking a screen.
        if (!info.field("isCreateNewAccount").isBool()) throw json::Error("isCreateNewAccount is not a truth value");
        if (_loginParent) _loginParent->setActive(false);
        _createAccount->gameObject().setActive(true);
      } else {
        if (!info.field("isCreateNewAccount").isBool()) throw json::Error("isCreateNewAccount is not a truth value");
        enterTheGame(info, true);
      }
      // Looks up the news panel anew, so one that was set while the menu opened still gets the
      // payload. newsCome can therefore run twice for one login.
      newsBlock(e.data);
      const json::Value& oldChat = listField(e.data, "oldChat");
      if (_menuController)
        if (INews* news = _menuController->_news.get()) news->addOldChat(oldChat);
    } else {
      // Refused: the server's reason, the link closed, and the sign-in buttons back for another try.
      const std::optional<std::string_view> reason = e.data.field("errorText").tryText();
      if (_errrorMessage)
        _errrorMessage->show(reason && !reason->empty() ? std::string(*reason)
                                                        : Texts::get("Login_Code", "TryOneMore"));
      Main::dissconnectSocket();
      if (_socket) _socket->Close();
      // A refusal does not blank the stored method, so with one left from an earlier login the
      // return button appears.
      isEnableLogin(true);
    }
  });
}

// With userInfo, the fields are copied one by one, so a throw midway keeps those already written.
// Without it, MyParametrs stays as it is and the flag alone chooses the menu mode.
void LoginController::enterTheGame(const std::optional<json::Value>& userInfo,
                                   bool isEnterMenuOrWaitForGameStartForNewPlayer) {
  MenuController& menu = *_menuController;
  if (userInfo) {
    const json::Value& info = *userInfo;
    const int trainingDue = info.field("isFirstGameEnd").toInt();
    MyParametrs::nick = info.field("name").text();
    MyParametrs::isIAdmin = info.field("isIAdmin").number() == 1;
    MyParametrs::isGameMaster = info.field("isGameMaster").text();
    MyParametrs::iVoteForMainRole = info.field("voteForRole").text();
    if (!info.field("mayChooseRole").isBool()) throw json::Error("mayChooseRole is not a truth value");
    MyParametrs::iMayChooseMyVote = info.field("mayChooseRole").boolean();
    MyParametrs::mmr = info.field("mmr").toInt();
    MyParametrs::money = info.field("money").toInt();
    MyParametrs::diamond = info.field("diamond").toInt();
    MyParametrs::boxTournament = info.field("boxTournament").toInt();
    MyParametrs::tournamentGameShouldPlay = listField(info, "isTournamentParticipant");
    MyParametrs::rolesBuy = info.field("rolesBuy").text();
    MyParametrs::dekorBuy = info.field("dekorBuy").text();
    MyParametrs::smileBuy = info.field("smileBuy").text();
    MyParametrs::friends = listField(info, "myFriends");
    const int minutes = info.field("timeTournament").toInt();
    if (ITournament* tournament = menu._tournament.get()) tournament->tournamentTime(minutes);
    // A count of 3 or 2 opens the menu with show(false); 1 or 0 goes on to the full menu.
    if (trainingDue > 1) {
      menu.show(false);
      return;
    }
  } else {
    // The advert hook shows nothing in this client, but its rule stays so a real one fits in.
    if (YandexMobileAdsInterstitial* advert = MyParametrs::yandexMobileAdsInterstitial.get();
        advert && MyParametrs::isGameMaster == MyParametrs::NOGM && MyParametrs::howManyEducationGameShouldBe == 0 &&
        !MyParametrs::isShouldShowReviewWindow)
      advert->ShowInterstitial();
    if (!isEnterMenuOrWaitForGameStartForNewPlayer) {
      menu.show(false);
      return;
    }
  }
  // Reached only on the way to show(true); the early returns leave the sign-in objects as they
  // were.
  if (_loginParent) _loginParent->setActive(false);
  if (_createAccount) _createAccount->gameObject().setActive(false);
  gameObject().setActive(false);
  menu.show(true);
}

void LoginController::resultInsertNick(const SocketIOEvent& e) {
  guardHandler(GuardLine::Err, [&] {
    // 0 enters the menu with the new player's data, and 1 hands the reason to the nickname panel
    // for another try. Other codes are ignored.
    const int result = e.data.field("result").roundEven();
    if (result == 0) {
      AppMetricaActivator::ReportEvent("Account_created");
      enterTheGame(e.data.field("userInfo"), true);
    } else if (result == 1) {
      _createAccount->errText(e.data.field("errText").text());
    }
  });
}

// The file is blanked first, so a failing Google sign-out cannot keep the method stored.
// Exceptions end here, letting callers go on to restore the buttons.
void LoginController::logOut() {
  try {
    FileReader::WriteString("AuthMetod", "");
    if (_googleAuth) _googleAuth->SignOut();
  } catch (...) {
  }
}
