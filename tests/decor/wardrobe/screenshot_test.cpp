// Pictures of the wardrobe, each editor and the room preview, for a look by eye.
#include "wardrobe_fixture.h"

namespace {

class WardrobeScreens : public WardrobeTest {
 protected:
  WardrobeScreens() : WardrobeTest(offscreen()) {}
  static engine::TestEngineOptions offscreen() {
    engine::TestEngineOptions options;
    options.offscreen = true;
    return options;
  }
};

TEST_F(WardrobeScreens, EveryPanelOfTheWardrobe) {
  MyParametrs::dekorBuy = "5/1001";
  open();
  game.frames(3);
  savePng("wardrobe");
  wardrobe->onObjectsMenuOpen();
  game.frames(3);
  savePng("wardrobe_objects_places");
  game.click(slot(9.2f).gameObject());
  game.frames(3);
  savePng("wardrobe_objects_list");
  wardrobe->onBacksMenuOpen();
  game.frames(3);
  savePng("wardrobe_backs");
  wardrobe->onDoorMenuOpen();
  game.frames(3);
  savePng("wardrobe_doors");
  wardrobe->onLightMenuOpen();
  game.frames(3);
  savePng("wardrobe_lights_night");
  wardrobe->show();
  wardrobe->dekorPreview->onPreviewClick();
  game.frames(3);
  savePng("wardrobe_preview");
  wardrobe->dekorPreview->onPreviewExit();
  wardrobe->onBuyDekorClick("1002", "Серый камень", 30, 0);
  game.frames(3);
  savePng("wardrobe_buy_dialog");
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace
