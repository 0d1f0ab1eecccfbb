#pragma once

#include <string>

// The analytics events of the client, each reported through AppMetricaActivator::ReportEvent. The
// training events name the training game being played: "1_" with 3 training games due, "2_" with
// 2, "3_" with 1; with none due they are not reported.
class Analitik {
 public:
  static void clickFastStart();
  static void clickLogin();
  static void startSearch();
  // "1_EducationStart" ... "3_EducationStart", or "RangGameStart" when no training game is due.
  static void newGameStart();
  static void newNightStart(int numberNight);
  static void newNightFinish(int numberNight);
  static void newDayStart(int numberDays);
  static void newDayFinish(int numberDays);
  // resultGame 1: the mafia won, 2: the peaceful side won; the suffix says whether the local
  // player's side won ("Win") or not ("Loose").
  static void gameFinish(int resultGame);

 private:
  // "1_", "2_", "3_", or empty when no training game is due.
  static std::string educationPrefix();
  static void reportEducation(const char* event, const std::string& suffix);
};
