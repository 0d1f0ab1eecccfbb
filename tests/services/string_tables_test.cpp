/*
 * Checks text lookup by table and key, first against JSON files in a temporary folder and then
 * against a scripted fake. The fixture writes an English and a Russian table before each test, and
 * tests build their own readers over that folder, with warnings gathered in one list. Expectations
 * follow a single chain: the current language, then English, then a visible "[table/key]" with a
 * warning. A table is read at its first lookup and kept, so the order of writing files and looking
 * up matters.
 */
#include "services/string_tables.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using services::FakeStringTables;
using services::FileStringTables;

class StringTablesTest : public ::testing::Test {
 protected:
  // The two tables differ on purpose of the chain: onlyEnglish is missing in Russian and falls
  // back, while extra is missing in English and must not be taken from Russian.
  void SetUp() override {
    table("en", "Menu_Code", R"({"buyRole":"Buy the role","night":"Night","onlyEnglish":"Only here"})");
    table("ru", "Menu_Code", R"({"buyRole":"Купить роль","night":"Ночь","extra":"Лишь здесь"})");
  }

  // Writing a name again replaces the file, which a reader notices only if it has not loaded that
  // table yet.
  void table(const std::string& language, const std::string& name, const std::string& content) {
    dir.write(std::filesystem::path("Localization") / language / (name + ".json"), content);
  }

  // The sink holds a pointer to the fixture, so a reader must not outlive its test. Readers made
  // in one test share the log, and their warnings add up.
  FileStringTables tables(const std::string& language) {
    return FileStringTables(dir.path(), language, [this](logging::LogLevel level, std::string_view line) {
      EXPECT_EQ(level, logging::LogLevel::Warning) << line;
      log.emplace_back(line);
    });
  }

  TempDir dir;
  std::vector<std::string> log;
};

struct LookupCase {
  const char* language;
  const char* key;
  const char* text;
};

TEST_F(StringTablesTest, CurrentLanguageThenEnglishThenVisibleMissingText) {
  // "de" has no folder at all and still gives the English text. An empty key is treated as an
  // ordinary missing one, giving "[Menu_Code/]".
  const std::vector<LookupCase> cases = {
      {"ru", "buyRole", "Купить роль"},  {"ru", "onlyEnglish", "Only here"},   {"ru", "extra", "Лишь здесь"},
      {"en", "buyRole", "Buy the role"}, {"en", "extra", "[Menu_Code/extra]"}, {"ru", "absent", "[Menu_Code/absent]"},
      {"de", "night", "Night"},          {"en", "", "[Menu_Code/]"},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.key);
    auto t = tables(c.language);
    EXPECT_EQ(t.text("Menu_Code", c.key), c.text);
  }
}

TEST_F(StringTablesTest, LanguageSwitchesAtRunTime) {
  auto t = tables("en");
  EXPECT_EQ(t.text("Menu_Code", "night"), "Night");
  t.setLanguage("ru");
  EXPECT_EQ(t.language(), "ru");
  EXPECT_EQ(t.text("Menu_Code", "night"), "Ночь");
  t.setLanguage("en");
  EXPECT_EQ(t.text("Menu_Code", "night"), "Night");
  EXPECT_TRUE(log.empty());
}

TEST_F(StringTablesTest, MissingEntryWarnsOnce) {
  auto t = tables("ru");
  EXPECT_EQ(t.text("Menu_Code", "gone"), "[Menu_Code/gone]");
  EXPECT_EQ(t.text("Menu_Code", "gone"), "[Menu_Code/gone]");
  // Switching language does not forget which entries were reported: three lookups in two languages
  // leave one line.
  t.setLanguage("en");
  EXPECT_EQ(t.text("Menu_Code", "gone"), "[Menu_Code/gone]");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("gone"), std::string::npos);
}

TEST_F(StringTablesTest, TablesAreReadOnceAndKept) {
  auto t = tables("en");
  EXPECT_EQ(t.text("Menu_Code", "night"), "Night");
  // Menu_Code is already loaded, so this new content stays unseen.
  table("en", "Menu_Code", R"({"night":"Changed"})");
  table("en", "Game_Code", R"({"day":"Day"})");
  EXPECT_EQ(t.text("Menu_Code", "night"), "Night");
  EXPECT_EQ(t.text("Game_Code", "day"), "Day");  // read on first use
}

struct BadFileCase {
  const char* label;
  std::string content;
  const char* key;
  const char* text;      // what the lookup gives ("ru" table broken, English one good)
  std::size_t warnings;  // for the file, plus the missing entry if any
};

TEST_F(StringTablesTest, BadFilesWarnAndGiveNothing) {
  // Warnings are counted per file, not per bad entry: 7 and null in one table give one. The last
  // row gives two, one for the broken Russian file and one for extra, which English lacks too. For
  // a repeated key the first value wins.
  const std::vector<BadFileCase> cases = {
      {"not JSON", R"({"night":"Ночь",)", "night", "Night", 1},
      {"array", R"(["Ночь"])", "night", "Night", 1},
      {"empty", "", "night", "Night", 1},
      {"entries not texts", R"({"night":7,"buyRole":"Купить роль","x":null})", "night", "Night", 1},
      {"repeated key", R"({"night":"Ночь","night":"Вечер"})", "night", "Ночь", 0},
      {"with BOM", "\xEF\xBB\xBF{\"night\":\"Ночь\"}", "night", "Ночь", 0},
      {"escapes", R"({"night":"\"Н\"\\\u0447"})", "night", "\"Н\"\\ч", 0},
      {"broken everywhere", R"(nonsense)", "extra", "[Menu_Code/extra]", 2},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The rows share one log, so it is emptied to count each row alone. The file must be written
    // before the new reader's first lookup.
    log.clear();
    table("ru", "Menu_Code", c.content);
    auto t = tables("ru");
    EXPECT_EQ(t.text("Menu_Code", c.key), c.text);
    EXPECT_EQ(t.text("Menu_Code", c.key), c.text);
    EXPECT_EQ(log.size(), c.warnings) << (log.empty() ? "" : log[0]);
  }
}

TEST_F(StringTablesTest, MissingTableWarnsOnceAndFallsBack) {
  auto t = tables("ru");
  table("en", "Roles", R"({"name_Don":"Don"})");
  EXPECT_EQ(t.text("Roles", "name_Don"), "Don");
  EXPECT_EQ(t.text("Roles", "name_Don"), "Don");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("ru/Roles.json"), std::string::npos);
}

TEST_F(StringTablesTest, NamesCannotLeaveTheFolder) {
  // From Localization/en, "../secret" would reach the second of these files and "../../secret" the
  // first, so an unchecked name would show "leaked".
  dir.write("secret.json", R"({"k":"leaked"})");
  dir.write("Localization/secret.json", R"({"k":"leaked"})");
  for (const char* name : {"../secret", "../../secret", "/secret", "a/b", ""}) {
    SCOPED_TRACE(name);
    auto t = tables("en");
    EXPECT_EQ(t.text(name, "k"), "[" + std::string(name) + "/k]");
    // The same names serve as the language here. The empty one would join to
    // Localization/secret.json, which exists, yet the key must stay missing while English still
    // answers for Menu_Code.
    auto other = tables(name);
    EXPECT_EQ(other.text("secret", "k"), "[secret/k]");
    EXPECT_EQ(other.text("Menu_Code", "night"), "Night");
  }
}

TEST(FakeStringTables, ScriptedTextsWithTheSameRules) {
  std::vector<std::string> log;
  FakeStringTables t("ru", [&](logging::LogLevel level, std::string_view line) {
    EXPECT_EQ(level, logging::LogLevel::Warning) << line;
    log.emplace_back(line);
  });
  t.put("en", "TEXT_TABLE", "night", "Night");
  t.put("en", "TEXT_TABLE", "day", "Day");
  t.put("ru", "TEXT_TABLE", "night", "Ночь");
  EXPECT_EQ(t.text("TEXT_TABLE", "night"), "Ночь");
  EXPECT_EQ(t.text("TEXT_TABLE", "day"), "Day");
  EXPECT_EQ(t.text("TEXT_TABLE", "help_1"), "[TEXT_TABLE/help_1]");
  t.setLanguage("en");
  EXPECT_EQ(t.text("TEXT_TABLE", "night"), "Night");
  // Unlike a file already read, a changed entry in the fake shows at the next lookup.
  t.put("en", "TEXT_TABLE", "night", "Evening");
  EXPECT_EQ(t.text("TEXT_TABLE", "night"), "Evening");
  EXPECT_EQ(log.size(), 1u);
  // Each call to text is recorded once, in order, repeats and misses included. "day" appears once
  // although it was found only in English.
  const std::vector<std::pair<std::string, std::string>> expected = {{"TEXT_TABLE", "night"},
                                                                     {"TEXT_TABLE", "day"},
                                                                     {"TEXT_TABLE", "help_1"},
                                                                     {"TEXT_TABLE", "night"},
                                                                     {"TEXT_TABLE", "night"}};
  EXPECT_EQ(t.lookups(), expected);
}

}  // namespace
