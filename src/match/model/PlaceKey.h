#pragma once

#include <string>
#include <string_view>

// The text form of a decor place number: the shortest decimal text that reads back as the same
// 32-bit float, a comma before the fraction, no fraction for a whole number, no exponent and no
// grouping, whatever the device's locale ("1", "1,1", "15,1").
struct PlaceKey {
  static std::string of(float place);
  // Whether a decor object's server name is safe and known to make an asset path from: no '/',
  // no '\\', no "..", not empty.
  static bool isSafeName(std::string_view name);
};
