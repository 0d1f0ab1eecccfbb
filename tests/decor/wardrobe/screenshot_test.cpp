// Pictures of the wardrobe, each editor and the room preview, for a look by eye: at the reference
// size, at half of it and on a wide phone, in both languages.
#include <ostream>
#include <tuple>

#include "wardrobe_fixture.h"

namespace engine {
// Names a screen size in the test's listing as width x height.
static void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
}  // namespace engine

namespace {

using Shot = std::tuple<engine::ScreenSize, const char*>;

// Runs the wardrobe once for each pair of screen size and language.
class WardrobeScreens : public WardrobeTest, public ::testing::WithParamInterface<Shot> {
 protected:
  // offscreen() is static because it runs before the base class exists. GetParam() can be read
  // this early because gtest sets the parameter before it constructs the test.
  WardrobeScreens() : WardrobeTest(offscreen(), std::get<1>(GetParam())) {}
  static engine::TestEngineOptions offscreen() {
    engine::TestEngineOptions options;
    options.offscreen = true;
    options.screen = std::get<0>(GetParam());
    return options;
  }
  // Size and language go into the name so that runs don't overwrite each other, as in
  // wardrobe_ru_2000x1080.
  void shot(const std::string& name) {
    game.frames(3);
    const engine::ScreenSize size = std::get<0>(GetParam());
    savePng(name + "_" + language + "_" + std::to_string(size.width) + "x" + std::to_string(size.height));
  }
};

TEST_P(WardrobeScreens, EveryPanelOfTheWardrobe) {
  MyParametrs::dekorBuy = "5/1001";
  open();
  shot("wardrobe");
  wardrobe->onObjectsMenuOpen();
  shot("wardrobe_objects_places");
  game.click(slot(9.2f).gameObject());
  shot("wardrobe_objects_list");
  wardrobe->objectsController->onExitClick();
  wardrobe->onBacksMenuOpen();
  shot("wardrobe_backs");
  wardrobe->onDoorMenuOpen();
  shot("wardrobe_doors");
  wardrobe->onLightMenuOpen();
  shot("wardrobe_lights_night");
  wardrobe->show();
  wardrobe->dekorPreview->onPreviewClick();
  shot("wardrobe_preview");
  // The preview moves the camera and puts the canvas in world space, so it is left before the
  // dialog's picture.
  wardrobe->dekorPreview->onPreviewExit();
  wardrobe->onBuyDekorClick("1002", "Серый камень", 30, 0);
  shot("wardrobe_buy_dialog");
  // Beyond the files being saved, an empty error log is all that is checked automatically.
  EXPECT_TRUE(game.errors().empty());
}

// Three sizes by two languages make six runs.
INSTANTIATE_TEST_SUITE_P(Screens, WardrobeScreens,
                         ::testing::Combine(::testing::Values(engine::ScreenSize{2000, 1080},
                                                              engine::ScreenSize{1000, 540},
                                                              engine::ScreenSize{2400, 1080}),
                                            ::testing::Values("ru", "en")),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           const engine::ScreenSize size = std::get<0>(info.param);
                           // Gives names such as 2000x1080_ru, within the letters, digits and
                           // underscores gtest accepts.
                           return std::to_string(size.width) + "x" + std::to_string(size.height) + "_" +
                                  std::get<1>(info.param);
                         });

}  // namespace
