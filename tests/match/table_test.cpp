/*
 * Checks the table of the match, from place keys and decor values up to full scenes with doors,
 * lamps, decor and walking figures. The first tests call plain functions; the later ones build a
 * Table, whose constructor makes the scene and whose seat call applies the decor and seats the
 * citizens. Some effects appear at once and others need simulated time, so tests run frames or
 * seconds between a change and its check. The streamer flag, the room and the night's targets are
 * static and are set or cleared by the code that depends on them. The screenshot tests also write
 * PNG files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/text_case.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/model/PlaceKey.h"
#include "match/model/RoomDecor.h"
#include "match/table/BackGround.h"
#include "match/table/BackGroundObjects.h"
#include "match/table/FigureBuilder.h"
#include "match/table/IconCitizen.h"
#include "match/table/MarkPictures.h"
#include "match/table/Model.h"
#include "match/table/PanelAccept.h"
#include "match/table/PositionOfObjectInScene.h"
#include "match/table/TableBuilder.h"
#include "roles/CatalogueRole.h"
#include "roles/IRole.h"
#include "roles/RolePictures.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

// Decor objects are looked up by these texts, so the form must match exactly. The float 1.1 is not
// stored exactly, yet it must give "1,1" and no further digits; negative zero loses its sign, and
// 12345678 is written without an exponent.
TEST(PlaceKeyTest, ShortestTextWithACommaWhateverTheLocale) {
  const std::pair<float, const char*> cases[] = {
      {1.0f, "1"},   {1.1f, "1,1"},   {15.1f, "15,1"}, {9.2f, "9,2"},
      {0.5f, "0,5"}, {100.0f, "100"}, {-0.0f, "0"},    {12345678.0f, "12345678"}};
  for (const auto& [place, key] : cases) EXPECT_EQ(PlaceKey::of(place), key) << place;
}

// Small limits that the cases below sit right against: with six doors "506" is refused, with four
// lights "703" is accepted, and with six lamps index 6 is refused.
RoomDecor::Limits limits() {
  RoomDecor::Limits l;
  l.doorCount = 6;
  l.lightCount = 4;
  l.backNames = {"1000", "1001", "1002", "1003"};
  l.lampCount = 6;
  l.objectNames = {"1", "4", "9"};
  return l;
}

TEST(RoomDecorTest, GoodValuesAreKept) {
  const auto dekor = json::Value::object()
                         .add("9,2", "4")
                         .add("1", "9")
                         .add("DekorBack", "1002")
                         .add("DekorDoor", "501")
                         .add("DekorLight", "703");
  // The fraction is cut off, not rounded: 2.7 has to give lamp 2.
  const auto room = json::Value::object().add("randomLampForAnimate", json::Value::ofNumber(2.7));
  engine::LogCapture log;
  const RoomDecor decor = RoomDecor::read(dekor, room, limits());
  EXPECT_EQ(decor.dekorDoor, "501");
  EXPECT_EQ(decor.dekorLight, "703");
  EXPECT_EQ(decor.dekorBack, "1002");
  EXPECT_EQ(decor.randomLampForAnimate, 2);
  EXPECT_EQ(decor.objectOn("9,2"), "4");
  EXPECT_EQ(decor.objectOn("1"), "9");
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
}

// Each case spoils one value, except the one that leaves out all three styles. The good values
// beside it equal the defaults 504, 700 and 1000, so one set of expectations fits every case,
// whichever value fell back.
TEST(RoomDecorTest, EachBadValueFallsBackWithOneWarning) {
  struct Case {
    const char* name;
    json::Value dekor;
    json::Value room;
    std::size_t warnings;
  };
  // Returns a new object on each call, so adding a bad entry for one case does not touch the next.
  const auto styles = [] {
    return json::Value::object().add("DekorBack", "1000").add("DekorDoor", "504").add("DekorLight", "700");
  };
  std::vector<Case> cases;
  cases.push_back({"door not a number",
                   json::Value::object().add("DekorBack", "1000").add("DekorDoor", "abc").add("DekorLight", "700"),
                   json::Value::object(), 1});
  cases.push_back({"door out of range",
                   json::Value::object().add("DekorBack", "1000").add("DekorDoor", "506").add("DekorLight", "700"),
                   json::Value::object(), 1});
  // A number parser that accepts a sign would read a valid 501 here, so this checks that the text
  // itself must be plain digits.
  cases.push_back({"door signed",
                   json::Value::object().add("DekorBack", "1000").add("DekorDoor", "+501").add("DekorLight", "700"),
                   json::Value::object(), 1});
  cases.push_back({"light a number, not text",
                   json::Value::object().add("DekorBack", "1000").add("DekorDoor", "504").add("DekorLight", 701),
                   json::Value::object(), 1});
  cases.push_back({"background a path",
                   json::Value::object().add("DekorBack", "../../x").add("DekorDoor", "504").add("DekorLight", "700"),
                   json::Value::object(), 1});
  // Three warnings, one per style. The room is empty here as well, so a missing lamp gives -1
  // without a warning, unlike a wrong one.
  cases.push_back({"all styles missing", json::Value::object(), json::Value::object(), 3});
  cases.push_back({"lamp beyond the lamps", styles(), json::Value::object().add("randomLampForAnimate", 6), 1});
  cases.push_back({"lamp as text", styles(), json::Value::object().add("randomLampForAnimate", "2"), 1});
  cases.push_back({"lamp below -1", styles(), json::Value::object().add("randomLampForAnimate", -5), 1});
  cases.push_back({"object not in the catalogue", styles().add("1", "77"), json::Value::object(), 1});
  cases.push_back({"object leaving the folder", styles().add("1", "../4"), json::Value::object(), 1});
  cases.push_back({"object with a backslash", styles().add("1", "4\\x"), json::Value::object(), 1});
  // The value "4" is in the catalogue; it is the key that must be refused.
  cases.push_back({"key with a slash", styles().add("1/2", "4"), json::Value::object(), 1});
  cases.push_back({"object not text", styles().add("1", 4), json::Value::object(), 1});
  for (const auto& c : cases) {
    // A new capture for each case starts the count at zero.
    engine::LogCapture log;
    const RoomDecor decor = RoomDecor::read(c.dekor, c.room, limits());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), c.warnings) << c.name;
    EXPECT_EQ(decor.dekorDoor, "504") << c.name;
    EXPECT_EQ(decor.dekorLight, "700") << c.name;
    EXPECT_EQ(decor.dekorBack, "1000") << c.name;
    EXPECT_EQ(decor.randomLampForAnimate, -1) << c.name;
    EXPECT_TRUE(decor.places.empty()) << c.name;
  }
}

TEST(DoorSlotsTest, FloorsSidesAndPlacesByTableSize) {
  // The numbering runs round the house: from floor 3 up to 4 on the left, down the right side from
  // 4 to 1, then back along the left from floor 1 to 2.
  const std::tuple<int, int, bool> slots[] = {{1, 3, true},   {2, 4, true},  {4, 4, true},  {5, 4, false},
                                              {7, 4, false},  {8, 3, false}, {9, 2, false}, {10, 1, false},
                                              {11, 1, false}, {12, 1, true}, {14, 1, true}, {15, 2, true}};
  for (const auto& [slot, flor, left] : slots)
    EXPECT_EQ(BackGround::floorOfSlot(slot), (BackGround::Floor{flor, left})) << slot;
  // Places count from 0 and slots from 1, so place 8 is slot 9. A table of eight spreads over the
  // house instead of filling the first eight places.
  EXPECT_EQ(BackGround::placesFor(8), (std::vector<int>{0, 2, 4, 6, 8, 9, 11, 13}));
  std::vector<int> all;
  for (int k = 0; k < 15; ++k) all.push_back(k);
  EXPECT_EQ(BackGround::placesFor(15), all);
  // More citizens than places still give the fifteen places, so callers must not index the result
  // by a citizen beyond them.
  EXPECT_EQ(BackGround::placesFor(20), all);
}

// A table scene: camera, the sprite registry and the house.
struct Table {
  // Declared before the citizens, so the engine is destroyed after them; the raw pointers below
  // refer to objects in its scene.
  engine::TestEngine game;
  SPRITES* sprites = nullptr;
  BackGround* back = nullptr;
  PanelAccept* card = nullptr;
  AllCitizens citizens;
  std::vector<std::shared_ptr<Citizen>> opened;

  explicit Table(bool offscreen = false)
      : game([&] {
          engine::TestEngineOptions o;
          o.offscreen = offscreen;
          return o;
        }()) {
    MyParametrs::isStreamerModeOn = false;
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}, "en"));
    // Lamp 1 is the one that the blinking test expects to dim while lamp 0 keeps its full
    // intensity.
    MyParametrs::roomFromServer = json::Value::object().add("randomLampForAnimate", 1);
    game->build([&] {
      game.create("Camera").addComponent<engine::Camera>();
      engine::GameObject& registry = game.create("SPRITES");
      registry.setTag("SPRITES");
      sprites = &registry.addComponent<SPRITES>();
      SpritesLoader::load(*sprites, game.engine());
      RolePictures::load(*sprites, SpritesLoader::picturesOf(game.engine()));
      MarkPictures::load(*sprites, SpritesLoader::picturesOf(game.engine()));
      FigureBuilder::load(*sprites);
      engine::GameObject& scene = game.create("Scene");
      back = &TableBuilder::buildBackGround(scene);
      card = &game.create("Card").addComponent<PanelAccept>();
      // The card starts hidden, so a test that finds it active knows that a click opened it.
      card->gameObject().setActive(false);
    });
  }

  void seat(const std::vector<std::string>& roles, const json::Value& dekor) {
    // Has to run before the citizens are made, as they take the door style from the decor read
    // here. A second seat call would append citizens whose numbers start again at 1.
    back->initBackGround(dekor);
    int number = 1;
    for (const auto& role : roles)
      citizens.add(std::make_shared<Citizen>(number++, IRole::createRole(role), back->decor().dekorDoor));
    back->initCitizens(citizens, card);
  }
  // The index is zero-based and the citizens are numbered from 1, so door(4) is citizen 5.
  IconCitizen& door(int k) { return *back->arAllIcons.at(k); }
};

// Keys made of digits and commas are places on the wall, the Dekor keys are styles. The styles
// differ from the defaults 504, 700 and 1000, so a value that fell back would be noticed.
json::Value goodDekor() {
  return json::Value::object()
      .add("9,2", "4")
      .add("1", "3")
      .add("14", "1")
      .add("11,1", "8")
      .add("15", "10")
      .add("6", "12")
      .add("7", "2")
      .add("DekorBack", "1001")
      .add("DekorDoor", "502")
      .add("DekorLight", "701");
}

// Follows two doors through the rule: an unknown role shows the closed door, a known one its
// picture, streamer mode closes the door of a living citizen again, and death or the end of the
// game opens it regardless. Size and height change together with the picture.
TEST(IconCitizenTest, PictureRuleFollowsRoleStreamerModeDeathAndFinish) {
  Table t;
  t.seat({"unknown", "sherif"}, goodDekor());
  t.game.frames(1);
  IconCitizen& hidden = t.door(0);
  EXPECT_EQ(SPRITES::nameOf(hidden.getRoleSprite()), "Door502");
  EXPECT_EQ(hidden._role->size, IconCitizen::doorSize);
  EXPECT_FLOAT_EQ(hidden._role->transform().localPosition().y, 0);
  t.citizens.citizens()[0]->setRole(IRole::createRole("don"));
  t.game.frames(1);
  EXPECT_EQ(SPRITES::nameOf(hidden.getRoleSprite()), "don");
  EXPECT_EQ(hidden._role->size, IconCitizen::roleSize);
  EXPECT_FLOAT_EQ(hidden._role->transform().localPosition().y, IconCitizen::roleY);

  MyParametrs::isStreamerModeOn = true;
  t.game.frames(1);
  EXPECT_EQ(SPRITES::nameOf(t.door(1).getRoleSprite()), "Door502");
  t.citizens.citizens()[1]->setDie(nullptr, true, false);
  t.game.frames(1);
  EXPECT_EQ(SPRITES::nameOf(t.door(1).getRoleSprite()), "sherif");
  EXPECT_EQ(t.door(1)._role->color, IconCitizen::deadTint);
  t.citizens.citizens()[0]->setGameFinish();
  // Streamer mode is still on here, so it is the finished game that keeps the don visible.
  t.game.frames(1);
  EXPECT_EQ(SPRITES::nameOf(hidden.getRoleSprite()), "don");
  // The flag is static and would outlive this table.
  MyParametrs::isStreamerModeOn = false;
}

TEST(IconCitizenTest, ActionsEffectsStripAndMarks) {
  Table t;
  t.seat({"mirnie", "mirnie"}, goodDekor());
  IconCitizen& door = t.door(0);
  const auto sherif = IRole::createRole("sherif");
  door.recieveAction(sherif, 1);
  EXPECT_TRUE(door._actionRecieve->gameObject().activeSelf());
  const std::string lit(IRole::nameOfParticle(sherif->nameOfParticleAction()));
  // Goes through all effects, not just the expected one, so one left burning from another role
  // would also fail.
  for (const auto& effect : door.arAllParticlesOfEffect)
    EXPECT_EQ(effect->activeSelf(), effect->name() == lit) << effect->name();
  const auto necromant = IRole::createRole("necromant");
  // Only the necromant of these roles has a picture that depends on the act's number; another role
  // or no role at all gives an empty suffix.
  EXPECT_EQ(IconCitizen::actionSuffix(necromant.get(), 2), "2");
  EXPECT_EQ(IconCitizen::actionSuffix(sherif.get(), 2), "");
  EXPECT_EQ(IconCitizen::actionSuffix(nullptr, 3), "");
  // Taken before the next action replaces it, to show that the old picture moves into the strip.
  const auto first = door._actionRecieve->sprite;
  // A null role clears the icon and the effects, but the picture that was there is still kept as a
  // previous act.
  door.recieveAction(nullptr, 1);
  for (const auto& effect : door.arAllParticlesOfEffect) EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(door._actionRecieve->sprite, nullptr);
  EXPECT_EQ(door._priviosActions->arPreviosAct[0]->sprite, first);

  // The strip keeps the last two, oldest first.
  auto pic = [&](const char* name) { return t.sprites->getRole(name); };
  PriviosActions& strip = *door._priviosActions;
  // The strip already holds the sherif's picture. Adding don gives sherif, don; adding doc pushes
  // the oldest out and leaves don, doc.
  strip.addAct(pic("don"));
  strip.addAct(pic("doc"));
  EXPECT_EQ(SPRITES::nameOf(strip.arPreviosAct[0]->sprite), "don");
  EXPECT_EQ(SPRITES::nameOf(strip.arPreviosAct[1]->sprite), "doc");

  door.addIconOfAct(*IRole::createRole("miner"));
  EXPECT_TRUE(door._iconOfAct->gameObject().activeSelf());
  EXPECT_EQ(door._iconOfAct->size, IconCitizen::minerMarkSize);
  // The killer's mark uses the second icon and the miner's the first, so both can stand on one
  // door, and deleteIconOfAct has to hide the two.
  door.addIconOfAct(*IRole::createRole("killer"));
  EXPECT_EQ(door._iconOfAct2->size, IconCitizen::otherMarkSize);
  door.deleteIconOfAct();
  EXPECT_FALSE(door._iconOfAct->gameObject().activeSelf());
  EXPECT_FALSE(door._iconOfAct2->gameObject().activeSelf());
}

TEST(IconCitizenTest, DeathResurrectionGuessAndDisarming) {
  Table t;
  t.seat({"mirnie", "don"}, goodDekor());
  IconCitizen& door = t.door(0);
  door.setIdeaOfRole("sherif");
  ASSERT_NE(door.getIdeaOfRole(), nullptr);
  EXPECT_TRUE(door.getIdeaOfRole()->gameObject().activeSelf());
  EXPECT_EQ(door.getIdeaOfRole()->text(), engine::toUpper(IRole::createRole("sherif")->name()));
  // Makes the check above meaningful: if the role's name were in capitals already, a missing
  // conversion would go unnoticed.
  EXPECT_NE(door.getIdeaOfRole()->text(), IRole::createRole("sherif")->name());
  t.citizens.citizens()[0]->setDie(nullptr, true, false);
  EXPECT_TRUE(door._died->activeSelf());
  // A dead citizen's door does not take the disabled mark; the same call works once he is alive
  // again.
  door.setDisabled(true);
  EXPECT_FALSE(door._disabled->activeSelf());
  // With the second argument false and the third true the citizen comes back: the death mark, the
  // dark tint, the frame's paint and the guessed role all have to go.
  t.citizens.citizens()[0]->setDie(nullptr, false, true);
  EXPECT_FALSE(door._died->activeSelf());
  EXPECT_TRUE(door._particleOfRessurected->activeSelf());
  EXPECT_EQ(door._role->color, engine::Color::white());
  EXPECT_EQ(door.getPaintSprite(), nullptr);
  EXPECT_FALSE(door.getIdeaOfRole()->gameObject().activeSelf());
  door.setDisabled(true);
  EXPECT_TRUE(door._disabled->activeSelf());
}

TEST(IconCitizenTest, ArmedDoorsOpenTheCardThroughClicks) {
  Table t;
  t.seat(std::vector<std::string>(15, "mirnie"), goodDekor());
  t.game.seconds(1.2);
  std::vector<int> chosen;
  // Index 3 is citizen 4, so his door gets the disabled mark while door(4), citizen 5, stays open
  // for the click.
  const auto disabled = std::vector<std::shared_ptr<Citizen>>{t.citizens.citizens()[3]};
  t.citizens.setActionForClick(
      [&](const std::shared_ptr<Citizen>& c, const std::shared_ptr<IRole>&) { chosen.push_back(c->_number); }, disabled,
      "Whom to check?");
  EXPECT_TRUE(t.door(3)._disabled->activeSelf());
  EXPECT_FALSE(t.door(4)._disabled->activeSelf());
  t.game.click(t.door(4).gameObject());
  ASSERT_TRUE(t.card->gameObject().activeSelf());
  EXPECT_EQ(t.card->citizen()->_number, 5);
  // Confirming on the card hands the citizen to the callback and closes the card; the list must
  // then hold exactly one entry.
  t.card->onOKclick();
  EXPECT_EQ(chosen, std::vector<int>{5});
  EXPECT_FALSE(t.card->gameObject().activeSelf());
}

TEST(BackGroundTest, EightAndFifteenTablesTakeTheirPlacesAndSlots) {
  // Seventeen is two more than the house can seat: the extra doors must be hidden, with one
  // warning for the table and not one per citizen.
  for (const std::size_t count : {std::size_t{8}, std::size_t{15}, std::size_t{17}}) {
    Table t;
    engine::LogCapture log;
    t.seat(std::vector<std::string>(count, "mirnie"), goodDekor());
    const auto places = BackGround::placesFor(count);
    for (std::size_t k = 0; k < count; ++k) {
      IconCitizen& door = t.door(static_cast<int>(k));
      // Must come before places[k] is read, since placesFor gives no more than fifteen entries.
      if (k >= 15) {
        EXPECT_FALSE(door.gameObject().activeSelf());
        continue;
      }
      // In a table of eight the second door (k = 1) takes place 2 and therefore slot 3.
      EXPECT_EQ(door._numberOfSlot, places[k] + 1);
      const auto at = t.back->arPlaceseForCitizens[places[k]]->transform().position();
      EXPECT_FLOAT_EQ(door.transform().position().x, at.x);
      EXPECT_EQ(door._florNumber, BackGround::floorOfSlot(places[k] + 1).flor);
    }
    // Each lamp hangs over a shown door, and no two over the same one.
    std::vector<engine::Vec3> lit;
    for (const auto& lamp : t.back->_arLamps) {
      const engine::Vec3 at = lamp->transform().position();
      // A lamp belongs to a door when it shares the door's x and hangs lampAboveDoor higher; the
      // margin of 0.01 allows for float rounding.
      const auto door = std::find_if(places.begin(), places.end(), [&](int p) {
        const engine::Vec3 d = t.back->arPlaceseForCitizens[p]->transform().position();
        return std::abs(d.x - at.x) < 0.01f && std::abs(d.y + BackGround::lampAboveDoor - at.y) < 0.01f;
      });
      EXPECT_NE(door, places.end()) << count << " doors: a lamp at " << at.x << "," << at.y << " lights no door";
      for (const engine::Vec3& other : lit) EXPECT_FALSE(other.x == at.x && other.y == at.y) << count;
      lit.push_back(at);
    }
    // All six lamps are used whatever the table size, so eight doors must be enough to give each
    // lamp its own.
    EXPECT_EQ(lit.size(), 6u);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), count > 15 ? 1u : 0u) << count;
  }
}

TEST(BackGroundTest, DecorStandsOnFreeWallClearOfEveryDoorFrame) {
  Table t;
  t.seat(std::vector<std::string>(15, "mirnie"), goodDekor());
  t.game.seconds(1.2);
  int places = 0;
  for (const auto& child : t.back->gameObject().children()) {
    const auto* slot = child->getComponent<PositionOfObjectInScene>();
    // The house has other children too; only those with this component are decor places.
    if (!slot) continue;
    ++places;
    // An object is one unit high, standing on the slot's floor; the widest is 1.45, the carpet 2.7.
    const engine::Vec3 at = child->transform().position();
    // Half of the widest object, 1.45 / 2 = 0.725, or of the carpet at place 15, 2.7 / 2 = 1.35.
    // The check thus holds for whatever object is put there, not only for the present decor.
    const float half = slot->place == 15 ? 1.35f : 0.725f;
    for (int k = 0; k < 15; ++k) {
      const engine::Bounds frame = t.door(k)._ramka->worldBounds();
      // With the object's centre at y it fills y - 0.5 to y + 0.5; a frame that merely touches
      // this band does not count as overlapping.
      if (frame.max.y <= at.y - 0.5f || frame.min.y >= at.y + 0.5f) continue;  // another floor
      EXPECT_TRUE(at.x + half <= frame.min.x || at.x - half >= frame.max.x)
          << "decor place " << slot->place << " at " << at.x << " reaches door " << k + 1;
    }
  }
  // Without this count the test would also pass if no decor place were found at all.
  EXPECT_EQ(places, 21);
}

TEST(BackGroundTest, LightsBlinkAndSwitchWithTheNight) {
  Table t;
  t.seat({"mirnie"}, goodDekor());
  t.game.frames(1);
  EXPECT_FLOAT_EQ(t.back->_arLamps[1]->intensity, t.back->minIntensity);  // the first cycle dims
  EXPECT_FLOAT_EQ(t.back->_arLamps[0]->intensity, 1.0f);
  t.back->setNight(true);
  // The angle may be any value from 35 to 89, so the test reads it from the first lamp and
  // requires the others to share it.
  const float angle = t.back->_arLamps[0]->innerAngle;
  EXPECT_GE(angle, 35);
  EXPECT_LE(angle, 89);
  for (const auto& lamp : t.back->_arLamps) {
    EXPECT_TRUE(lamp->enabled());
    EXPECT_EQ(lamp->innerAngle, angle);
  }
  // At night the global light takes its colour from the chosen light style, "701" in goodDekor; by
  // day it is white and the lamps are off.
  EXPECT_EQ(t.back->_globalLight->color, t.sprites->getLight("701")->colorGlobal);
  t.back->setNight(false);
  EXPECT_EQ(t.back->_globalLight->color, engine::Color::white());
  for (const auto& lamp : t.back->_arLamps) EXPECT_FALSE(lamp->enabled());
}

TEST(ModelTest, FigureWalksToItsDoorStandsBesideItAndActs) {
  Table t;
  t.seat(std::vector<std::string>(15, "mirnie"), goodDekor());
  t.game.seconds(1.2);
  // The list of the night's targets is static. Entries from another test would raise the count of
  // figures at a door, which is checked below, so it is emptied before and after.
  Model::arTargetsOfNight().clear();
  engine::GameObject& figure = t.game.create("Figure");
  Model& model = figure.addComponent<Model>();
  model.init(IRole::createRole("sherif"), "Model", nullptr);
  const auto target = t.citizens.citizens()[2];  // slot 3, floor 4, left
  model.moveToDoor(target, nullptr, nullptr, true);
  // Floors count from 1 and the array from 0, so floor 4 uses index 3. For a slot on the left the
  // figure starts beyond the left edge.
  EXPECT_FLOAT_EQ(figure.transform().position().y, Model::florBaseY[3]);
  EXPECT_LT(figure.transform().position().x, -9.9f);
  t.game.seconds(6);
  const float doorX = t.door(2).transform().position().x;
  // After the walk it stands 0.9 to the left of the door's centre and counts as one act on that
  // citizen.
  EXPECT_NEAR(figure.transform().position().x, doorX - 0.9f, 1e-4);
  EXPECT_EQ(Model::checkNumberOfActOnCitizen(*target), 1);
  EXPECT_FLOAT_EQ(Model::standOffset(*IRole::createRole("vor"), 1), 1.25f);
  EXPECT_FLOAT_EQ(Model::standOffset(*IRole::createRole("vor"), 2), 0.0f);
  Model::arTargetsOfNight().clear();
}

// A figure made from its role's template and bound as the match binds it.
Model& sendFigure(Table& t, const std::string& role, std::function<void()> shot = nullptr) {
  const auto* prefab = t.sprites->getModel(role);
  // Some names have no template, "unknown" among them; the exception names the role instead of
  // letting a null pointer be used.
  if (!prefab) throw std::logic_error("no figure for " + role);
  Model& model = *prefab->instantiate(nullptr).getComponent<Model>();
  model.init(IRole::createRole(role), "Model", std::move(shot));
  return model;
}

TEST(FigureTest, EveryRoleButTheUnknownHasAFigureWithTheModelParameters) {
  Table t;
  // Runs over the whole catalogue, so a role added there without a figure fails here under its own
  // name.
  for (const RoleRow& row : CatalogueRole::rows()) {
    const std::string name(row.serverName);
    const auto* prefab = t.sprites->getModel(name);
    if (name == "unknown") {
      EXPECT_EQ(prefab, nullptr);
      continue;
    }
    ASSERT_NE(prefab, nullptr) << name;
    engine::GameObject& figure = prefab->instantiate(nullptr);
    Model* model = figure.getComponent<Model>();
    ASSERT_NE(model, nullptr) << name;
    ASSERT_NE(model->getAnimator(), nullptr) << name;
    // A negative index means that the controller lacks the parameter. All figures need the full
    // set, as the model code sets them by name whatever the role.
    for (const char* parameter : {"walk", "act", "secondAct", "dieDay", "dieNight", "actVideo"})
      EXPECT_GE(model->getAnimator()->controller().parameterIndex(parameter), 0) << name << " " << parameter;
    EXPECT_GE(model->allSprites.size(), 10u) << name;
    for (const auto& sprite : model->allSprites)
      EXPECT_NE(sprite->sprite, nullptr) << name << " " << sprite->gameObject().name();
  }
  // A name outside the catalogue throws, whereas the registry answers "unknown" with null.
  EXPECT_THROW(FigureBuilder::figure("nobody"), std::out_of_range);
}

TEST(FigureTest, FiguresWalkToTheirDoorsAndActTheKillerWithItsGun) {
  Table t;
  t.seat(std::vector<std::string>(15, "mirnie"), goodDekor());
  t.game.seconds(1.2);
  Model::arTargetsOfNight().clear();
  Model& sherif = sendFigure(t, "sherif");
  Model& killer = sendFigure(t, "killer");
  sherif.moveToDoor(t.citizens.citizens()[2], nullptr, nullptr, true);
  killer.moveToDoor(t.citizens.citizens()[7], nullptr, nullptr, true);  // slot 8: from the right edge
  // The parameter is set at once, but the animator enters the Walk state only as frames run, so
  // the state is checked two frames later.
  EXPECT_EQ(sherif.getAnimator()->getBool("walk"), true);
  for (const auto& layer : sherif.allSprites) EXPECT_EQ(layer->sortingLayerName(), "Model");
  t.game.frames(2);
  EXPECT_TRUE(sherif.getAnimator()->isInState("Walk"));
  EXPECT_FLOAT_EQ(killer.transform().localEulerAngles().y, 180.0f);  // faces left, into the house
  t.game.seconds(12);
  EXPECT_TRUE(sherif.getAnimator()->isInState("Act"));
  EXPECT_TRUE(killer.getAnimator()->isInState("ActGun"));
  // Both figures have the gun object in their arm; only the killer's act makes it active.
  EXPECT_TRUE(killer.gameObject().findChild("Body/Torso/FrontArm/Gun")->activeInHierarchy());
  EXPECT_FALSE(sherif.gameObject().findChild("Body/Torso/FrontArm/Gun")->activeInHierarchy());
  // Each stands on the wall beside its door: body, head and hat clear of the door's frame.
  for (const auto& [figure, door] : {std::pair{&sherif, 2}, std::pair{&killer, 7}}) {
    const engine::Bounds frame = t.door(door)._ramka->worldBounds();
    for (const char* part :
         {"Body/Torso/TorsoPicture", "Body/Torso/Head/HeadPicture", "Body/Torso/Head/Hat/HatPicture"}) {
      const engine::Bounds b =
          figure->gameObject().findChild(part)->getComponent<engine::SpriteRenderer>()->worldBounds();
      // Being clear on either side is enough, since figures may stand left or right of their door.
      EXPECT_TRUE(b.max.x <= frame.min.x || b.min.x >= frame.max.x)
          << part << " of the figure at door " << door + 1 << ": " << b.min.x << ".." << b.max.x << " over the frame "
          << frame.min.x << ".." << frame.max.x;
    }
  }
  Model::arTargetsOfNight().clear();
}

TEST(FigureTest, ADeathShootsAndFallsOnceAndStaysDown) {
  for (const bool isDay : {false, true}) {
    Table t;
    int shots = 0, falls = 0;
    Model& figure = sendFigure(t, "doc", [&] { ++shots; });
    // The fall is counted through a moment of the animation, the shot through the callback given
    // to init. Both must come exactly once in three seconds, so a repeating clip would fail.
    figure.getAnimator()->onMoment("fall", [&] { ++falls; });
    figure.showDie(*IRole::createRole("doc"), isDay);
    EXPECT_EQ(figure.getAnimator()->getInteger(isDay ? "dieDay" : "dieNight"), 1);
    t.game.seconds(3);
    EXPECT_EQ(shots, 1) << isDay;
    EXPECT_EQ(falls, 1) << isDay;
    EXPECT_TRUE(figure.getAnimator()->isInState("DieBack"));
    // Turned by 90 degrees about z, the body lies on the ground, and it must still lie there when
    // the three seconds are over.
    EXPECT_NEAR(figure.gameObject().findChild("Body")->transform().localEulerAngles().z, 90.0f, 0.01f);
    EXPECT_TRUE(figure.gameObject().findChild("Body/Torso/Head/HeadDead")->activeSelf());
    EXPECT_EQ(figure.transform().localScale(), IRole::createRole("doc")->sizeOnUIdie());
  }
}

TEST(TableScreenshotTest, AnOpponentsRoomWithBadDecorShowsTheDefaultsWithOneWarningEach) {
  Table t(true);
  // Replaces the lamp set by the constructor. It takes effect because seat is what reads the
  // decor.
  MyParametrs::roomFromServer = json::Value::object().add("randomLampForAnimate", 42);
  const auto dekor = json::Value::object()
                         .add("DekorDoor", "999")
                         .add("DekorLight", "7x")
                         .add("DekorBack", "../../etc")
                         .add("1", "3")
                         .add("3,1", "4")
                         .add("9,2", "77")
                         .add("12", "../4")
                         .add("5", "2");
  // Started after the table is built, so only warnings from seating and from addObjects are
  // counted.
  engine::LogCapture log;
  t.seat(std::vector<std::string>(8, "unknown"), dekor);
  t.back->_objects->addObjects(dekor);
  t.game.seconds(2.5);
  EXPECT_EQ(t.back->decor().dekorDoor, "504");
  EXPECT_EQ(t.back->decor().dekorLight, "700");
  EXPECT_EQ(t.back->decor().dekorBack, "1000");
  EXPECT_EQ(t.back->randomLampForAnimate, -1);
  // One each for the door, the light, the background, the lamp 42, the object "77" and the object
  // "../4". addObjects gets the same raw decor and must not warn about it again.
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 6u);
  std::vector<std::string> filled;
  for (const auto& slot : t.back->_objects->arPositionOfObject)
    if (slot->objectOnThisPlace()) filled.push_back(PlaceKey::of(slot->place));
  // The bad objects leave only their own places, "9,2" and "12", empty; the good ones are still
  // put up.
  EXPECT_EQ(filled, (std::vector<std::string>{"1", "3,1", "5"}));
  t.back->setNight(true);
  t.game.frames(2);
  const auto file = t.game->assets().root().parent_path() / "screenshots" / "table_opponent_bad_decor.png";
  EXPECT_TRUE(engine::RenderSystem::of(t.game.engine()).renderer()->savePng(file));
}

TEST(TableScreenshotTest, FifteenAndEightTablesByDayAndNight) {
  for (const std::size_t count : {std::size_t{15}, std::size_t{8}}) {
    Table t(true);
    std::vector<std::string> roles(count, "unknown");
    // Two roles are known and the rest unknown, so the pictures show open and closed doors side by
    // side.
    roles[0] = "don";
    roles[1] = "sherif";
    t.seat(roles, goodDekor());
    t.game.seconds(1.2);
    t.door(2).addIconOfAct(*IRole::createRole("miner"));
    t.door(3).recieveAction(IRole::createRole("doc"), 1);
    // A second act on the same door moves the doc's picture into the strip of previous acts, so
    // the screenshot shows both icon and strip.
    t.door(3).recieveAction(IRole::createRole("hypnotist"), 2);
    t.citizens.citizens()[4]->setDie(nullptr, true, false);
    t.door(5).setPaint("Ramka_Red");
    t.door(5).setIdeaOfRole("hypnotist");
    t.door(6).recieveAction(IRole::createRole("sherif"), 1);
    t.door(6).recieveAction(IRole::createRole("killer"), 1);
    t.door(6).addIconOfAct(*IRole::createRole("killer"));
    t.door(7).setPaint("Ramka_Green");
    t.door(7).setIdeaOfRole("sherif");
    t.back->_objects->addObjects(goodDekor());
    Model::arTargetsOfNight().clear();
    sendFigure(t, "sherif").moveToDoor(t.citizens.citizens()[3], nullptr, nullptr, true);
    sendFigure(t, "killer").moveToDoor(t.citizens.citizens()[6], nullptr, nullptr, true);
    // A table of eight has indexes 0 to 7 only, so the targets for this figure and the next depend
    // on the size.
    sendFigure(t, "mafiaKill").moveToDoor(t.citizens.citizens()[count == 15 ? 12 : 5], nullptr, nullptr, true);
    sendFigure(t, "vor").moveToDoor(t.citizens.citizens()[count == 15 ? 9 : 7], nullptr, nullptr, true);
    t.game.seconds(7.5);
    // Sent after the 7.5 seconds of walking, so the picture shows it 0.6 seconds into its death
    // while the others are at their doors.
    Model& fallen = sendFigure(t, "doc");
    fallen.showDie(*IRole::createRole("doc"), false);
    // Must follow showDie, which gives the figure the size used on panels; here it is put on floor
    // 2 at the size used in the scene.
    fallen.transform().setPosition({0.5f, Model::florBaseY[1], 0});
    fallen.transform().setLocalScale(IRole::createRole("doc")->sizeOnScene());
    t.game.seconds(0.6);
    for (const bool night : {false, true}) {
      t.back->setNight(night);
      t.game.frames(2);
      engine::Renderer* renderer = engine::RenderSystem::of(t.game.engine()).renderer();
      // A fatal check, so a missing renderer ends the test before it is dereferenced.
      ASSERT_NE(renderer, nullptr);
      // The size and the time of day make the names differ, for example table_15_day.png and
      // table_8_night.png, so the four pictures do not overwrite each other.
      const auto file = t.game->assets().root().parent_path() / "screenshots" /
                        ("table_" + std::to_string(count) + (night ? "_night.png" : "_day.png"));
      EXPECT_TRUE(renderer->savePng(file));
    }
  }
}

}  // namespace
