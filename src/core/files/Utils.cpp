/*
 * Splits a count by 60 and joins both parts with a colon, after raising a negative count to 0.
 */
#include "core/files/Utils.h"

#include <algorithm>

namespace {

// Pads but never cuts: 100 stays "100".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string Utils::formatTime(int time) {
  time = std::max(time, 0);
  return twoDigits(time / 60) + ":" + twoDigits(time % 60);
}

std::string Utils::timeFromMinuts(int time) {
  time = std::max(time, 0);
  return twoDigits(time / 60) + ":" + twoDigits(time % 60);
}
