/*
 * Writes numbers in shortest fixed notation, then swaps in the separator ICU gives for the current
 * language, or "." when ICU fails. NaN and infinities become "0".
 */
#include "core/text/NumberText.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <charconv>
#include <cmath>

#include "engine/ui/text_case.h"

std::string NumberText::decimalSeparator() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(icu::Locale(engine::currentLanguage().c_str()), status);
  if (U_FAILURE(status)) return ".";
  std::string separator;
  symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
  return separator.empty() ? "." : separator;
}

namespace {

template <class Number>
std::string shortestText(Number number) {
  if (!std::isfinite(number)) return "0";
  if (number == 0) number = 0;  // no "-0"
  // Fixed notation of 1e100 needs 101 characters, more than fit here; to_chars then reports an
  // error and the text is "0".
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  // to_chars writes '.' whatever the locale, so 1.5 becomes "1,5" only here.
  if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, NumberText::decimalSeparator());
  return text;
}

}  // namespace

std::string NumberText::of(double number) { return shortestText(number); }

std::string NumberText::ofSingle(float number) { return shortestText(number); }
