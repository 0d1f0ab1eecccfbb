// The decor object and its files: defaults, emptied places, place keys, damaged and hostile files,
// and the first load that runs once.
#include <locale>

#include "wardrobe_fixture.h"

namespace {

// The exact text expected, key order included. Places come first, then the three styles. The order
// is not numeric: 1,1 stands before 1, and 9,1 and 9,2 before 9.
constexpr const char* defaultDecor =
    R"({"1,1":"4","1":"3","3,1":"12","6":"12","7":"2","8":"11","9,1":"8","9,2":"4","9":"6","11,1":"9","11":"14",)"
    R"("12":"4","13":"6","14":"1","15,1":"13","15":"10","DekorBack":"1000","DekorDoor":"504","DekorLight":"700"})";

TEST_F(WardrobeTest, TheFirstDecorObjectOfANickWritesTheDefaultLayoutEvenWhenTheWardrobeWasNeverOpened) {
  EXPECT_FALSE(FileReader::isExist("DekorStartIvan"));
  // This call is more than a read: with no marker file it also stores a file for every default
  // place and writes the marker.
  const json::Value dekor = wardrobe->getDekorString();
  EXPECT_EQ(dekor.write(), defaultDecor);
  EXPECT_EQ(stored("DekorStartIvan"), "set");
  for (const auto& [key, name] : WARDROBE::defaultLayout()) EXPECT_EQ(stored("Dekor-Ivan-" + key), name) << key;
  EXPECT_TRUE(game.logged(std::string("!!!!saveObjects - ") + defaultDecor));
  // The styles are not stored with the layout: DekorBack is 1000 in the result although it has no
  // file.
  EXPECT_FALSE(FileReader::isExist("DekorBack-Ivan"));
  EXPECT_TRUE(game.warnings().empty());
}

TEST_F(WardrobeTest, AnEmptiedPlaceStaysEmptyAndAnyMarkerTextCounts) {
  wardrobe->getDekorString();
  // An empty file means the player cleared the place. With the marker present the default 4 is not
  // put back, and the place is left out of the result.
  FileReader::WriteStringNoLine("Dekor-Ivan-9,2", "");
  FileReader::WriteStringNoLine("DekorStartIvan", "yes");
  const json::Value dekor = wardrobe->getDekorString();
  EXPECT_FALSE(dekor.has("9,2"));
  EXPECT_EQ(stored("Dekor-Ivan-9,2"), "");
  // A place of the room that the default leaves empty, once filled, joins in slot order.
  FileReader::WriteStringNoLine("Dekor-Ivan-2", "1");
  FileReader::WriteStringNoLine("DekorDoor-Ivan", "501");
  const json::Value again = wardrobe->getDekorString();
  // Index 0 is 1,1, so the newly filled place 2 lands between 1 and 3,1 instead of at the end.
  EXPECT_EQ(again.fieldNames()[1], "1");
  EXPECT_EQ(again.fieldNames()[2], "2");
  EXPECT_EQ(again.field("DekorDoor").text(), "501");
  // An empty marker is no marker: the default comes back.
  FileReader::WriteStringNoLine("DekorStartIvan", "");
  EXPECT_EQ(wardrobe->getDekorString().field("9,2").text(), "4");
}

// A decimal-comma locale changes nothing: keys are always the comma form with no grouping.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits: a stream using this locale prints 1000 as 1.000. Without a grouping
  // the separator above would have no effect.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(WardrobeTest, PlaceKeysAreTheCommaFormUnderAnyLocale) {
  // The locale owns the facet and deletes it. The change is process-wide and undone by hand on the
  // last line, so the checks between are EXPECT: a failing ASSERT would return early and leave
  // later tests with this locale.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::pair<float, const char*> cases[] = {{1, "1"}, {1.1f, "1,1"}, {9.2f, "9,2"}, {15.1f, "15,1"}, {11, "11"}};
  for (const auto& [place, key] : cases) EXPECT_EQ(PlaceKey::of(place), key);
  const json::Value dekor = wardrobe->getDekorString();
  EXPECT_TRUE(dekor.has("9,2"));
  EXPECT_TRUE(FileReader::isExist("Dekor-Ivan-15,1"));
  std::locale::global(before);
}

// Stored files are outside input: whatever they hold, the decor object names only what this client has.
TEST_F(WardrobeTest, DamagedOrHostileFilesLoadAsTheDefaultsWithWarnings) {
  struct Case {
    const char* file;
    std::string text;
  };
  const std::string huge(200000, '7');
  // The values go wrong in different ways: path parts, a well-formed number that names nothing
  // (99, 9999), excessive length, and a valid name followed by a newline, which is not trimmed.
  const Case cases[] = {{"Dekor-Ivan-9,2", "../../etc/passwd"},
                        {"Dekor-Ivan-1", "99"},
                        {"Dekor-Ivan-12", huge},
                        {"Dekor-Ivan-6", "12/12"},
                        {"Dekor-Ivan-15", "..\\x"},
                        {"DekorBack-Ivan", "../Back1000"},
                        {"DekorDoor-Ivan", "9999"},
                        {"DekorLight-Ivan", huge},
                        {"Dekor-Ivan-7", "2\n"}};
  // Lays the default and sets the marker first. Without the marker, the next call would treat the
  // nick as new and write the default places over the damaged ones.
  wardrobe->getDekorString();
  for (const Case& c : cases) FileReader::WriteStringNoLine(c.file, c.text);
  const json::Value dekor = wardrobe->getDekorString();
  for (const char* key : {"9,2", "1", "12", "6", "15", "7"}) EXPECT_FALSE(dekor.has(key)) << key;
  // A damaged style falls back to its default, whereas a damaged place is left out, so the result
  // still names all three styles.
  EXPECT_EQ(dekor.field("DekorBack").text(), "1000");
  EXPECT_EQ(dekor.field("DekorDoor").text(), "504");
  EXPECT_EQ(dekor.field("DekorLight").text(), "700");
  EXPECT_EQ(dekor.field("1,1").text(), "4");
  // Nine files, nine warnings: six places and three styles. Counted before open(), which loads the
  // files again.
  EXPECT_EQ(game.warnings().size(), std::size(cases));
  for (const std::string& line : game.warnings()) EXPECT_LT(line.size(), 200u) << "a warning quotes no stored text";
  // The wardrobe loads the same defaults: the damaged places stay empty, the others are furnished.
  open();
  EXPECT_EQ(standing(9.2f), "");
  EXPECT_EQ(standing(1.1f), "4");
  EXPECT_EQ(wardrobe->doorController->_selectedDoor, "504");
}

TEST_F(WardrobeTest, ANickThatLooksLikeAPathStaysInTheDataFolder) {
  MyParametrs::nick = "../../evil/name";
  wardrobe->getDekorString();
  // The walk is recursive, so a file placed in a subfolder fails too: its parent would not be the
  // data folder itself.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.dataDir()))
    EXPECT_EQ(entry.path().parent_path(), game.dataDir()) << entry.path();
  EXPECT_FALSE(std::filesystem::exists(game.dataDir().parent_path() / "evil"));
  EXPECT_EQ(stored(WARDROBE::placeFile(MyParametrs::nick, "9,2")), "4");
}

TEST_F(WardrobeTest, TheFirstLoadRunsOnceAlthoughTheWardrobeIsShownAgainWhileItWaits) {
  // The purchases are separated by slashes and a repeat counts as another copy: two of 5 and one
  // of 7. With one 5 standing on place 2, one is left in stock.
  MyParametrs::dekorBuy = "5/5/7";
  wardrobe->getDekorString();
  FileReader::WriteStringNoLine("Dekor-Ivan-2", "5");
  wardrobe->gameObject().setActive(true);
  game.seconds(0.2);
  EXPECT_TRUE(wardrobe->isLoading());
  EXPECT_TRUE(wardrobe->wait->activeSelf());
  EXPECT_FALSE(wardrobe->constructor->activeSelf());
  // Hidden and shown again during the wait, then shown once more directly. A second load that took
  // the candle from stock again would leave 0 instead of 1.
  wardrobe->gameObject().setActive(false);
  wardrobe->gameObject().setActive(true);
  wardrobe->show();
  game.seconds(0.6);
  ASSERT_TRUE(wardrobe->isLoaded());
  EXPECT_FALSE(wardrobe->wait->activeSelf());
  EXPECT_TRUE(wardrobe->constructor->activeSelf());
  for (const auto& [key, name] : WARDROBE::defaultLayout()) {
    // Without this flag a layout key that matches no slot would pass unnoticed, since the inner
    // check would not run.
    bool found = false;
    for (const auto& s : wardrobe->objectsController->_arAllObjectsToSelect)
      if (PlaceKey::of(s->place) == key) {
        found = true;
        EXPECT_EQ(s->objectOnThisPlace() ? s->objectOnThisPlace()->serverName() : "", name) << key;
      }
    EXPECT_TRUE(found) << key;
  }
  EXPECT_EQ(standing(2), "5");
  EXPECT_EQ(catalogueObject("5")->count, 1) << "two candles bought, one stands on place 2";
  // Shown again later: the category menu comes back, nothing is loaded again.
  wardrobe->gameObject().setActive(false);
  EXPECT_FALSE(wardrobe->constructor->activeSelf());
  wardrobe->gameObject().setActive(true);
  game.seconds(0.6);
  EXPECT_TRUE(wardrobe->dropdownController->gameObject().activeSelf());
  EXPECT_TRUE(wardrobe->constructor->activeSelf());
  EXPECT_EQ(standing(2), "5");
  EXPECT_EQ(catalogueObject("5")->count, 1);
}

// What the menu sends is what the files hold, also after the client starts again.
TEST_F(WardrobeTest, TheDecorObjectFollowsTheChoicesAndSurvivesARestart) {
  open();
  wardrobe->onBacksMenuOpen();
  game.frames(2);
  game.click(wardrobe->backsController->_arCreatedButtons.at(1)->gameObject());
  wardrobe->show();
  EXPECT_EQ(stored("DekorBack-Ivan"), "1001");
  // Taken before the scene is torn down, to compare with what the rebuilt wardrobe reads from the
  // files.
  const json::Value before = wardrobe->getDekorString();
  game->destroy(*wardrobe->constructor.get());
  for (const char* name : {"Canvas", "Camera", "SPRITES"}) game->destroy(game.find(name));
  game.frames(1);
  MyParametrs::resetAll();
  // The file names contain the nick, so it must be set again after the reset for the stored
  // choices to be found.
  MyParametrs::nick = "Ivan";
  build();
  // Compared before open(), so the result does not depend on the wardrobe having been loaded.
  EXPECT_EQ(wardrobe->getDekorString(), before);
  open();
  EXPECT_EQ(standing(9.2f), "4");
}

}  // namespace
