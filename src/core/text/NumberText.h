#pragma once

#include <string>

// Numbers as the menu shows them: no decimals for a whole number, otherwise the shortest decimals
// that read back as the number, with the decimal separator of the current language.
class NumberText {
 public:
  static std::string of(double number);
  // The same for a single-precision number: the shortest decimals that read back as that float
  // (100 / 60 gives "1.6666666"), as the game writes its other single-precision numbers.
  static std::string ofSingle(float number);
  // The decimal separator of the current language ("." or ",").
  static std::string decimalSeparator();
};
