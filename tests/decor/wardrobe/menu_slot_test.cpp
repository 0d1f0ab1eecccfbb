// The wardrobe in the "Menu" scene's slot: the hub, the sign-in and the nickname panel take their
// decor object from it.
#include <gtest/gtest.h>

#include "core/link/SocketIOComponent.h"
#include "core/state/AppSettings.h"
#include "core/state/Main.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "decor/WARDROBE.h"
#include "engine/render/render_system.h"
#include "match/model/PlaceKey.h"
#include "menu/hub/CreateAccount.h"
#include "menu/hub/LoginController.h"
#include "menu/hub/MenuController.h"
#include "menu/hub/MenuScene.h"
#include "menu/hub/WardrobeSlot.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

TEST(WardrobeInTheMenu, TheMenuTakesItsDecorObjectFromTheWardrobe) {
  engine::TestEngineOptions options;
  options.offscreen = true;
  engine::TestEngine game(options);
  MyParametrs::resetAll();
  txt::resetForTests();
  MyParametrs::nick = "Olga";
  // A server that refuses at once: the sign-in the scene starts ends quickly.
  services::Settings settings;
  settings.set("host", "127.0.0.1:9");
  settings.set("autoReconnect", "false");
  AppSettings::set(settings);
  Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}, "en"));
  MenuSceneParts parts;
  WARDROBE* wardrobe = nullptr;
  game->registerScene("Menu", [&](engine::Engine& e) {
    parts = buildMenuScene(e, {[&](MenuSceneParts& p) { wardrobe = &buildWardrobeSlot(p); }});
  });
  game.loadScene("Menu");
  game.frames(2);
  ASSERT_NE(wardrobe, nullptr);
  EXPECT_EQ(parts.menu->_wardrobe.get(), wardrobe);
  EXPECT_EQ(parts.login->_wardrobe.get(), wardrobe);
  EXPECT_EQ(parts.createAccount->_wardrobe.get(), wardrobe);
  const json::Value dekor = parts.menu->makeDataForStartGame(1).field("dekor");
  EXPECT_EQ(dekor, wardrobe->getDekorString());
  EXPECT_EQ(dekor.field("15,1").text(), "13");
  EXPECT_EQ(dekor.field("DekorDoor").text(), "504");
  // Shown in its slot, it loads. The room is drawn in the world, under the screen's canvas, so the
  // menu shows the wardrobe with the sign-in and the hub's middle hidden, as it shows its panels.
  parts.login->_ui->setActive(false);
  parts.wardrobe->setActive(true);
  wardrobe->gameObject().setActive(true);
  game.seconds(0.7);
  EXPECT_TRUE(wardrobe->isLoaded());
  game.frames(3);
  engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(renderer->savePng(game->assets().root().parent_path() / "screenshots" / "wardrobe_in_menu.png"));
  // The close button hides the wardrobe and its room and tells the menu.
  int closed = 0;
  wardrobe->onClosed.connect(*wardrobe, [&] { ++closed; });
  game.click("Canvas/Slots/Wardrobe/WARDROBE/Top/Close");
  EXPECT_FALSE(wardrobe->gameObject().activeSelf());
  EXPECT_FALSE(wardrobe->constructor->activeSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(game.errors().empty());
  for (auto* link : game->findObjectsOfType<SocketIOComponent>(true)) link->Close();
  Main::_menuController.reset();
  AppSettings::set(services::Settings());
  MyParametrs::resetAll();
  txt::resetForTests();
}

}  // namespace
