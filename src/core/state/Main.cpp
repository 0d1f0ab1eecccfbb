/*
 * Applies run-wide display settings, keeps the main camera letterboxed and handles two server
 * events. awake() and update() work on the instance in the scene, while the two handlers are
 * static and reach the engine through runningEngine(), which throws when there is none. Both
 * handler bodies run inside guardHandler, and the friend records and server link they use live in
 * MyParametrs.
 */
#include "core/state/Main.h"

#include <stdexcept>

#include "core/files/MyDebug.h"
#include "core/link/HandlerGuard.h"
#include "core/link/SocketIOComponent.h"
#include "core/screens/ILoginController.h"
#include "core/state/MyParametrs.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

namespace {

engine::Engine& runningEngine() {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) throw std::runtime_error("no engine is running");
  return *engine;
}

}  // namespace

void Main::awake() {
  engine().setTargetFrameRate(60);
  engine().backend().setKeepScreenOn(true);
  // The search counts this instance too, so a size above 1 means another Main already exists.
  if (engine().findObjectsOfType<Main>(true).size() > 1) engine().destroy(gameObject());
  else engine().dontDestroyOnLoad(gameObject());
}

void Main::update() {
  if (const auto viewport = letterbox(engine().backend().screenSize()))
    if (engine::Camera* camera = engine::Camera::main(engine())) camera->viewport = *viewport;
}

std::optional<engine::RectF> Main::letterbox(engine::ScreenSize screen) {
  if (screen.width <= 0 || screen.height <= 0) return std::nullopt;
  const float a = 2000.0f / static_cast<float>(screen.width);
  const float b = 1080.0f / static_cast<float>(screen.height);
  // On a 1600x1200 screen a is 1.25 and b is 0.9, so height is 0.72 and the band starts at 0.14.
  // At 2000x1080 both are 1 and no viewport is given.
  if (a <= b) return std::nullopt;
  const float height = b / a;
  return engine::RectF{0, (1 - height) / 2, 1, height};
}

void Main::addMessageToFriend(const SocketIOEvent& e) {
  guardHandler(GuardLine::Plain, [&] {
    const std::string& author = e.data.field("author").text();
    if (MyParametrs::friends.isArray()) {
      const auto count = MyParametrs::friends.elements().size();
      for (std::size_t i = 0; i < count; ++i) {
        json::Value& record = MyParametrs::friends.at(i);
        if (record.field("nick").tryText() != author) continue;
        if (!record.has("arMessages")) throw json::Error("the friend record has no list \"arMessages\"");
        record.at("arMessages").append(e.data);
      }
    }
    // Storing comes first, so a message that arrives outside "Menu" still reaches its friend
    // record.
    engine::Engine& engine = runningEngine();
    if (engine.activeSceneName() != "Menu") return;
    if (_menuController.missing()) _menuController = engine.findObjectOfType<IMenuController>(true);
    IMenuController* menu = _menuController.get();
    if (!menu || !menu->gameObject().activeSelf()) return;
    IFriendsPanel* panel = menu->friendsPanel();
    if (!panel) throw std::runtime_error("the menu has no friends panel");
    panel->AddNewMessage(author, e.data.field("colorNick").text(), e.data.field("message").text());
  });
}

void Main::dissconnectSocket(const SocketIOEvent&) {
  guardHandler(GuardLine::Err, [] {
    SocketIOComponent* socket = MyParametrs::socket.get();
    MyDebug::MyLog("dissconnectSocket MyParametrs.socket - " + (socket ? socket->toString() : std::string("null")),
                   MyDebug::shownLayer);
    // Closed before the engine is looked up, so the link goes down even when runningEngine() then
    // throws.
    if (socket) socket->Close();
    engine::Engine& engine = runningEngine();
    ILoginController* login = engine.findObjectOfType<ILoginController>();
    MyDebug::LogServer("dissconnectSocket done scene - " + engine.activeSceneName() + " loginController - " +
                       (login ? login->name() + " (LoginController)" : std::string("null")));
    if (engine.activeSceneName() == "Menu" && login && login->gameObject().activeSelf()) return;
    engine.loadScene("Menu");
  });
}
