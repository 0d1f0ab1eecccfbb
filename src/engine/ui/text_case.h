#pragma once

#include <string>
#include <string_view>

namespace engine {

// The language the client shows its texts in ("en", "ru", "tr", ...), process-wide; "en" at start.
void setCurrentLanguage(std::string_view language);
std::string currentLanguage();

// Upper case by the rules of a language (Turkish "i" becomes "İ", German "ß" becomes "SS"), through
// ICU. Bytes that are not UTF-8 come out as U+FFFD.
std::string toUpper(std::string_view utf8, std::string_view language);
// By the current language.
std::string toUpper(std::string_view utf8);

}  // namespace engine
