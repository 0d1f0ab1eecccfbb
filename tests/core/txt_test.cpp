/*
 * Tests how txt reads its texts through Texts from the string tables in use. Fields are fetched
 * all together at the first read of one of them and then kept, while operations look their text up
 * at every call. A fake table that records its lookups makes the difference countable. Both the
 * tables in use and the kept fields outlive a test, so the tables are installed and the fields
 * reset before texts are read. The last test runs every key through the shipped tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "services/string_tables.h"

namespace {

// Tables holding every TEXT_TABLE key in English and Russian, "<key> en" and "<key> ru".
class TxtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto* keys : {&txt::fieldKeys(), &txt::operationKeys()})
      for (std::string_view key : *keys)
        for (const char* language : {"en", "ru"})
          tables->put(language, "TEXT_TABLE", std::string(key), std::string(key) + " " + language);
    Texts::use(tables);
    // Drops fields kept from an earlier test, which would otherwise answer without the lookups
    // counted here.
    txt::resetForTests();
  }
  void TearDown() override { txt::resetForTests(); }

  // Filling the tables in SetUp does not count as a lookup.
  std::size_t lookups() const { return tables->lookups().size(); }

  std::shared_ptr<services::FakeStringTables> tables = std::make_shared<services::FakeStringTables>("en");
};

// A set drops repeats, so 75 + 51 = 126 is reached only if no operation shares its key with a
// field.
TEST_F(TxtTest, SeventyFiveFieldsAndFiftyOneOperationsWithDistinctKeys) {
  std::set<std::string_view> all(txt::fieldKeys().begin(), txt::fieldKeys().end());
  EXPECT_EQ(all.size(), 75u);
  all.insert(txt::operationKeys().begin(), txt::operationKeys().end());
  EXPECT_EQ(all.size(), 75u + 51u);
}

TEST_F(TxtTest, TheFirstFieldReadFetchesEveryFieldOnce) {
  EXPECT_EQ(txt::help_1(), "help_1 en");
  ASSERT_EQ(lookups(), 75u);
  std::set<std::pair<std::string, std::string>> fetched(tables->lookups().begin(), tables->lookups().end());
  std::set<std::pair<std::string, std::string>> expected;
  for (std::string_view key : txt::fieldKeys()) expected.emplace("TEXT_TABLE", key);
  // With the count of 75 above, equal sets mean that no key was fetched twice.
  EXPECT_EQ(fetched, expected);
  EXPECT_EQ(txt::buyRole(), "buyRole en");
  EXPECT_EQ(txt::descriptionMafiaKill(), "descriptionMafiaKill en");
  EXPECT_EQ(txt::help_21_2(), "help_21_2 en");
  // Still 75: the three reads above were served from the kept fields.
  EXPECT_EQ(lookups(), 75u);
}

TEST_F(TxtTest, OperationsFetchAtEveryCall) {
  EXPECT_EQ(txt::night(), "night en");
  EXPECT_EQ(txt::night(), "night en");
  EXPECT_EQ(txt::name_Don(), "name_Don en");
  // The repeated text costs a lookup again, so two reads of night and one of name_Don make three.
  EXPECT_EQ(lookups(), 3u);
  EXPECT_EQ(tables->lookups().back(), (std::pair<std::string, std::string>("TEXT_TABLE", "name_Don")));
}

TEST_F(TxtTest, FieldsKeepTheLanguageOfTheirFirstReadOperationsFollowTheSwitch) {
  EXPECT_EQ(txt::help_1(), "help_1 en");
  tables->setLanguage("ru");
  EXPECT_EQ(txt::night(), "night ru");
  EXPECT_EQ(txt::name_Don(), "name_Don ru");
  EXPECT_EQ(txt::help_1(), "help_1 en");
  // buyRole was not read before the switch, yet it is English, because reading help_1 fetched it
  // as well.
  EXPECT_EQ(txt::buyRole(), "buyRole en");
  txt::resetForTests();  // as at the next run
  EXPECT_EQ(txt::buyRole(), "buyRole ru");
}

TEST_F(TxtTest, AMissingEntryGivesTheServicesTextForIt) {
  auto sparse = std::make_shared<services::FakeStringTables>("ru");
  sparse->put("en", "TEXT_TABLE", "help_1", "Night falls");
  // Replaces the fixture's tables in time, since no field has been read since the reset.
  Texts::use(sparse);
  EXPECT_EQ(txt::help_1(), "Night falls");  // from the fallback language
  // With no entry in either language, the text names the table and the key in brackets.
  EXPECT_EQ(txt::help_5(), "[TEXT_TABLE/help_5]");
  EXPECT_EQ(txt::dieAtAtNight2(), "[TEXT_TABLE/dieAtAtNight2]");
}

TEST(Texts, WithoutTablesALookupFailsClearly) {
  Texts::use(nullptr);
  // Without the reset, a kept help_1 could be returned with no lookup, and nothing would throw.
  txt::resetForTests();
  EXPECT_THROW(Texts::get("Roles", "rProphet_name"), std::logic_error);
  EXPECT_THROW(txt::help_1(), std::logic_error);
  EXPECT_THROW(txt::night(), std::logic_error);
}

// The shipped English and Russian tables hold a text of their own for every key of txt.
TEST(ShippedTextTable, EveryKeyHasATextInBothLanguages) {
  // Filled by the log callback below, which holds a reference to it.
  std::vector<std::string> warnings;
  auto files = std::make_shared<services::FileStringTables>(
      MAFIA_ASSETS_DIR, "en", [&](logging::LogLevel, std::string_view line) { warnings.emplace_back(line); }, "en");
  Texts::use(files);
  for (const auto* keys : {&txt::fieldKeys(), &txt::operationKeys()}) {
    for (std::string_view key : *keys) {
      // Texts::get has no language argument, so the language is switched on the tables before each
      // read.
      files->setLanguage("en");
      const std::string english = Texts::get("TEXT_TABLE", key);
      files->setLanguage("ru");
      const std::string russian = Texts::get("TEXT_TABLE", key);
      EXPECT_FALSE(english.empty()) << key;
      EXPECT_NE(english, russian) << key;  // a Russian entry of its own, not the English fallback
    }
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  // Takes the tables out of use before the warnings list, which their callback refers to, goes out
  // of scope.
  Texts::use(nullptr);
}

}  // namespace
