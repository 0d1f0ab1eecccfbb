/*
 * Keeps one language for the process behind a mutex and upper-cases by converting UTF-8 to an ICU
 * string and back. The one-argument toUpper() works on a copy of the language, so the lock is not
 * held while converting.
 */
#include "engine/ui/text_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <mutex>

namespace engine {
namespace {

std::mutex languageMutex;
std::string language = "en";

}  // namespace

void setCurrentLanguage(std::string_view value) {
  std::lock_guard lock(languageMutex);
  language = value;
}

std::string currentLanguage() {
  std::lock_guard lock(languageMutex);
  return language;
}

std::string toUpper(std::string_view utf8, std::string_view lang) {
  // Locale takes a null-terminated string, which a string_view does not promise.
  const std::string tag(lang);
  icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  text.toUpper(icu::Locale(tag.c_str()));
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string toUpper(std::string_view utf8) { return toUpper(utf8, currentLanguage()); }

}  // namespace engine
