#include <gtest/gtest.h>

#include <string>

#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "menu/hub/MenuScene.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

// The sign-in screen's skyline runs along the bottom from one edge of the window to the other at the
// phone's size, the reference size and a wide screen; each is written as menu_sign_in_<w>x<h>.png.
TEST(SignInSkylineTest, TheSkylineReachesBothEdgesOfEveryWindow) {
  for (const engine::ScreenSize size :
       {engine::ScreenSize{1000, 540}, engine::ScreenSize{2000, 1080}, engine::ScreenSize{2400, 1080}}) {
    const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    SCOPED_TRACE(name);
    engine::TestEngineOptions options;
    options.offscreen = true;
    options.screen = size;
    engine::TestEngine game(options);
    MyParametrs::resetAll();
    txt::resetForTests();
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}));
    game->registerScene("Menu", [](engine::Engine& e) { buildMenuScene(e); });
    game.loadScene("Menu");
    game.frames(3);
    engine::RectTransform& sky = engine::RectTransform::of(game.find("Canvas/LoginController/LoginUI/Skyline"));
    ASSERT_NE(sky.canvas(), nullptr);
    const engine::RectF onScreen = sky.canvas()->toScreen(sky.rect());
    EXPECT_NEAR(onScreen.x, 0, 1);
    EXPECT_NEAR(onScreen.x + onScreen.w, size.width, 1);
    EXPECT_NEAR(onScreen.y + onScreen.h, size.height, 1);  // standing on the bottom edge
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(
        renderer->savePng(game->assets().root().parent_path() / "screenshots" / ("menu_sign_in_" + name + ".png")));
    MyParametrs::resetAll();
  }
}

}  // namespace
