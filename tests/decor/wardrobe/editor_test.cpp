// The object editor and the three style editors, driven through clicks on the room and the lists.
#include "decor/BackOnUI.h"
#include "decor/DoorInDekor.h"
#include "decor/DropdownController.h"
#include "engine/backend/picture_header.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "wardrobe_fixture.h"

namespace {

class EditorTest : public WardrobeTest {
 protected:
  void SetUp() override { WardrobeTest::SetUp(); }
  void openObjects() {
    open();
    game.click("Canvas/WARDROBE/Categories/Objects");
    ASSERT_TRUE(wardrobe->objectsController->gameObject().activeSelf());
    game.frames(2);
  }
  // A place of the room, chosen from the place prompt (only the listed place stays marked).
  void clickPlace(float place) {
    if (!wardrobe->objectsController->_txtSelectPlace->activeSelf()) game.click("Canvas/WARDROBE/Objects/Places");
    game.click(slot(place).gameObject());
    game.frames(2);
  }
  engine::Color colourOf(const DekorItemButton& button) { return button._imgBack->color; }
  // The button shown first in an editor's list.
  template <class Button>
  Button& first(engine::GameObject& content) {
    return *content.child(0).getComponent<Button>();
  }
};

TEST_F(EditorTest, PlacingAndRemovingThroughTheRoom) {
  openObjects();
  // Every place of the room is marked; the prompt shows, not the list.
  for (const auto& s : wardrobe->objectsController->_arAllObjectsToSelect) EXPECT_TRUE(s->imageToSelect->activeSelf());
  EXPECT_TRUE(wardrobe->objectsController->_txtSelectPlace->activeSelf());
  clickPlace(9.2f);
  EXPECT_EQ(game.textOf("Canvas/WARDROBE/Objects/ListPanel/Title"), "Место 9,2");
  EXPECT_FALSE(wardrobe->objectsController->_txtSelectPlace->activeSelf());
  EXPECT_TRUE(slot(9.2f).imageToSelect->activeSelf());
  EXPECT_FALSE(slot(1).imageToSelect->activeSelf());
  // The object standing there comes first and is selected in green (free objects are owned).
  EXPECT_EQ(listed(), (std::vector<std::string>{"4", "13"}));
  EXPECT_EQ(colourOf(button("4")), DekorItemButton::selectedOwned);
  // The radio replaces the flower.
  game.click(button("13").gameObject());
  EXPECT_EQ(stored("Dekor-Ivan-9,2"), "13");
  EXPECT_EQ(standing(9.2f), "13");
  EXPECT_EQ(colourOf(button("13")), DekorItemButton::selectedOwned);
  EXPECT_EQ(colourOf(button("4")), DekorItemButton::notSelected);
  // Clicking it again takes it off: the file keeps "", nothing stays selected, the place stays empty.
  game.click(button("13").gameObject());
  EXPECT_EQ(stored("Dekor-Ivan-9,2"), "");
  EXPECT_EQ(standing(9.2f), "");
  EXPECT_EQ(colourOf(button("13")), DekorItemButton::notSelected);
  EXPECT_FALSE(wardrobe->getDekorString().has("9,2"));
  // Back to the places: every mark again; the last place opens its list like any other.
  game.click("Canvas/WARDROBE/Objects/Places");
  EXPECT_TRUE(slot(1).imageToSelect->activeSelf());
  clickPlace(9.2f);
  EXPECT_FALSE(wardrobe->objectsController->_txtSelectPlace->activeSelf());
  EXPECT_EQ(game.textOf("Canvas/WARDROBE/Objects/ListPanel/Title"), "Место 9,2");
  EXPECT_EQ(listed(), (std::vector<std::string>{"4", "13"}));
  EXPECT_FALSE(slot(1).imageToSelect->activeSelf());
  // Leaving the editor brings the category menu back and hides the marks.
  game.click("Canvas/WARDROBE/Objects/Exit");
  EXPECT_TRUE(wardrobe->dropdownController->gameObject().activeSelf());
  EXPECT_FALSE(wardrobe->objectsController->gameObject().activeSelf());
  EXPECT_FALSE(slot(1).imageToSelect->activeSelf());
  // Marks hidden: a tap on a place does nothing.
  game.click(slot(1).gameObject());
  EXPECT_FALSE(wardrobe->objectsController->gameObject().activeSelf());
}

// Candles (5) are counted per copy; places 2, 4 and 10 take them, 10 also takes the globe (7).
TEST_F(EditorTest, ByCountStockFollowsEveryPlacementAndRemoval) {
  MyParametrs::dekorBuy = "5/5";
  openObjects();
  const auto candle = catalogueObject("5");
  EXPECT_EQ(candle->count, 2);
  clickPlace(2);
  game.click(button("5").gameObject());
  EXPECT_EQ(candle->count, 1);
  game.frames(1);
  EXPECT_EQ(game.textOf(button("5")._txtCount->gameObject()), "X1");
  EXPECT_TRUE(button("5")._txtCount->gameObject().parent()->activeSelf());
  clickPlace(10);
  game.click(button("5").gameObject());
  EXPECT_EQ(candle->count, 0);
  game.frames(1);
  EXPECT_FALSE(button("5")._txtCount->gameObject().parent()->activeSelf()) << "no copy left: the badge hides";
  // Stock 0: not offered on a third place, still listed (first) where it stands.
  clickPlace(4);
  EXPECT_EQ(listed(), (std::vector<std::string>{}));
  clickPlace(10);
  EXPECT_EQ(listed(), (std::vector<std::string>{"5", "7"}));
  // The globe (not counted) replaces a candle: the candle goes back to stock.
  game.click(button("7").gameObject());
  EXPECT_EQ(candle->count, 1);
  EXPECT_EQ(standing(10), "7");
  // Taking the other candle off returns it too.
  clickPlace(2);
  game.click(button("5").gameObject());
  EXPECT_EQ(candle->count, 2);
  EXPECT_EQ(stored("Dekor-Ivan-2"), "");
}

TEST_F(EditorTest, ANotOwnedObjectCanStandAndShowsRed) {
  openObjects();
  clickPlace(5);
  // The globe costs 25 diamonds and is not owned; the chair is free; no candle is owned.
  EXPECT_EQ(listed(), (std::vector<std::string>{"2", "7"}));
  ObjectOnUI& globe = button("7");
  EXPECT_TRUE(globe._btnDiamond->activeSelf());
  EXPECT_FALSE(globe._btnDollar->activeSelf());
  EXPECT_EQ(game.textOf(*globe._btnDiamond.get()), "25");
  game.click(globe.gameObject());
  EXPECT_EQ(colourOf(globe), DekorItemButton::selectedNotOwned);
  EXPECT_EQ(wardrobe->getDekorString().field("5").text(), "7");
}

struct StyleCase {
  const char* category;
  const char* file;
};

TEST_F(EditorTest, ChoosingEachStyleSavesItAndShowsItInTheRoom) {
  open();
  // Backgrounds: the one in use is first and selected; a choice writes at once and repaints the room.
  game.click("Canvas/WARDROBE/Categories/Backs");
  game.frames(2);
  auto& backs = *wardrobe->backsController;
  ASSERT_EQ(backs._arCreatedButtons.size(), 4u);
  EXPECT_EQ(backs._arCreatedButtons[0]->backObject->serverName, "1000");
  EXPECT_TRUE(backs._arCreatedButtons[0]->isSelected);
  game.click(backs._arCreatedButtons[2]->gameObject());
  EXPECT_EQ(stored("DekorBack-Ivan"), "1002");
  EXPECT_EQ(backs._spriteOfBack->sprite->name(), "Backs/Back1002");
  EXPECT_EQ(colourOf(*backs._arCreatedButtons[2]), DekorItemButton::selectedNotOwned);
  game.click("Canvas/WARDROBE/BacksEditor/Exit");
  EXPECT_TRUE(wardrobe->dropdownController->gameObject().activeSelf());
  EXPECT_EQ(backs._spriteOfBack->sprite->name(), "Backs/Back1002");

  // Doors: every door of the room takes the style's pictures.
  game.click("Canvas/WARDROBE/Categories/Doors");
  game.frames(2);
  auto& doors = *wardrobe->doorController;
  EXPECT_EQ(first<DoorOnUI>(*doors._contentForObjects).doorObject->serverName, "504");
  EXPECT_TRUE(first<DoorOnUI>(*doors._contentForObjects).isSelected);
  game.click(doors._arCreatedButtons[2]->gameObject());
  EXPECT_EQ(stored("DekorDoor-Ivan"), "502");
  for (const auto& door : doors._arAllDoors) EXPECT_EQ(door->doorSprite(), sprites->allSprite_doors[2]);
  game.click("Canvas/WARDROBE/DoorsEditor/Exit");

  // Lights: opening by day switches the preview to night; a choice colours the lamps and the night.
  auto& preview = *wardrobe->dekorPreview;
  ASSERT_FALSE(preview.isNight);
  game.click("Canvas/WARDROBE/Categories/Lights");
  game.frames(2);
  EXPECT_TRUE(preview.isNight);
  EXPECT_EQ(game.textOf("Canvas/WARDROBE/Top/NightOrDay"), txt::day());
  auto& lights = *wardrobe->lightController;
  const IDekorLight& red = *lights._arCreatedButtons[2]->backObject;
  game.click(lights._arCreatedButtons[2]->gameObject());
  EXPECT_EQ(stored("DekorLight-Ivan"), "702");
  for (const auto& lamp : lights._arLights) {
    EXPECT_EQ(lamp->color, red.color);
    EXPECT_TRUE(lamp->gameObject().activeSelf());
  }
  EXPECT_EQ(lights._globalLight->color, red.colorGlobal);
  // Back to day: white, lamps off; the button offers the night again.
  game.click("Canvas/WARDROBE/Top/NightOrDay");
  EXPECT_EQ(lights._globalLight->color, engine::Color::white());
  for (const auto& lamp : lights._arLights) EXPECT_FALSE(lamp->gameObject().activeSelf());
  EXPECT_EQ(game.textOf("Canvas/WARDROBE/Top/NightOrDay"), txt::night());
  const json::Value dekor = wardrobe->getDekorString();
  EXPECT_EQ(dekor.field("DekorBack").text(), "1002");
  EXPECT_EQ(dekor.field("DekorDoor").text(), "502");
  EXPECT_EQ(dekor.field("DekorLight").text(), "702");
}

// A background is listed as a small picture of it, framed in its swatch colour, not as a bare tile.
TEST_F(EditorTest, EachBackgroundIsListedAsASmallPictureOfIt) {
  open();
  game.click("Canvas/WARDROBE/Categories/Backs");
  game.frames(2);
  const auto& buttons = wardrobe->backsController->_arCreatedButtons;
  ASSERT_EQ(buttons.size(), 4u);
  for (const auto& button : buttons) {
    const IDekorBack& back = *button->backObject;
    EXPECT_EQ(button->_imgColor->color, back.color) << back.serverName;
    EXPECT_EQ(button->_imgPicture->spritePath(), BackOnUI::thumbnailFolder + back.nameOfSprite);
    const auto file = game->assets().readText(button->_imgPicture->spritePath(), {".svg"});
    ASSERT_TRUE(file) << back.serverName << ": the thumbnail is an asset";
    const auto size = engine::svgSize(*file);
    ASSERT_TRUE(size) << back.serverName << ": the thumbnail is a picture";
    EXPECT_LE(size->width, 256) << "a thumbnail, not the room's whole picture";
  }
}

TEST_F(EditorTest, SavedStylesApplyAtTheFirstLoadAndTheGlobalLightWaitsForTheNight) {
  FileReader::WriteStringNoLine("DekorBack-Ivan", "1003");
  FileReader::WriteStringNoLine("DekorDoor-Ivan", "505");
  FileReader::WriteStringNoLine("DekorLight-Ivan", "701");
  open();
  EXPECT_EQ(wardrobe->backsController->_spriteOfBack->sprite->name(), "Backs/Back1003");
  EXPECT_EQ(wardrobe->doorController->_selectedDoor, "505");
  EXPECT_EQ(wardrobe->doorController->_arAllDoors[0]->doorSprite(), sprites->allSprite_doors[5]);
  auto& lights = *wardrobe->lightController;
  EXPECT_EQ(lights.selectedLight, "701");
  EXPECT_EQ(lights._globalLight->color, engine::Color::white());
  wardrobe->onNightClick();
  EXPECT_EQ(lights._globalLight->color, lights._arDekorBacks[1]->colorGlobal);
  // The styles in use are listed first.
  wardrobe->onDoorMenuOpen();
  EXPECT_EQ(first<DoorOnUI>(*wardrobe->doorController->_contentForObjects).doorObject->serverName, "505");
  wardrobe->onLightMenuOpen();
  EXPECT_EQ(first<LightOnUI>(*lights._contentForObjects).backObject->serverName, "701");
  EXPECT_TRUE(first<LightOnUI>(*lights._contentForObjects).isSelected);
}

TEST_F(EditorTest, FreeStylesShowNoBuyButtonAndCountAsOwned) {
  open();
  wardrobe->onDoorMenuOpen();
  for (const auto& button : wardrobe->doorController->_arCreatedButtons) {
    const bool free = button->doorObject->priceDiamond == 0 && button->doorObject->priceDollars == 0;
    EXPECT_EQ(button->doorObject->isBuy, free) << button->doorObject->serverName;
    EXPECT_EQ(button->_btnDiamond->activeSelf(), button->doorObject->priceDiamond != 0 && !free);
    EXPECT_EQ(button->_btnDollar->activeSelf(), button->doorObject->priceDollars != 0 && !free);
  }
}

}  // namespace
