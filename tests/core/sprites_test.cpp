/*
 * Exercises the lookups of SPRITES on a small registry filled by hand, above all what each one
 * gives when nothing matches. Roles, actions, results, paints and models are asked for by name,
 * ranks by number, and doors, frames and lights by a style number given as text. Most lookups fall
 * back to an entry of their list, so the order in which the fixture fills the lists is part of the
 * expectations. The engine's log shows which fallbacks also warn.
 */
#include "core/sprites/SPRITES.h"

#include <gtest/gtest.h>

#include "fake_pictures.h"
#include "support/test_engine.h"

namespace {

class SpritesTest : public ::testing::Test {
 protected:
  // The first entry of a list is its expected fallback: "mirnie" for roles, "don_action" for
  // actions, "kill" for results, 500 for doors and frames, 700 for lights. Reordering these lists
  // breaks the tests below.
  void SetUp() override {
    sprites = &game.create("SPRITES").addComponent<SPRITES>();
    sprites->allSprite = fakeSprites({"Roles/mirnie", "Roles/don", "Roles/sherif"});
    sprites->allSprite_action = fakeSprites({"don_action", "sherif_action", "sherif_action2"});
    sprites->allSprite_actionResult = fakeSprites({"kill", "heal"});
    sprites->allSprite_paint = fakeSprites({"paint_red", "paint_blue"});
    // Each model's builder just returns the root it is given, so no real model is needed.
    for (const char* name : {"don", "sherif"})
      sprites->allModel.emplace_back(name, [](engine::GameObject& root) -> engine::GameObject& { return root; });
    for (int rang = 1; rang <= 30; ++rang) sprites->allRang.push_back(fakeSprite("Ranks/" + std::to_string(rang)));
    sprites->allSprite_doors = fakeSprites({"Door500", "Door501", "Door502", "Door503", "Door504", "Door505"});
    sprites->allSprite_doorsRamka =
        fakeSprites({"Ramka500", "Ramka501", "Ramka502", "Ramka503", "Ramka504", "Ramka505"});
    for (const char* server : {"700", "701", "702"}) {
      auto light = std::make_shared<IDekorLight>();
      light->serverName = server;
      sprites->allLights.push_back(light);
    }
  }
  engine::TestEngine game;
  SPRITES* sprites = nullptr;
};

// One row of the lookup table. The member pointer lets a single loop drive several lookups, which
// must all share this const signature.
struct NameCase {
  engine::Sprite (SPRITES::*lookup)(std::string_view) const;
  const char* asked;
  const char* found;  // nullptr: nothing
};

// Names match by exact case, so "Don" gives the fallback "mirnie" and not "don". Paint is the one
// lookup here without a fallback: an unknown paint gives null.
TEST_F(SpritesTest, NameLookupsAndTheirFallbacks) {
  const NameCase cases[] = {
      {&SPRITES::getRole, "don", "don"},
      {&SPRITES::getRole, "sherif", "sherif"},
      {&SPRITES::getRole, "Don", "mirnie"},
      {&SPRITES::getRole, "nobody", "mirnie"},
      {&SPRITES::getRole, "", "mirnie"},
      {&SPRITES::getAction, "sherif_action2", "sherif_action2"},
      {&SPRITES::getAction, "vor_action", "don_action"},
      {&SPRITES::getActionResult, "heal", "heal"},
      {&SPRITES::getActionResult, "none", "kill"},
      {&SPRITES::getPaint, "paint_blue", "paint_blue"},
      {&SPRITES::getPaint, "paint_green", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    // The parentheses are required, since a call binds tighter than ->*.
    const engine::Sprite sprite = (sprites->*c.lookup)(c.asked);
    // Null is checked on the sprite itself, because nameOf turns a null sprite into an empty
    // string.
    if (c.found) EXPECT_EQ(SPRITES::nameOf(sprite), c.found);
    else EXPECT_EQ(sprite, nullptr);
  }
}

TEST_F(SpritesTest, ModelsAreFoundByObjectName) {
  ASSERT_NE(sprites->getModel("sherif"), nullptr);
  EXPECT_EQ(sprites->getModel("sherif")->name(), "sherif");
  // The builder sets no name, so the instance must get "sherif" from the model.
  EXPECT_EQ(sprites->getModel("sherif")->instantiate(nullptr).name(), "sherif");
  EXPECT_EQ(sprites->getModel("vor"), nullptr);
  EXPECT_EQ(sprites->getModel("Sherif"), nullptr);
}

// Numbers off either end give the last badge, so 0 and -4 show "30" and not "1".
TEST_F(SpritesTest, RankBadgeOrTheLastOne) {
  const std::pair<int, const char*> cases[] = {{1, "1"},   {2, "2"},  {30, "30"}, {31, "30"},
                                               {35, "30"}, {0, "30"}, {-4, "30"}};
  for (const auto& [rang, badge] : cases) EXPECT_EQ(SPRITES::nameOf(sprites->getRang(rang)), badge) << rang;
}

// The door field holds the number expected in both the door's and the frame's name.
struct StyleCase {
  const char* serverName;
  const char* door;
  bool warns;
};

// The whole text must be digits giving 500 to 505. Leading zeros are accepted, so "0504" is 504; a
// sign, a space, a dot, a letter or a number too large gives style 500 and a warning.
TEST_F(SpritesTest, DoorsAndFramesByStyleNumber) {
  const StyleCase cases[] = {
      {"504", "504", false}, {"500", "500", false}, {"505", "505", false},           {"0504", "504", false},
      {"506", "500", true},  {"499", "500", true},  {"-500", "500", true},           {"", "500", true},
      {"abc", "500", true},  {"504 ", "500", true}, {" 504", "500", true},           {"504.0", "500", true},
      {"+504", "500", true}, {"5O4", "500", true},  {"99999999999999", "500", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.serverName + "\"");
    // Drops the warnings of the previous case, so that the count below belongs to this one.
    game.log().clear();
    EXPECT_EQ(SPRITES::nameOf(sprites->getDoor(c.serverName)), std::string("Door") + c.door);
    EXPECT_EQ(SPRITES::nameOf(sprites->getDoorRamka(c.serverName)), std::string("Ramka") + c.door);
    // The door and the frame lookup each warn once, hence two.
    EXPECT_EQ(game.warnings().size(), c.warns ? 2u : 0u);
  }
}

TEST_F(SpritesTest, LightsByStyleNumber) {
  EXPECT_EQ(sprites->getLight("700")->serverName, "700");
  EXPECT_EQ(sprites->getLight("702")->serverName, "702");
  // 703 is one past the last light, and 504 is a valid style for doors but not for lights. Each
  // warns once, which makes the two counted below.
  EXPECT_EQ(sprites->getLight("703")->serverName, "700");
  EXPECT_EQ(sprites->getLight("504")->serverName, "700");
  EXPECT_EQ(game.warnings().size(), 2u);
}

// With no entry to fall back to, a lookup throws instead of returning null. Paints and models have
// no fallback entry, so they still answer null.
TEST_F(SpritesTest, EmptyListsFailLookupsThatFallBackToAnEntry) {
  SPRITES& empty = game.create("empty").addComponent<SPRITES>();
  EXPECT_THROW(empty.getRole("don"), std::out_of_range);
  EXPECT_THROW(empty.getAction("don_action"), std::out_of_range);
  EXPECT_THROW(empty.getActionResult("kill"), std::out_of_range);
  EXPECT_THROW(empty.getRang(3), std::out_of_range);
  EXPECT_THROW(empty.getDoor("504"), std::out_of_range);
  EXPECT_THROW(empty.getDoorRamka("504"), std::out_of_range);
  EXPECT_THROW(empty.getLight("700"), std::out_of_range);
  EXPECT_EQ(empty.getPaint("paint_red"), nullptr);
  EXPECT_EQ(empty.getModel("don"), nullptr);
}

// The name is what follows the last slash, so a path ending in a slash has an empty name, as a
// null sprite does.
TEST(SpritesNameTest, APictureIsNamedByTheLastPartOfItsPath) {
  EXPECT_EQ(SPRITES::nameOf(fakeSprite("Ranks/30")), "30");
  EXPECT_EQ(SPRITES::nameOf(fakeSprite("don")), "don");
  EXPECT_EQ(SPRITES::nameOf(fakeSprite("a/b/")), "");
  EXPECT_EQ(SPRITES::nameOf(nullptr), "");
}

}  // namespace
