#pragma once

#include <string>

// Clock texts of the menu and the tournament screens.
class Utils {
 public:
  // Seconds as "mm:ss"; minutes keep growing past 59 ("60:00"). A negative time reads as 0.
  static std::string formatTime(int time);
  // Minutes as "hh:mm". A negative time reads as 0.
  static std::string timeFromMinuts(int time);
};
