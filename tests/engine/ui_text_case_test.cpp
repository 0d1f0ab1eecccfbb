/*
 * Checks upper-casing of UTF-8 text by language, with the language passed in or taken from the
 * engine's current one, and on bytes that are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text_case.h"

namespace {

struct CaseCase {
  const char* language;
  const char* text;
  const char* upper;
};

TEST(TextCase, UpperCaseFollowsTheLanguage) {
  // ß grows into two letters, and markup is raised like other text.
  const CaseCase cases[] = {
      {"en", "are you sure?", "ARE YOU SURE?"},
      {"en", "istanbul", "ISTANBUL"},
      {"tr", "istanbul", "İSTANBUL"},  // dotted capital I
      {"tr", "ılık", "ILIK"},          // dotless i stays dotless
      {"en", "ılık", "ILIK"},
      {"ru", "вы уверены? ёж", "ВЫ УВЕРЕНЫ? ЁЖ"},
      {"de", "straße", "STRASSE"},
      {"en", "", ""},
      {"en", "<color=#ce1ca9>mafia</color>", "<COLOR=#CE1CA9>MAFIA</COLOR>"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::toUpper(c.text, c.language), c.upper) << c.language << " " << c.text;
}

TEST(TextCase, CurrentLanguageIsUsed) {
  // The current language outlives this test, so it is put back at the end for the tests that
  // follow.
  const std::string before = engine::currentLanguage();
  engine::setCurrentLanguage("tr");
  EXPECT_EQ(engine::toUpper("evet, iptal"), "EVET, İPTAL");
  engine::setCurrentLanguage("en");
  EXPECT_EQ(engine::toUpper("evet, iptal"), "EVET, IPTAL");
  engine::setCurrentLanguage(before);
}

TEST(TextCase, BrokenUtf8DoesNotFail) {
  // C3 opens a two-byte sequence, but c is no continuation byte. What becomes of the broken byte
  // is left open; the letters around it must still be raised.
  const std::string broken = std::string("ab") + '\xC3' + "c";
  const std::string upper = engine::toUpper(broken, "en");
  EXPECT_EQ(upper.substr(0, 2), "AB");
  EXPECT_NE(upper.find('C'), std::string::npos);
}

}  // namespace
