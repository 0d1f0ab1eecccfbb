/*
 * Checks which events and activations Analitik and AppMetricaActivator pass to the analytics
 * service, and what the device-log service writes. The fixture swaps in a recorder and works on
 * static state (service, settings, nick, local player, training games due), so TearDown has to
 * reset it for the tests that follow. The DeviceLogAnalytics tests do without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/state/Analitik.h"
#include "core/state/AppMetricaActivator.h"
#include "core/state/AppSettings.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "engine/log.h"
#include "services/analytics.h"

namespace {

constexpr const char* key = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

class AnalitikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppMetricaActivator::setService(recorder);
    MyParametrs::howManyEducationGameShouldBe = 3;
    MyParametrs::myPlayer.reset();
  }
  void TearDown() override {
    AppMetricaActivator::setService(std::make_shared<services::DeviceLogAnalytics>(nullptr));
    // Activation happens once per process, so without this reset a later test's Activate() would
    // reach no service.
    AppMetricaActivator::resetActivation();
    AppSettings::set(services::Settings());
    MyParametrs::nick.clear();
    MyParametrs::myPlayer.reset();
    MyParametrs::howManyEducationGameShouldBe = 3;
  }
  // Clears the recorder first, so the result holds the events of this call alone. The call is a
  // plain function pointer, so the lambdas in the case table cannot capture anything.
  std::vector<std::string> reported(int due, void (*call)()) {
    recorder->events.clear();
    MyParametrs::howManyEducationGameShouldBe = due;
    call();
    return recorder->events;
  }
  std::shared_ptr<services::RecordingAnalytics> recorder = std::make_shared<services::RecordingAnalytics>();
};

using Events = std::vector<std::string>;

struct EventCase {
  int due;
  void (*call)();
  Events events;
};

TEST_F(AnalitikTest, EventNamesFollowTheTrainingGamesDue) {
  // From 3 down to 1 games due, the number in front is 4 minus the games due: 3 due gives "1_", 1
  // due gives "3_". With 0 due a game start reports "RangGameStart", while the night, day and
  // finish calls report nothing; with 4 due newDayFinish is silent too.
  const std::vector<EventCase> cases = {
      {0, Analitik::clickFastStart, {"clickFastStart"}},
      {3, Analitik::clickLogin, {"clickLogin"}},
      {2, Analitik::startSearch, {"startSearchGame"}},
      {3, Analitik::newGameStart, {"1_EducationStart"}},
      {2, Analitik::newGameStart, {"2_EducationStart"}},
      {1, Analitik::newGameStart, {"3_EducationStart"}},
      {0, Analitik::newGameStart, {"RangGameStart"}},
      {2, [] { Analitik::newNightStart(3); }, {"2_Education_nightStart_3"}},
      {3, [] { Analitik::newNightFinish(1); }, {"1_Education_nightFinish_1"}},
      {1, [] { Analitik::newDayStart(2); }, {"3_Education_dayStart_2"}},
      {2, [] { Analitik::newDayFinish(12); }, {"2_Education_dayFinish_12"}},
      {0, [] { Analitik::newNightStart(3); }, {}},
      {0, [] { Analitik::newNightFinish(3); }, {}},
      {0, [] { Analitik::newDayStart(3); }, {}},
      {0, [] { Analitik::newDayFinish(3); }, {}},
      {0, [] { Analitik::gameFinish(1); }, {}},
      {4, [] { Analitik::newDayFinish(1); }, {}},
  };
  // The index tells which row failed, as a function pointer says nothing useful in the output.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(reported(cases[i].due, cases[i].call), cases[i].events) << "case " << i;
}

struct FinishCase {
  int result;
  bool isMafia;
  const char* event;
};

// Result 1 is a win for a mafia player and result 2 for one who is not; result 0, tried for the
// latter, is a loss. One game is due throughout, hence the "3_" in front.
TEST_F(AnalitikTest, GameFinishSaysWhetherTheLocalSideWon) {
  MyParametrs::nick = "Ivan";
  const FinishCase cases[] = {{1, true, "3_Education_gameFinish_Win"},
                              {1, false, "3_Education_gameFinish_Loose"},
                              {2, false, "3_Education_gameFinish_Win"},
                              {2, true, "3_Education_gameFinish_Loose"},
                              {0, false, "3_Education_gameFinish_Loose"}};
  for (const auto& c : cases) {
    // Bears the same name as nick above, and is made anew for each case because the side is given
    // at creation.
    auto player = Player::create("Ivan", c.isMafia, false, false);
    recorder->events.clear();
    MyParametrs::howManyEducationGameShouldBe = 1;
    Analitik::gameFinish(c.result);
    EXPECT_EQ(recorder->events, Events{c.event}) << c.result << " " << c.isMafia;
  }
}

// SetUp cleared myPlayer and no player is created here, so the side is unknown. Result 2 is then
// reported as a win, just as for a player outside the mafia, together with one warning.
TEST_F(AnalitikTest, GameFinishWithoutALocalPlayerWarnsAndReports) {
  engine::LogCapture log;
  MyParametrs::howManyEducationGameShouldBe = 2;
  Analitik::gameFinish(2);
  EXPECT_EQ(recorder->events, Events{"2_Education_gameFinish_Win"});
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
}

TEST_F(AnalitikTest, ActivationUsesTheKeySettingOncePerProcess) {
  services::Settings settings;
  ASSERT_TRUE(settings.set("analyticsKey", key));
  // The settings must be in place before the first Activate(), as that is the call whose key
  // reaches the service.
  AppSettings::set(settings);
  AppMetricaActivator::Activate();
  AppMetricaActivator::Activate();
  EXPECT_EQ(AppMetricaActivator::API_KEY, key);
  // Two calls to Activate() leave a single activation, and a single one of the reporter.
  ASSERT_EQ(recorder->activations.size(), 1u);
  EXPECT_EQ(recorder->activations[0].apiKey, key);
  EXPECT_FALSE(recorder->activations[0].firstActivationAsUpdate);
  ASSERT_EQ(recorder->reporterActivations.size(), 1u);
  EXPECT_EQ(recorder->reporterActivations[0].apiKey, key);
  EXPECT_TRUE(recorder->reporterActivations[0].logs);
}

TEST(DeviceLogAnalyticsTest, WritesEventsAndNeverTheKey) {
  std::vector<std::string> lines;
  services::DeviceLogAnalytics analytics([&](logging::LogLevel level, std::string_view line) {
    EXPECT_EQ(level, logging::LogLevel::Info) << line;
    lines.emplace_back(line);
  });
  analytics.activate({.apiKey = key});
  analytics.activateReporter({.apiKey = key, .logs = true});
  analytics.activate({.apiKey = "not-a-key"});
  analytics.activate({});
  analytics.reportEvent("clickLogin");
  // Four activations, with and without a key, and one event give a line each. The exact count also
  // ensures that the key search below has lines to look through.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines.back(), "Analytics event: clickLogin");
  for (const auto& line : lines) {
    EXPECT_EQ(line.find(key), std::string::npos) << line;
    EXPECT_EQ(line.find("not-a-key"), std::string::npos) << line;
  }
}

// The accepted form is hex digits of either case in groups of 8, 4, 4, 4 and 12, joined by
// hyphens. The refused ones are an empty text, a last group of 11 digits, a digit in place of the
// first hyphen (the length is still right) and a final "g", which is no hex digit.
TEST(DeviceLogAnalyticsTest, KeyForm) {
  EXPECT_TRUE(services::isAnalyticsKeyForm(key));
  EXPECT_TRUE(services::isAnalyticsKeyForm("ABCDEF01-2345-6789-abcd-ef0123456789"));
  EXPECT_FALSE(services::isAnalyticsKeyForm(""));
  EXPECT_FALSE(services::isAnalyticsKeyForm("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f"));
  EXPECT_FALSE(services::isAnalyticsKeyForm("0f1e2d3c04b5a-6978-8796-a5b4c3d2e1f0"));
  EXPECT_FALSE(services::isAnalyticsKeyForm("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fg"));
}

}  // namespace
