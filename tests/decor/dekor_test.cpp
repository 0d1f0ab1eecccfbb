/*
 * Checks how decor templates are turned from JSON into objects, and that the assets agree with one
 * another. The first tests need no engine: they call static readers and name helpers on literals.
 * The next ones start an engine and walk its catalogue, doors, lights and backgrounds, looking up
 * the pictures these refer to. The last one builds a small asset tree in a temporary folder to
 * show what becomes of damaged templates. Warnings link the last two groups: sound assets leave
 * none, and a damaged catalogue entry is dropped with one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/templates/DekorAssets.h"
#include "core/templates/IDekorObject.h"
#include "support/test_engine.h"

namespace {

// The cut falls at the first underscore, so 12_blue_Dekor gives 12 and not 12_blue. A name with no
// underscore is returned whole, and one that starts with it gives an empty text.
TEST(DekorTemplateTest, ServerNameIsTheTemplateNameUpToTheFirstUnderscore) {
  const std::pair<const char*, const char*> cases[] = {{"12_Dekor", "12"}, {"12_blue_Dekor", "12"}, {"3_Dekor", "3"},
                                                       {"12", "12"},       {"_Dekor", ""},          {"", ""}};
  for (const auto& [name, server] : cases) EXPECT_EQ(IDekorObject::serverNameOf(name), server) << name;
  IDekorObject object;
  object.name = "12_blue_Dekor";
  EXPECT_EQ(object.serverName(), "12");
  // The way back yields the plain form: the middle part of 12_blue_Dekor cannot be regained from
  // its server name.
  EXPECT_EQ(IDekorObject::templateNameOf("12"), "12_Dekor");
}

TEST(DekorTemplateTest, CreateChoosesTheMaskInteraction) {
  IDekorObject object;
  object.create(false);
  EXPECT_EQ(object.maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
  // The same object is created again, so the call must overwrite the VisibleInsideMask left by the
  // first one.
  object.create(true);
  EXPECT_EQ(object.maskInteraction, engine::SpriteMaskInteraction::None);
}

TEST(DekorTemplateTest, Colours) {
  // Two hex digits make a channel, scaled so that FF is 1. Six digits leave alpha at 1; eight
  // carry it last, so #00ff0000 is green with alpha 0. Lower-case digits count as well.
  EXPECT_EQ(DekorAssets::readColor("#FF0000"), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(DekorAssets::readColor("#00ff0000"), (engine::Color{0, 1, 0, 0}));
  // Rich-text forms (names, quotes) are not decor colours.
  for (const char* bad : {"", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FFF", "red", "\"#FF0000\""})
    EXPECT_THROW(DekorAssets::readColor(bad), std::invalid_argument) << bad;
}

// Each template keeps its shop part under its own name key; the part reads the same everywhere.
TEST(DekorTemplateTest, EveryReaderFillsTheShopPartFromItsOwnNameKey) {
  // A fragment without braces: the literals before it end with a comma, and the closing brace is
  // added after it.
  const std::string prices = R"("priceDollars":300,"priceDiamond":7,"isBuy":true)";
  const IDekorBack back = DekorAssets::readBack(json::parse(
      R"({"nameOfSprite":"Back1001","serverName":"1001","color":"#102030","nameOfBack":"Sea",)" + prices + "}"));
  const IDekorDoor door =
      DekorAssets::readDoor(json::parse(R"({"serverName":"501","nameOfObject":"Oak",)" + prices + "}"));
  const IDekorLight light = DekorAssets::readLight(json::parse(
      R"({"nameOfSprite":"Light701","serverName":"701","color":"#FFFFFF","colorGlobal":"#000000","nameOfBack":"Cold",)" +
      prices + "}"));
  const IDekorObject object = DekorAssets::readObject(json::parse(
      R"({"name":"3_Dekor","sprite":"Decor/3","arPlacesForObjects":[],"nameOfObject":"Lamp",)" + prices + "}"));
  EXPECT_EQ(back.nameOfBack(), "Sea");
  EXPECT_EQ(door.nameOfObject(), "Oak");
  EXPECT_EQ(light.nameOfBack(), "Cold");
  EXPECT_EQ(object.nameOfObject(), "Lamp");
  // Pointers to the shared base let one loop check all four templates, whichever key the shown
  // name was read from.
  const std::pair<const DekorShopItem*, const char*> items[] = {
      {&back, "Sea"}, {&door, "Oak"}, {&light, "Cold"}, {&object, "Lamp"}};
  for (const auto& [item, name] : items) {
    EXPECT_EQ(item->shownName, name);
    EXPECT_EQ(item->priceDollars, 300) << name;
    EXPECT_EQ(item->priceDiamond, 7) << name;
    EXPECT_TRUE(item->isBuy) << name;
  }
  // The other template's key is not read: such a record has no shown name.
  EXPECT_THROW(DekorAssets::readBack(json::parse(
                   R"({"nameOfSprite":"Back1001","serverName":"1001","color":"#102030","nameOfObject":"Sea"})")),
               json::Error);
  EXPECT_THROW(DekorAssets::readDoor(json::parse(R"({"serverName":"501","nameOfBack":"Oak"})")), json::Error);
}

// gtest builds a new fixture object for each test, so every test has its own engine and sees no
// warnings from another.
class DekorAssetsTest : public ::testing::Test {
 protected:
  const engine::Assets& assets() { return game->assets(); }
  engine::TestEngine game;
};

TEST_F(DekorAssetsTest, TheCatalogueListsEveryTemplateWithItsPicture) {
  const AllObjectsToLoad1 catalogue = DekorAssets::loadCatalogue(assets());
  // Fatal on a mismatch, because the loop below ties index i to server name i + 1: index 0 is
  // object 1 and index 13 is object 14.
  ASSERT_EQ(catalogue.arAllDekorObjects.size(), 14u);
  for (std::size_t i = 0; i < catalogue.arAllDekorObjects.size(); ++i) {
    const IDekorObject& object = *catalogue.arAllDekorObjects[i];
    EXPECT_EQ(object.serverName(), std::to_string(i + 1));
    // Addresses are compared: find must hand out the object held in the list, not an equal copy.
    EXPECT_EQ(catalogue.find(object.name).get(), &object);
    EXPECT_TRUE(assets().find(object.sprite, {".svg"})) << object.sprite;
    EXPECT_FALSE(object.nameOfObject().empty());
    EXPECT_FALSE(object.arPlacesForObjects.empty());
    // The template loaded alone by its path is the same.
    const auto alone = DekorAssets::loadObject(assets(), object.name);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->arPlacesForObjects.size(), object.arPlacesForObjects.size());
  }
  // One past the last template: an unknown name gives null, not an exception.
  EXPECT_EQ(catalogue.find("15_Dekor"), nullptr);
  EXPECT_TRUE(game.warnings().empty());
}

TEST_F(DekorAssetsTest, EveryPlaceOfTheDefaultRoomHasItsObject) {
  // Pairs of place and server name. An object may stand on several places: 4 is on 1.1, 9.2 and
  // 12.
  const std::pair<float, const char*> layout[] = {
      {1.1f, "4"}, {1, "3"},     {3.1f, "12"}, {6, "12"}, {7, "2"},  {8, "11"}, {9.1f, "8"},   {9.2f, "4"},
      {9, "6"},    {11.1f, "9"}, {11, "14"},   {12, "4"}, {13, "6"}, {14, "1"}, {15.1f, "13"}, {15, "10"}};
  const AllObjectsToLoad1 catalogue = DekorAssets::loadCatalogue(assets());
  for (const auto& [place, server] : layout) {
    const auto object = catalogue.find(IDekorObject::templateNameOf(server));
    ASSERT_NE(object, nullptr) << server;
    // The comparison is exact, so the place read from JSON must be held as a float: 9.2 kept as a
    // double would differ from 9.2f. The capture has an initializer because a structured binding
    // cannot be captured by its plain name before C++20.
    const bool allowed = std::any_of(object->arPlacesForObjects.begin(), object->arPlacesForObjects.end(),
                                     [place = place](const Place& p) { return p.place == place; });
    EXPECT_TRUE(allowed) << server << " on " << place;
  }
}

TEST_F(DekorAssetsTest, StylesComeInStyleOrderWithTheirPictures) {
  const auto doors = DekorAssets::loadDoors(assets());
  ASSERT_GE(doors.size(), 5u);  // the default door style is 504
  for (std::size_t i = 0; i < doors.size(); ++i) {
    // Position and server name are tied: index 4 must be 504. A gap or another order in the door
    // styles fails here.
    EXPECT_EQ(doors[i].serverName, std::to_string(500 + i));
    EXPECT_TRUE(assets().find("Doors/Door" + doors[i].serverName, {".svg"}));
    EXPECT_TRUE(assets().find("Doors/Ramka" + doors[i].serverName, {".svg"}));
  }
  const auto lights = DekorAssets::loadLights(assets());
  ASSERT_FALSE(lights.empty());
  for (std::size_t i = 0; i < lights.size(); ++i) {
    EXPECT_EQ(lights[i]->serverName, std::to_string(700 + i));
    EXPECT_TRUE(assets().find("Lights/" + lights[i]->nameOfSprite, {".svg"}));
  }
  const auto backs = DekorAssets::loadBacks(assets());
  ASSERT_FALSE(backs.empty());
  EXPECT_EQ(backs[0].serverName, "1000");  // the default background
  for (const auto& back : backs) {
    // A background needs two lookups to succeed: the picture its template names, and the one built
    // from its server name, such as Backs/Back1000 for 1000.
    EXPECT_TRUE(assets().find("Backs/" + back.nameOfSprite, {".svg"}));
    EXPECT_TRUE(assets().find("Backs/Back" + back.serverName, {".svg"}));
  }
  EXPECT_TRUE(game.warnings().empty());
}

class BrokenAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
    // afterwards the pattern holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "dekor_assets_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the assets are read.
    std::ofstream(root / path, std::ios::binary) << text;
  }
  std::filesystem::path root;
  engine::LogCapture log;
};

TEST_F(BrokenAssetsTest, MissingOrMalformedTemplatesAreLeftOutWithAWarning) {
  // Four entries, one of them usable: 2_Dekor lacks its places and shown name, 3_Dekor is not
  // JSON, and the number 4 is not a name.
  write("Objects/0_allObjects.json", R"({"arAllDekorObjects":["1_Dekor","2_Dekor","3_Dekor",4]})");
  write("Objects/1_Dekor.json", R"({"name":"1_Dekor","sprite":"Decor/1","nameOfObject":"Lamp",
      "arPlacesForObjects":[{"place":9.2,"position":[1,2,3]}]})");
  write("Objects/2_Dekor.json", R"({"name":"2_Dekor","sprite":"Decor/2"})");
  write("Objects/3_Dekor.json", "{not json");
  const engine::Assets assets(root);
  const AllObjectsToLoad1 catalogue = DekorAssets::loadCatalogue(assets);
  ASSERT_EQ(catalogue.arAllDekorObjects.size(), 1u);
  const IDekorObject& lamp = *catalogue.arAllDekorObjects[0];
  // Prices may be left out and read as 0; a place without a scale gets 1 on all axes.
  EXPECT_EQ(lamp.priceDollars, 0);
  ASSERT_EQ(lamp.arPlacesForObjects.size(), 1u);
  EXPECT_EQ(lamp.arPlacesForObjects[0].place, 9.2f);
  EXPECT_EQ(lamp.arPlacesForObjects[0].position, (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(lamp.arPlacesForObjects[0].scale, (engine::Vec3{1, 1, 1}));
  // One warning per dropped entry. It is counted before the two loads below, so whatever they log
  // does not matter.
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 3u);
  EXPECT_EQ(DekorAssets::loadObject(assets, "9_Dekor"), nullptr);
  EXPECT_TRUE(DekorAssets::loadLights(assets).empty());
}

}  // namespace
