/*
 * Turns moments of play into named analytics events and hands them to AppMetricaActivator.
 * Training events share one path: a prefix chosen from the number of training games due goes
 * before the event and its suffix, and an empty prefix drops the event. That number is read anew
 * at each call, so the events of one game share a prefix only while it stays unchanged.
 */
#include "core/state/Analitik.h"

#include "core/state/AppMetricaActivator.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "engine/log.h"

void Analitik::clickFastStart() { AppMetricaActivator::ReportEvent("clickFastStart"); }

void Analitik::clickLogin() { AppMetricaActivator::ReportEvent("clickLogin"); }

void Analitik::startSearch() { AppMetricaActivator::ReportEvent("startSearchGame"); }

void Analitik::newGameStart() {
  const std::string prefix = educationPrefix();
  AppMetricaActivator::ReportEvent(prefix.empty() ? "RangGameStart" : prefix + "EducationStart");
}

void Analitik::newNightStart(int numberNight) { reportEducation("Education_nightStart_", std::to_string(numberNight)); }

void Analitik::newNightFinish(int numberNight) {
  reportEducation("Education_nightFinish_", std::to_string(numberNight));
}

void Analitik::newDayStart(int numberDays) { reportEducation("Education_dayStart_", std::to_string(numberDays)); }

void Analitik::newDayFinish(int numberDays) { reportEducation("Education_dayFinish_", std::to_string(numberDays)); }

void Analitik::gameFinish(int resultGame) {
  // Leaving first keeps the warning below out of matches that report nothing.
  if (educationPrefix().empty()) return;
  bool isMafia = false;
  if (MyParametrs::myPlayer) isMafia = MyParametrs::myPlayer->_isMafia;
  else engine::Log::warning("The match finished without a local player; its result is reported as the peaceful side's");
  // A result other than 1 or 2 counts as "Loose" for both sides.
  const bool win = (resultGame == 1 && isMafia) || (resultGame == 2 && !isMafia);
  reportEducation("Education_gameFinish_", win ? "Win" : "Loose");
}

// The prefix rises as the count falls. A count outside 1 to 3, not just 0, gives none.
std::string Analitik::educationPrefix() {
  switch (MyParametrs::howManyEducationGameShouldBe) {
    case 3: return "1_";
    case 2: return "2_";
    case 1: return "3_";
    default: return "";
  }
}

// With 2 games due, the start of night 1 is reported as "2_Education_nightStart_1".
void Analitik::reportEducation(const char* event, const std::string& suffix) {
  const std::string prefix = educationPrefix();
  if (!prefix.empty()) AppMetricaActivator::ReportEvent(prefix + event + suffix);
}
