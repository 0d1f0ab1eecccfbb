#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/link/SocketIOComponent.h"
#include "core/screens/ILoginController.h"
#include "core/widgets/ErrorMessage.h"
#include "decor/IWardrobe.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/task.h"
#include "json/json.h"

class AppleAuthMy;
class CreateAccount;
class GoogleAuthMy;
class MenuController;

// The sign-in screen of the "Menu" scene. At each start of the scene it goes straight to the menu
// (back from a match on a live link), signs in silently with the stored method, or shows the
// sign-in buttons. A sign-in connects the link, obtains the provider's token, sends "login" and
// turns "resultLogin" into the profile in MyParametrs.
class LoginController : public ILoginController {
 public:
  static inline const std::string strGOOGLE = "GOOGLE";
  static inline const std::string strAPPLE = "APPLE";
  static inline const std::string STEAM = "STEAM";
  static inline const std::string YANDEX = "YANDEX";
  static inline const std::string DESKTOP_TEST = "desktopTest";
  static inline const std::string SINGLE = "Single";
  static constexpr double connectTimeoutSeconds = 15;

  engine::Handle<SocketIOComponent> _socket;
  engine::Handle<engine::GameObject> _ui, _loginParent, _wait, _btnReturnInGame, _btFastGame, _yandexAuthButtons;
  // Element 0: Google sign-in; element 1: Sign in with Apple.
  std::vector<engine::Handle<engine::GameObject>> _arAllLoginButtons;
  engine::Handle<ErrorMessage> _errrorMessage;
  engine::Handle<MenuController> _menuController;
  engine::Handle<CreateAccount> _createAccount;
  engine::Handle<GoogleAuthMy> _googleAuth;
  engine::Handle<AppleAuthMy> _appleAuthMy;
  engine::Handle<IWardrobe> _wardrobe;
  engine::Handle<engine::AudioSource> _audioSourceMusic;
  std::string _clipMusicMain, _clipMusicSecond;

  // The lasting handlers: "disconnect" and "newMessageToFriend".
  static void addForeverEvents(SocketIOComponent& socket);
  void startConnect(const std::string& authMetod, bool isSielent);
  void startConnectFromButton(const std::string& authMetod);
  void returnToGameInSameLog();
  void OnYandexPlaySingle();
  void isEnableLogin(bool isEnable);
  void enableToReturnInSameAccount(bool isEnable);
  void logOut();
  void enterTheGame(const std::optional<json::Value>& userInfo, bool isEnterMenuOrWaitForGameStartForNewPlayer);
  void IsYandexPlayerAuth(const std::string&) {}
  void OnYandexOpenAuthDialog() {}

  // Handlers on the link.
  void connect(const SocketIOEvent& e);
  void resultLogin(const SocketIOEvent& e);
  void resultInsertNick(const SocketIOEvent& e);

  // The stored method of the last accepted sign-in; "" when none or unreadable.
  static std::string readAuthMetod();
  const std::string& authMetod() const { return _authMetod; }
  bool connectTimeoutRunning() const { return _connectTimeout.running(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onSceneLoaded();
  void sendLogin(const std::string& platform, const std::string& email, const std::string& fullName,
                 const std::string& token);
  void googleAnswer(const std::optional<std::string>& token);
  void appleAnswer(const json::Value& record);
  void newsBlock(const json::Value& e);

  std::string _authMetod;
  bool _isSielent = false;
  engine::TaskHandle _connectTimeout;
  int _sceneLoadedListener = -1;
};
