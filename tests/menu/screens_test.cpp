/*
 * Draws the menu scene in three states per language and saves a PNG of each. One engine is built
 * per pass; the scene's parts are then switched on and off by hand instead of through a sign-in.
 * MyParametrs is static and outlives the engine, so it is reset at both ends of a pass.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/render/render_system.h"
#include "menu/hub/CreateAccount.h"
#include "menu/hub/LoginController.h"
#include "menu/hub/MenuController.h"
#include "menu/hub/MenuScene.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

// Writes the sign-in screen, the nickname panel and the menu hub in each language.
TEST(MenuScreensTest, SignInNicknameAndHubAreDrawn) {
  for (const std::string language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    engine::TestEngineOptions options;
    options.offscreen = true;
    engine::TestEngine game(options);
    MyParametrs::resetAll();
    txt::resetForTests();
    // Chosen before the scene is loaded, so that the builder already finds the texts of this
    // pass's language.
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), language, logging::LogSink{}));
    MenuSceneParts parts;
    // The builder fills parts when the scene is loaded; until then it holds nothing to use.
    game->registerScene("Menu", [&](engine::Engine& e) { parts = buildMenuScene(e); });
    game.loadScene("Menu");
    game.frames(3);
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    // A null renderer ends the whole test, not just this language, because the lines below
    // dereference it.
    ASSERT_NE(renderer, nullptr);
    const auto dir = game->assets().root().parent_path() / "screenshots";
    EXPECT_TRUE(renderer->savePng(dir / ("menu_sign_in_" + language + ".png")));

    parts.createAccount->gameObject().setActive(true);
    parts.login->_loginParent->setActive(false);
    game.frames(2);
    EXPECT_TRUE(renderer->savePng(dir / ("menu_nickname_" + language + ".png")));

    MyParametrs::nick = "Don_Corleone";
    MyParametrs::money = 12500;
    MyParametrs::diamond = 7;
    parts.login->gameObject().setActive(false);
    parts.menu->gameObject().setActive(true);
    parts.menu->_text_Nick->setText(MyParametrs::nick);
    game.frames(2);
    EXPECT_TRUE(renderer->savePng(dir / ("menu_hub_" + language + ".png")));
    EXPECT_TRUE(game.errors().empty());
    MyParametrs::resetAll();
  }
}

}  // namespace
