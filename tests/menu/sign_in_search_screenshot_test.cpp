// The sign-in screen after a refused sign-in (the toast and the buttons) and the search while
// training games are due, drawn at the reference size, at half of it and on a wide phone.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/render/render_system.h"
#include "menu_fixture.h"

namespace engine {
// Names a screen size in the test's listing as width x height.
static void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
}  // namespace engine

namespace {

class SignInSearchScreenshotTest : public MenuFixture, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  SignInSearchScreenshotTest() : MenuFixture(options()) {}

  static engine::TestEngineOptions options() {
    engine::TestEngineOptions options;
    options.screen = GetParam();
    options.offscreen = true;
    return options;
  }

  void shot(const std::string& name) {
    game.frames(2);
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    const engine::ScreenSize size = GetParam();
    const auto file = game->assets().root().parent_path() / "screenshots" /
                      (name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
    EXPECT_TRUE(renderer->savePng(file));
    EXPECT_TRUE(std::filesystem::exists(file));
  }
};

TEST_P(SignInSearchScreenshotTest, ARefusedSignInAndTheTrainingSearch) {
  const std::string panel = "Canvas/LoginController/LoginUI/LoginPanel/";
  loadMenu();
  ASSERT_TRUE(runUntil([&] { return shown(panel + "DesktopTestButton"); }));
  game.click(panel + "DesktopTestButton");
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(waitSent("login"));
  server->submit(R"({"send":"resultLogin","data":{"err":1,"errorText":"This account is blocked until 01.02.2027"}})");
  ASSERT_TRUE(runUntil([&] { return shown(panel + "DesktopTestButton") && shown("Canvas/ErrorMessage"); }));
  shot("sign_in_refused");

  game.click(panel + "DesktopTestButton");
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(waitSent("login", 2));
  server->submit(resultLogin(profile("Ivan", 1)));
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Menu/MenuUI"); }));
  game.seconds(ErrorMessage::shownSeconds);  // the refusal's toast has gone
  game.click("Canvas/Menu/MenuUI/StartSearch");
  ASSERT_TRUE(waitSent("addSearcher"));
  game.seconds(12.05);
  shot("search_training");
  EXPECT_TRUE(game.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, SignInSearchScreenshotTest,
                         ::testing::Values(engine::ScreenSize{2000, 1080}, engine::ScreenSize{1000, 540},
                                           engine::ScreenSize{2400, 1080}),
                         [](const ::testing::TestParamInfo<engine::ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
