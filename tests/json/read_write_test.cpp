/*
 * Checks that JSON text becomes the expected value and that values write the expected text, down
 * to escapes, number limits and locales. The fixture routes the reader's log lines into a list,
 * which lets the tests tell a silent null from one that stands for unreadable text. One number
 * table is run under the default locale and again under C++ and C locales with a decimal comma.
 * Those two tests change state of the whole process and put it back when done.
 */
#include "json/json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace {

using json::Value;

// Captures the reader's warnings for the length of a test.
class JsonReadWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    json::setLogSink([this](logging::LogLevel level, std::string_view line) {
      // Any line of another level fails the test, even when the test does not look at the
      // warnings.
      EXPECT_EQ(level, logging::LogLevel::Warning) << line;
      // Copies the text, since the view need not outlive the call.
      warnings.emplace_back(line);
    });
  }
  // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
  // destroyed.
  void TearDown() override { json::setLogSink(nullptr); }

  // Grows over a whole test unless the test clears it, so the counts below cover all parses so
  // far.
  std::vector<std::string> warnings;
};

TEST_F(JsonReadWrite, ReadsEveryKind) {
  const Value v = json::parse(R"( {"s":"a\"b\\c","n":-12.5e1,"t":true,"f":false,"z":null,)"
                              R"("o":{"x":[]},"a":[1,"2",[3]]} )");
  // The number -12.5e1 equals the integer -125 added here: numbers compare by value, not by
  // spelling.
  EXPECT_EQ(v, Value::object()
                   .add("s", "a\"b\\c")
                   .add("n", -125)
                   .add("t", true)
                   .add("f", false)
                   .add("z", Value::null())
                   .add("o", Value::object().add("x", Value::array()))
                   .add("a", Value::array()
                                 .append(Value::ofNumber(1))
                                 .append(Value::ofText("2"))
                                 .append(Value::array().append(Value::ofNumber(3)))));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(JsonReadWrite, TopLevelScalarsAndEmptyText) {
  EXPECT_EQ(json::parse("5"), Value::ofNumber(5));
  EXPECT_EQ(json::parse("\"x\""), Value::ofText("x"));
  EXPECT_EQ(json::parse("null"), Value::null());
  // Only truly empty text is a silent null; text of blanks alone counts as unreadable and warns.
  EXPECT_EQ(json::parse(""), Value::null());
  EXPECT_TRUE(warnings.empty()) << "an empty payload is not a fault";
}

TEST_F(JsonReadWrite, UnreadableTextIsNullWithOneWarning) {
  // The last entry passes its length, 5, because a string built from the bare literal would end at
  // the NUL byte.
  const std::vector<std::string> bad = {
      "{",
      "{\"a\":}",
      "{\"a\":1,}",
      "[1 2]",
      "{} {}",
      "nul",
      "'a'",
      "{\"a\":1} // comment",
      "   ",
      "1e400",                    // out of the double range
      "\"\xff\"",                 // not UTF-8
      "\"\\ud800\"",              // lone surrogate
      std::string("\"a\0b\"", 5)  // raw control character
  };
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    // Cleared for each text so that exactly one warning can be required of each.
    warnings.clear();
    EXPECT_EQ(json::parse(text), Value::null());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("unreadable"), std::string::npos);
  }
}

TEST_F(JsonReadWrite, WarningNeverQuotesThePayload) {
  (void)json::parse(R"({"token":"s3cr3t-value" oops})");
  // The text breaks only after the token has been read, at "oops", so the value is at hand when
  // the warning is made and must still stay out of it.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].find("s3cr3t"), std::string::npos) << warnings[0];
}

TEST_F(JsonReadWrite, ParseCheckedReportsWithoutWarning) {
  const json::ParseOutcome bad = json::parseChecked("[1,");
  EXPECT_EQ(bad.value, Value::null());
  // The error has to be consulted as well as the value, because null is also what the valid text
  // "null" gives.
  EXPECT_FALSE(bad.error.empty());
  const json::ParseOutcome good = json::parseChecked("[1]");
  EXPECT_TRUE(good.error.empty());
  EXPECT_EQ(good.value.size(), 1u);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(JsonReadWrite, RepeatedNameInTextReadsTheFirstAndKeepsBoth) {
  const Value v = json::parse(R"({"a":"first","b":0,"a":"second"})");
  EXPECT_EQ(v.field("a").text(), "first");
  // Writing keeps the second "a" too, although lookups by name never reach it.
  EXPECT_EQ(v.write(), R"({"a":"first","b":0,"a":"second"})");
}

TEST_F(JsonReadWrite, NullFieldIsPresentButHasNoText) {
  const Value v = json::parse(R"({"myParticipant":null})");
  // A null field and an absent one differ in has() only; asking a null for its text gives an empty
  // result from tryText() and an exception from text().
  EXPECT_TRUE(v.has("myParticipant"));
  EXPECT_FALSE(v.field("myParticipant").tryText());
  EXPECT_THROW(v.field("myParticipant").text(), json::Error);
  EXPECT_FALSE(v.has("newSeasonData"));
}

TEST_F(JsonReadWrite, NestingIsBounded) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // The limit is inclusive: maxDepth brackets are accepted and one more is refused. The size is 1
  // because the outermost array holds just the next one.
  EXPECT_EQ(json::parse(nested(json::maxDepth)).size(), 1u);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(json::parse(nested(json::maxDepth + 1)), Value::null());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("nesting"), std::string::npos);
  // Far beyond any stack: refused, not a crash.
  EXPECT_EQ(json::parse(std::string(1'000'000, '[')), Value::null());
  EXPECT_EQ(json::parse(std::string(1'000'000, '{') + "}"), Value::null());
}

struct TextCase {
  std::string value;    // the text as held
  std::string written;  // its JSON form
};

TEST_F(JsonReadWrite, TextsAreEscapedAndReadBackUnchanged) {
  const std::vector<TextCase> cases = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"line\nfeed\ttab\r\b\f", R"("line\nfeed\ttab\r\b\f")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x1f", R"("\u001f")"},
      {"/", R"("/")"},
      {"Привет, мир", "\"Привет, мир\""},
      {"emoji \xF0\x9F\x98\x80", "\"emoji \xF0\x9F\x98\x80\""},
      {"", R"("")"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.written);
    // The same text serves as name and as value, so both are escaped and looked up, the empty text
    // included.
    const Value v = Value::object().add(c.value, c.value);
    const std::string text = v.write();
    EXPECT_EQ(text, "{" + c.written + ":" + c.written + "}");
    const Value back = json::parse(text);
    EXPECT_EQ(back.field(c.value).text(), c.value);
    EXPECT_EQ(back, v);
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(JsonReadWrite, UnicodeEscapesAreDecoded) {
  EXPECT_EQ(json::parse(R"("\u041c\u0430\u0444\u0438\u044f")").text(), "Мафия");
  // A surrogate pair joins into one character: 0x10000 + (0x3D << 10) + 0x200 = U+1F600, four
  // bytes in UTF-8.
  EXPECT_EQ(json::parse(R"("\ud83d\ude00")").text(), "\xF0\x9F\x98\x80");
  // The escaped slash is accepted when reading, though the writer leaves a slash bare.
  EXPECT_EQ(json::parse(R"("\/")").text(), "/");
}

TEST_F(JsonReadWrite, InvalidUtf8IsWrittenAsReplacementCharacter) {
  // The byte 0xFF cannot occur in UTF-8 and is written as U+FFFD, so such a text does not read
  // back as it was. The reader refuses the same byte outright.
  EXPECT_EQ(Value::ofText("a\xff").write(), "\"a\xEF\xBF\xBD\"");
}

struct NumberCase {
  double value;
  const char* written;
};

// Each value is written and read back. The entry -0.0 is written without its sign and still
// passes, since -0.0 == 0.0. The entry 0.30000000000000004 needs all 17 digits, or it would read
// back as a neighbouring double.
const std::vector<NumberCase> numberCases = {
    {0, "0"},
    {-0.0, "0"},
    {5, "5"},
    {-3, "-3"},
    {55.5, "55.5"},
    {0.1, "0.1"},
    {-2.5, "-2.5"},
    {1e-7, "1e-07"},
    {16777217, "16777217"},
    {123456789012, "123456789012"},
    {9007199254740993.0, "9007199254740992"},  // rounded to the nearest double when held
    {1e300, "1e+300"},
    {0.30000000000000004, "0.30000000000000004"},
};

// Uses only non-fatal checks, so a mismatch does not end the calling test before it restores the
// locale.
void expectNumbersReadAndWritten() {
  for (const NumberCase& c : numberCases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(Value::ofNumber(c.value).write(), c.written);
    // Compared exactly, without a tolerance: the written digits must lead back to the same double.
    EXPECT_EQ(json::parse(c.written).number(), c.value);
  }
  EXPECT_EQ(json::parse(R"({"n":55.5})").field("n").number(), 55.5);
  EXPECT_EQ(Value::object().set("n", 55.5).write(), R"({"n":55.5})");
}

TEST_F(JsonReadWrite, NumbersInJsonForm) {
  expectNumbersReadAndWritten();
  EXPECT_EQ(json::parse("1E2").number(), 100);
  EXPECT_EQ(json::parse("-0.5e-1").number(), -0.05);
  EXPECT_EQ(json::parse("18446744073709551616").number(), 18446744073709551616.0);  // beyond 64-bit integers
}

// Where a reader could go its own way: the edges of the number ranges, the sign of zero, a byte
// order mark, and a NUL byte after the value (read as the end of the text).
TEST_F(JsonReadWrite, ReadsTheEdgesOfNumbersAndTexts) {
  struct Edge {
    std::string text;
    double number;
  };
  // Too small and too large are treated differently: 1e-400 quietly becomes 0, while 1.8e308, just
  // above the largest double, is unreadable.
  const std::vector<Edge> numbers = {
      {"18446744073709551615", 18446744073709551615.0},
      {"-9223372036854775808", -9223372036854775808.0},
      {"-9223372036854775809", -9223372036854775809.0},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"4.9e-324", 4.9e-324},
      {"1e-400", 0.0},
      {"0.000001e6", 1.0},
      {"\xEF\xBB\xBF 7", 7.0},
      {std::string("8\0junk", 6), 8.0},
  };
  for (const Edge& e : numbers) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ(json::parse(e.text), Value::ofNumber(e.number));
  }
  // The sign needs signbit, because -0.0 and 0.0 compare equal. Without a fraction "-0" loses its
  // sign, whereas "-0.0" keeps it.
  EXPECT_FALSE(std::signbit(json::parse("-0").number()));
  EXPECT_TRUE(std::signbit(json::parse("-0.0").number()));
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(json::parse("1.8e308"), Value::null());
  // The NUL ends the text while the array is still open, so the bracket after it does not count.
  EXPECT_EQ(json::parse(std::string("[1\0]", 4)), Value::null());
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(JsonReadWrite, NonFiniteNumbersAreWrittenAsNull) {
  EXPECT_EQ(Value::ofNumber(std::numeric_limits<double>::infinity()).write(), "null");
  EXPECT_EQ(Value::ofNumber(std::nan("")).write(), "null");
}

TEST_F(JsonReadWrite, BalancesAbove2To24StayExact) {
  // A float steps by 2 from 2^24 = 16777216 on and cannot hold 16777217. The last balance also
  // exceeds a 32-bit integer, hence the cast to long long.
  for (double balance : {16777217.0, 16777219.0, 99999999.0, 2147483647.0, 4000000001.0}) {
    SCOPED_TRACE(balance);
    const Value v = json::parse(Value::object().add("money", static_cast<long long>(balance)).write());
    EXPECT_EQ(v.field("money").number(), balance);
    EXPECT_EQ(json::parse(v.write()), v);
  }
  EXPECT_EQ(json::parse(R"({"money":16777217})").field("money").toInt(), 16777217);
}

// A numpunct facet that writes decimal commas, as many device languages do.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups digits by three, so a stream using this facet would print 16777217 as 16.777.217.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(JsonReadWrite, NumbersIgnoreACommaCppLocale) {
  // The locale takes ownership of the facet. A locale built this way has no name, so making it
  // global leaves the C locale alone, which is why the C side has its own test.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  expectNumbersReadAndWritten();
  std::locale::global(previous);
}

// Builds a German locale in a folder of its own, since the machine may have none installed.
std::string makeCommaCLocale() {
  // A writable array, because mkdtemp replaces the X characters in place.
  char folder[] = "/tmp/json_locale_XXXXXX";
  if (!mkdtemp(folder)) return {};
  const std::string command = std::string("localedef -i de_DE -f UTF-8 ") + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  // glibc looks for locales in this folder, so it must be set before the caller's setlocale.
  setenv("LOCPATH", folder, 1);
  return folder;
}

TEST_F(JsonReadWrite, NumbersIgnoreACommaCLocale) {
  const std::string folder = makeCommaCLocale();
  if (folder.empty() || !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no way to make a decimal-comma locale here";
  // Makes sure the comma is in force; otherwise the checks would pass without testing anything.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  expectNumbersReadAndWritten();
  std::setlocale(LC_NUMERIC, "C");
  std::filesystem::remove_all(folder);
}

TEST_F(JsonReadWrite, WrittenFormIsCompact) {
  const Value v = json::parse(" { \"a\" : [ 1 , { } , [ ] ] ,\n \"b\" : \"x y\" } ");
  // Blanks between tokens are dropped, while the one inside the text "x y" stays.
  EXPECT_EQ(v.write(), R"({"a":[1,{},[]],"b":"x y"})");
}

}  // namespace
