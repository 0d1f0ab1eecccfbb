/*
 * Tests how services::Settings builds its values from defaults, then a file, then the command
 * line, mostly by comparing describe() and counting warnings. The fixture's sink keeps each log
 * line and fails the test if its level is not Warning. The first tests and the last use the game's
 * own settings. Those in between use a small table with a text, a flag and a whole number, where a
 * refused value shows as an unchanged describe().
 */
#include "services/settings.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using services::SettingKind;
using services::Settings;

class SettingsTest : public ::testing::Test {
 protected:
  // The returned sink captures the fixture, so a Settings that holds it must not outlive the test.
  logging::LogSink sink() {
    return [this](logging::LogLevel level, std::string_view line) {
      EXPECT_EQ(level, logging::LogLevel::Warning) << line;
      log.emplace_back(line);
    };
  }
  // Joins the gathered lines, for failure messages and for searching the whole log at once.
  std::string allLog() const {
    std::string all;
    for (const std::string& line : log) all += line + "\n";
    return all;
  }

  TempDir dir;
  std::vector<std::string> log;
};

TEST_F(SettingsTest, GameDefaults) {
  // Built on an empty list of specs, so it knows no names at all; even "host" must throw at the
  // end of this test.
  const Settings s({}, sink());
  const Settings game(services::gameSettings(), sink());
  EXPECT_EQ(game.text("host"), "127.0.0.1:3000");
  EXPECT_FALSE(game.flag("secure"));
  EXPECT_EQ(game.text("caFile"), "");
  EXPECT_FALSE(game.flag("autoConnect"));
  EXPECT_TRUE(game.flag("autoReconnect"));
  EXPECT_EQ(game.text("analyticsKey"), "");
  EXPECT_EQ(game.text("desktopTestToken"), "lantern451");
  // Only checks that these exist and are of kind Text, so their values can change without touching
  // this test.
  for (const char* name : {"googleWebClientId", "appleServiceId", "storePage", "communityPage", "communityChat",
                           "videoChannel", "streamChannel"})
    EXPECT_NO_THROW(game.text(name)) << name;
  EXPECT_TRUE(game.isSecret("analyticsKey"));
  EXPECT_TRUE(game.isSecret("desktopTestToken"));
  EXPECT_FALSE(game.isSecret("host"));
  EXPECT_THROW(s.text("host"), services::SettingError);
}

TEST_F(SettingsTest, ShippedFileHoldsEverySettingAtItsDefault) {
  Settings fromFile(services::gameSettings(), sink());
  fromFile.readFile(std::filesystem::path(MAFIA_SOURCE_ASSETS) / "settings.json");
  EXPECT_TRUE(log.empty()) << allLog();
  // The file is read over the defaults, so any value in it that differs from its default shows up
  // here.
  EXPECT_EQ(fromFile.describe(), Settings().describe());
  // describe() prints secrets as "(hidden)", so a difference in them would slip through the
  // comparison above and needs this one.
  for (const char* secret : {"analyticsKey", "desktopTestToken"})
    EXPECT_EQ(fromFile.text(secret), Settings().text(secret)) << secret;
  // Every setting is written in the file, so a deployment sees all it can change.
  const std::string written = Settings().describe();
  for (const services::SettingSpec& spec : services::gameSettings())
    EXPECT_NE(written.find(std::string(spec.name) + "="), std::string::npos) << spec.name;
}

TEST_F(SettingsTest, CommandLineOverridesTheFile) {
  // host is also given on the command line, which must win. secure and autoReconnect are given
  // only here, each with the opposite of its default, so they show that the file was read.
  const auto file = dir.write("settings.json", R"({"host":"game.example.org","secure":true,"autoReconnect":false})");
  // "client" and "--headless" are not settings, and must be passed over without a warning, as the
  // empty log shows.
  const std::vector<std::string_view> args = {"client", "--headless",       "--set", "host=127.0.0.1:4100",
                                              "--set",  "autoConnect=true", "--set", "caFile=/tmp/ca=1.pem"};
  const Settings s = Settings::load(file, args, sink());
  EXPECT_EQ(s.text("host"), "127.0.0.1:4100");
  EXPECT_TRUE(s.flag("secure"));
  EXPECT_TRUE(s.flag("autoConnect"));
  EXPECT_FALSE(s.flag("autoReconnect"));
  EXPECT_EQ(s.text("caFile"), "/tmp/ca=1.pem");  // split at the first '='
  EXPECT_TRUE(log.empty()) << allLog();
}

TEST_F(SettingsTest, LoadFromArgv) {
  const char* argv[] = {"client", "--set", "secure=on"};
  // The file was never written. That costs one warning, and the command line is still applied.
  const Settings s = Settings::load(dir.path() / "absent.json", 3, argv, sink());
  EXPECT_TRUE(s.flag("secure"));
  ASSERT_EQ(log.size(), 1u);  // the missing file
  EXPECT_NE(log[0].find("no file"), std::string::npos);
}

// Defaults are given as text whatever the kind. Untouched, describe() prints them in this order as
// "name=none\non=false\ncount=3\n", the string that the tests below expect after a refusal.
constexpr std::array<services::SettingSpec, 3> testSpecs = {{
    {"name", SettingKind::Text, "none", false, ""},
    {"on", SettingKind::Flag, "false", false, ""},
    {"count", SettingKind::Whole, "3", false, ""},
}};

// One call of set() on fresh settings, with its expected result and the full state afterwards.
struct SetCase {
  const char* name;
  const char* value;
  bool accepted;
  const char* described;  // describe() afterwards
};

TEST_F(SettingsTest, SetFromText) {
  // An empty value is a valid text, but neither a flag nor a number. "4.5" and "7x" are refused as
  // a whole, not cut to 4 and 7, and the 20-digit number is refused because it exceeds 64 bits.
  // Names are case-sensitive, so "Count" is unknown.
  const std::vector<SetCase> cases = {
      {"name", "", true, "name=\non=false\ncount=3\n"},
      {"name", "a b=c", true, "name=a b=c\non=false\ncount=3\n"},
      {"on", "true", true, "name=none\non=true\ncount=3\n"},
      {"on", "1", true, "name=none\non=true\ncount=3\n"},
      {"on", "yes", false, "name=none\non=false\ncount=3\n"},
      {"on", "", false, "name=none\non=false\ncount=3\n"},
      {"count", "-42", true, "name=none\non=false\ncount=-42\n"},
      {"count", "4.5", false, "name=none\non=false\ncount=3\n"},
      {"count", "", false, "name=none\non=false\ncount=3\n"},
      {"count", "99999999999999999999", false, "name=none\non=false\ncount=3\n"},
      {"count", "7x", false, "name=none\non=false\ncount=3\n"},
      {"Count", "1", false, "name=none\non=false\ncount=3\n"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    log.clear();
    // A new object for each case, so an accepted value cannot leak into the next expectation.
    Settings s(testSpecs, sink());
    EXPECT_EQ(s.set(c.name, c.value), c.accepted);
    EXPECT_EQ(s.describe(), c.described);
    // A refusal gives exactly one warning, and success gives none.
    EXPECT_EQ(log.size(), c.accepted ? 0u : 1u);
  }
}

TEST_F(SettingsTest, TypedReadsRefuseOtherKinds) {
  const Settings s(testSpecs, sink());
  EXPECT_EQ(s.text("name"), "none");
  EXPECT_FALSE(s.flag("on"));
  EXPECT_EQ(s.whole("count"), 3);
  // Reads do not convert between kinds: even text() on a number throws, as does any read of an
  // unknown name.
  EXPECT_THROW(s.flag("name"), services::SettingError);
  EXPECT_THROW(s.whole("on"), services::SettingError);
  EXPECT_THROW(s.text("count"), services::SettingError);
  EXPECT_THROW(s.text("missing"), services::SettingError);
  EXPECT_THROW(s.isSecret("missing"), services::SettingError);
}

// Content for a settings file, with the state and the number of warnings expected after reading
// it.
struct FileCase {
  const char* label;
  std::string content;
  const char* described;
  std::size_t warnings;
};

TEST_F(SettingsTest, FileProblemsWarnAndKeepValues) {
  // A bad entry does not cost its neighbours: "unknown name" still turns on to true, and "wrong
  // kinds" warns once for each of its three entries. Broken JSON sets nothing, not even the name
  // before the break. The file is stricter than set(): the quoted "true" is refused for a flag.
  // When a name is repeated, the first value stays and one warning follows. A leading byte order
  // mark is skipped.
  const std::vector<FileCase> cases = {
      {"good", R"({"name":"x","on":true,"count":12})", "name=x\non=true\ncount=12\n", 0},
      {"empty object", "{}", "name=none\non=false\ncount=3\n", 0},
      {"with BOM", "\xEF\xBB\xBF{\"count\":1}", "name=none\non=false\ncount=1\n", 0},
      {"not JSON", R"({"name":"x",)", "name=none\non=false\ncount=3\n", 1},
      {"empty file", "", "name=none\non=false\ncount=3\n", 1},
      {"array", R"(["name"])", "name=none\non=false\ncount=3\n", 1},
      {"unknown name", R"({"nmae":"x","on":true})", "name=none\non=true\ncount=3\n", 1},
      {"wrong kinds", R"({"name":5,"on":"true","count":"4"})", "name=none\non=false\ncount=3\n", 3},
      {"fraction", R"({"count":2.5})", "name=none\non=false\ncount=3\n", 1},
      {"null", R"({"name":null})", "name=none\non=false\ncount=3\n", 1},
      {"repeated", R"({"name":"first","name":"second"})", "name=first\non=false\ncount=3\n", 1},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.label);
    log.clear();
    Settings s(testSpecs, sink());
    s.readFile(dir.write("s.json", c.content));
    EXPECT_EQ(s.describe(), c.described);
    EXPECT_EQ(log.size(), c.warnings) << allLog();
  }
}

TEST_F(SettingsTest, CommandLineProblemsWarn) {
  // In turn: no argument after --set, no '=', an empty name, an unknown name, and a value the flag
  // refuses. Each gives one warning and changes nothing.
  const std::vector<std::vector<std::string_view>> cases = {
      {"--set"}, {"--set", "name"}, {"--set", "=x"}, {"--set", "nope=1"}, {"--set", "on=maybe"}};
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    log.clear();
    Settings s(testSpecs, sink());
    s.applyCommandLine(args);
    EXPECT_EQ(s.describe(), "name=none\non=false\ncount=3\n");
    EXPECT_EQ(log.size(), 1u);
  }
}

TEST_F(SettingsTest, SecretsNeverReachTheLog) {
  const std::string key = "AK-7f3e9b2c51";
  const std::string token = "tok0123456";
  // Puts the key under its right name and under a misspelt one, and adds two values of the wrong
  // kind, so that several warnings arise close to secret values.
  const auto file =
      dir.write("settings.json", R"({"analyticsKey":")" + key + R"(","desktopTestToken":5,"analyticKey":")" + key +
                                     R"(","secure":"maybe"})");
  const std::string keyArg = "analyticsKey=" + key;
  // A misspelt name matches no setting and so cannot be recognised as secret; the warning has to
  // leave out the value of an unknown name too.
  const std::string mistyped = "desktopTestTokne=" + token;
  // Has no '=', so it is refused and the token keeps its default.
  const std::string badToken = "desktopTestToken";
  const std::vector<std::string_view> args = {"--set", keyArg, "--set", mistyped, "--set", badToken};
  Settings s = Settings::load(file, args, sink());
  EXPECT_EQ(s.text("analyticsKey"), key);
  // Without any warnings the searches below would prove little.
  EXPECT_FALSE(log.empty());
  const std::string all = allLog() + s.describe();
  EXPECT_EQ(all.find(key), std::string::npos) << all;
  EXPECT_EQ(all.find(token), std::string::npos) << all;
  // The token's default is still in force, because both attempts to set it were refused, so
  // describe() must hide a default as well as a value that was set.
  EXPECT_EQ(all.find("lantern451"), std::string::npos) << all;
  EXPECT_NE(s.describe().find("analyticsKey=(hidden)\n"), std::string::npos);
  // Hiding applies to secrets only; an ordinary setting is still printed in full.
  EXPECT_NE(s.describe().find("host=127.0.0.1:3000\n"), std::string::npos);
}

}  // namespace
