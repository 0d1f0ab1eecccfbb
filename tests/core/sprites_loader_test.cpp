/*
 * Checks that loading fills the SPRITES registry and the decor catalogue, first with fake pictures
 * and then through the engine itself. The first test hands the loader a FakePictures object, so it
 * can declare one picture missing and compare the names that arrive. The second collects ranks,
 * stars, doors, frames, decor, backs and lights into one list and requires a real size of every
 * picture in it. Both load the registry first and the catalogue's pictures after it.
 */
#include "core/sprites/SpritesLoader.h"

#include <gtest/gtest.h>

#include "core/templates/DekorAssets.h"
#include "engine/render/render_system.h"
#include "fake_pictures.h"
#include "support/test_engine.h"

namespace {

class SpritesLoaderTest : public ::testing::Test {
 protected:
  const engine::Assets& assets() { return game->assets(); }
  engine::TestEngine game;
};

TEST_F(SpritesLoaderTest, TheLoaderFillsTheRegistryFromTheAssets) {
  SPRITES& sprites = game.create("SPRITES").addComponent<SPRITES>();
  FakePictures pictures;
  // Has to be set before load, which asks for the pictures.
  pictures.missing = {"Doors/Door501"};
  // std::ref passes this very object instead of a copy, here and for the catalogue below.
  SpritesLoader::load(sprites, std::ref(pictures), assets());
  ASSERT_EQ(sprites.allRang.size(), 30u);
  for (int rang = 1; rang <= 30; ++rang) EXPECT_EQ(SPRITES::nameOf(sprites.allRang[rang - 1]), std::to_string(rang));
  // A rank past the end gives the last badge: 35 with 30 badges gives "30".
  EXPECT_EQ(SPRITES::nameOf(sprites.getRang(35)), "30");
  ASSERT_EQ(sprites.starsOfRang.size(), 2u);
  EXPECT_EQ(SPRITES::nameOf(sprites.starsOfRang[0]), "StarOff");
  EXPECT_EQ(SPRITES::nameOf(sprites.starsOfRang[1]), "StarOn");
  EXPECT_EQ(SPRITES::nameOf(sprites.getDoor("504")), "Door504");
  EXPECT_EQ(SPRITES::nameOf(sprites.getDoorRamka("504")), "Ramka504");
  EXPECT_EQ(sprites.getDoor("501"), nullptr);  // a missing picture keeps its place in the list
  // Door501 counts although it is null; dropping it would leave the doors one short of their
  // frames.
  EXPECT_EQ(sprites.allSprite_doors.size(), sprites.allSprite_doorsRamka.size());
  EXPECT_EQ(sprites.getLight("700")->serverName, "700");

  AllObjectsToLoad1 catalogue = DekorAssets::loadCatalogue(assets());
  SpritesLoader::loadPictures(catalogue, std::ref(pictures));
  EXPECT_EQ(SPRITES::nameOf(catalogue.find("12_Dekor")->spriteRender), "12");
}

TEST(DekorPicturesTest, EveryPictureLoadsThroughTheEngine) {
  engine::TestEngineOptions options;
  options.offscreen = true;
  engine::TestEngine game(options);
  SPRITES& sprites = game.create("SPRITES").addComponent<SPRITES>();
  SpritesLoader::load(sprites, game.engine());
  AllObjectsToLoad1 catalogue = DekorAssets::loadCatalogue(game->assets());
  SpritesLoader::loadPictures(catalogue, SpritesLoader::picturesOf(game.engine()));
  // A copy, so the appends below leave the registry's own rank list as it was.
  std::vector<engine::Sprite> all = sprites.allRang;
  all.insert(all.end(), sprites.starsOfRang.begin(), sprites.starsOfRang.end());
  all.insert(all.end(), sprites.allSprite_doors.begin(), sprites.allSprite_doors.end());
  all.insert(all.end(), sprites.allSprite_doorsRamka.begin(), sprites.allSprite_doorsRamka.end());
  for (const auto& object : catalogue.arAllDekorObjects) all.push_back(object->spriteRender);
  // Backs and lights are known here by picture name, so each picture is fetched by folder and
  // name.
  for (const auto& back : DekorAssets::loadBacks(game->assets()))
    all.push_back(engine::RenderSystem::of(game.engine()).picture("Backs/" + back.nameOfSprite));
  for (const auto& light : sprites.allLights)
    all.push_back(engine::RenderSystem::of(game.engine()).picture("Lights/" + light->nameOfSprite));
  for (const auto& sprite : all) {
    // Stops the test on a null picture, which the next lines would dereference.
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->width(), 0) << sprite->name();
    EXPECT_GT(sprite->height(), 0) << sprite->name();
  }
  EXPECT_EQ(sprites.getRang(30)->name(), "Ranks/30");
  // Checked last, so that a warning or error from any of the loads above counts.
  EXPECT_TRUE(game.warnings().empty());
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace
