/*
 * Asks before a premium purchase, sends it over the server link and blocks input until the outcome
 * is reported through purchaseCome or isDisableCanvas. The shop changes no premium status itself;
 * its inner panel reads that from shared state.
 */
#include "menu/shop/SHOP.h"

#include "core/files/MyDebug.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "menu/shop/PA_shop.h"

void SHOP::buyPAbyMoney() {
  _panelAccept->show(
      txt::buyPremium(),
      [this] {
        // Looked up on confirmation, since the link may have gone while the question was open; the
        // shop then stays usable.
        SocketIOComponent* socket = MyParametrs::socket.get();
        if (!socket) {
          MyDebug::Log("buyPAbyMoney: no server link, the purchase is not sent");
          return;
        }
        // Locked before sending, so a second click cannot send the purchase twice.
        // isDisableCanvas(false) lifts the lock.
        _canvas->interactable = false;
        socket->Emit("buyPAbyMoney");
      },
      nullptr);
}

void SHOP::isDisableCanvas(bool isDisabled) {
  _canvas->interactable = !isDisabled;
  _waitTrasacPanel->setActive(isDisabled);
}

void SHOP::purchaseCome() {
  isDisableCanvas(false);
  if (_audio) _audio->play();
}

void SHOP::onEnable() {
  // create assigns _mainShop after adding the component, so the handle can still be empty here.
  if (_mainShop) _mainShop->setActive(true);
}

SHOP& SHOP::create(engine::GameObject& parent, AcceptMenuPanel& accept) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("SHOP");
  engine::RectTransform::of(root).stretch();
  auto& shop = root.addComponent<SHOP>();
  shop._panelAccept = accept;
  shop._canvas = root.addComponent<engine::CanvasGroup>();
  shop._audio = root.addComponent<engine::AudioSource>();
  shop._audio->setClip("Sounds/star_plus");
  engine::GameObject& main = root.addChild("Main");
  engine::RectTransform::of(main).stretch();
  shop._mainShop = main;
  PA_shop::create(main, shop);
  engine::GameObject& wait = ui::panel(root, "WaitTransaction", {}, theme::backdrop);
  engine::RectTransform::of(wait).stretch();
  engine::GameObject& spinner = wait.addChild("Spinner");
  engine::RectTransform::of(spinner).place({.size = {160, 160}});
  ui::image(spinner, engine::Color::white()).setSprite("UI/icon_wait");
  // Hidden until isDisableCanvas(true); buyPAbyMoney alone does not show it.
  wait.setActive(false);
  shop._waitTrasacPanel = wait;
  return shop;
}
