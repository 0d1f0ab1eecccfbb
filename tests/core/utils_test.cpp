/*
 * Checks the two time formatters of Utils, one for seconds and one for minutes, at the points
 * where a unit carries over and below zero.
 */
#include "core/files/Utils.h"

#include <gtest/gtest.h>

namespace {

struct TimeCase {
  int time;
  const char* text;
};

TEST(UtilsTest, FormatTimeGivesMinutesAndSeconds) {
  // Minutes do not carry into hours, so 3600 gives "60:00".
  const TimeCase cases[] = {{0, "00:00"},   {5, "00:05"},    {65, "01:05"},   {599, "09:59"},
                            {600, "10:00"}, {3599, "59:59"}, {3600, "60:00"}, {-7, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(Utils::formatTime(c.time), c.text) << c.time;
}

TEST(UtilsTest, TimeFromMinutsGivesHoursAndMinutes) {
  // Hours do not wrap at a day: 6000 / 60 = 100 gives three digits.
  const TimeCase cases[] = {{0, "00:00"},    {9, "00:09"},     {125, "02:05"},
                            {1440, "24:00"}, {6000, "100:00"}, {-1, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(Utils::timeFromMinuts(c.time), c.text) << c.time;
}

}  // namespace
