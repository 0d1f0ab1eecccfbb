/*
 * Checks changes made to a parsed JSON value in place, through two tables of small edit functions.
 * The first table compares the text written after each edit; the second expects an exception with
 * an exact message and a value equal to the copy taken beforehand. A last test shows that plain
 * reads of a mutable value add no fields. The value Value() holds nothing, which the edits treat
 * differently from JSON null.
 */
#include "json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using json::Value;

// An edit applied to a parsed value, and the text the value writes afterwards.
struct EditCase {
  const char* label;
  const char* before;
  std::function<void(Value&)> edit;
  // Compared as exact text, so it also fixes the field order and shows which of two repeated names
  // was changed.
  const char* after;
};

TEST(JsonEdit, EditsInPlace) {
  // Declared before the table because one edit captures it by reference and runs only in the loop
  // below.
  const std::string nick = "Olga";
  // Some edits read from the very value they change. In v = std::move(v.at("inner")) the source
  // lives inside the target, so the assignment must secure it before the old content goes;
  // v.set("b", v.field("a")) must likewise leave "a" intact.
  const std::vector<EditCase> cases = {
      {"set replaces the first of repeated names", R"({"b":1,"a":0,"b":2})", [](Value& v) { v.set("b", "x"); },
       R"({"b":"x","a":0,"b":2})"},
      {"set appends an absent field", R"({"a":1})", [](Value& v) { v.set("c", Value::array()); }, R"({"a":1,"c":[]})"},
      {"set texts of every form", R"({"nick":"x"})",
       [&](Value& v) { v.set("nick", nick).set("colorNick", std::string_view("#FF0000")).set("t", "y"); },
       R"({"nick":"Olga","colorNick":"#FF0000","t":"y"})"},
      {"set numbers and truth values", R"({"n":"x"})",
       [](Value& v) { v.set("n", 2.5).set("m", std::size_t{3}).set("isRead", false); },
       R"({"n":2.5,"m":3,"isRead":false})"},
      {"set null is a value", R"({"a":1})", [](Value& v) { v.set("a", Value::null()); }, R"({"a":null})"},
      {"a field reference edits the first of repeated names", R"({"k":[],"k":[]})",
       [](Value& v) { v.at("k").append(1); }, R"({"k":[1],"k":[]})"},
      {"nested edit through references", R"([{"nick":"Olga","arMessages":[]},{"nick":"Petr","arMessages":[1]}])",
       [](Value& v) { v.at(1).at("arMessages").append(Value::object().add("message", "hi")); },
       R"([{"nick":"Olga","arMessages":[]},{"nick":"Petr","arMessages":[1,{"message":"hi"}]}])"},
      {"assign through a reference", R"({"a":{"b":[1,2]}})",
       [](Value& v) { v.at("a").at("b").at(0) = Value::ofText("z"); }, R"({"a":{"b":["z",2]}})"},
      {"append of every form", "[]", [](Value& v) { v.append("t").append(7).append(true).append(Value::null()); },
       R"(["t",7,true,null])"},
      {"remove an element in the middle", "[1,2,3]", [](Value& v) { v.removeElement(1); }, "[1,3]"},
      {"remove the last element", "[1]", [](Value& v) { v.removeElement(0); }, "[]"},
      {"remove the first of repeated names", R"({"k":1,"a":2,"k":3})",
       [](Value& v) { EXPECT_TRUE(v.removeField("k")); }, R"({"a":2,"k":3})"},
      {"remove an absent field", R"({"a":1})", [](Value& v) { EXPECT_FALSE(v.removeField("b")); }, R"({"a":1})"},
      {"move a field out over its owner", R"({"inner":{"x":[1]},"other":2})",
       [](Value& v) { v = std::move(v.at("inner")); }, R"({"x":[1]})"},
      {"copy an element over its owner", R"([[1,[2]],3])", [](Value& v) { v = v.at(0); }, "[1,[2]]"},
      {"set a field from a field of the same object", R"({"a":[1],"b":0})", [](Value& v) { v.set("b", v.field("a")); },
       R"({"a":[1],"b":[1]})"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.label);
    Value v = json::parse(c.before);
    // A few edits hold expectations of their own, such as the result of removeField, which is true
    // only if a field was removed.
    c.edit(v);
    EXPECT_EQ(v.write(), c.after);
  }
}

// An edit that must throw, the message it gives, and the value left exactly as it was.
struct ErrorCase {
  const char* label;
  const char* before;  // nullptr: a value that is nothing
  std::function<void(Value&)> edit;
  const char* message;
};

TEST(JsonEdit, WrongKindOrAbsentThrowsAndChangesNothing) {
  // The negative index becomes 2^64 - 1 where std::size_t has 64 bits, hence 18446744073709551615
  // in its message. In the chained edits the step that fails supplies the message, without naming
  // the path that led there.
  const std::vector<ErrorCase> cases = {
      {"field of an array", "[1]", [](Value& v) { v.at("a"); }, R"(JSON: cannot edit field "a" of an array)"},
      {"field of nothing", nullptr, [](Value& v) { v.at("a"); }, R"(JSON: cannot edit field "a" of nothing)"},
      {"absent field", R"({"b":1})", [](Value& v) { v.at("a"); }, R"(JSON: no field "a" to edit)"},
      {"element of an object", R"({"0":1})", [](Value& v) { v.at(0); }, "JSON: cannot edit element 0 of an object"},
      {"element of a text", R"("ab")", [](Value& v) { v.at(1); }, "JSON: cannot edit element 1 of a text"},
      {"element out of range", "[1,2]", [](Value& v) { v.at(2); }, "JSON: no element 2 to edit in an array of 2"},
      {"negative index", "[1,2]", [](Value& v) { v.at(static_cast<std::size_t>(-1)); },
       "JSON: no element 18446744073709551615 to edit in an array of 2"},
      {"set on nothing", nullptr, [](Value& v) { v.set("a", 1); }, "JSON: cannot set a field of nothing"},
      {"set on an array", "[]", [](Value& v) { v.set("a", "x"); }, "JSON: cannot set a field of an array"},
      {"set nothing over a field", R"({"a":1})", [](Value& v) { v.set("a", Value()); },
       R"(JSON: cannot store nothing in field "a")"},
      {"append to nothing", nullptr, [](Value& v) { v.append("x"); }, "JSON: cannot append an element to nothing"},
      {"append to an object", "{}", [](Value& v) { v.append(1); }, "JSON: cannot append an element to an object"},
      {"append nothing", "[]", [](Value& v) { v.append(Value()); }, "JSON: cannot store nothing in an array"},
      {"remove a field of an array", "[1]", [](Value& v) { v.removeField("a"); },
       R"(JSON: cannot remove field "a" of an array)"},
      {"remove an element of an object", R"({"a":1})", [](Value& v) { v.removeElement(0); },
       "JSON: cannot remove element 0 of an object"},
      {"remove an element out of range", "[]", [](Value& v) { v.removeElement(0); },
       "JSON: no element 0 to remove in an array of 0"},
      {"absent nested field", R"([{"nick":"Olga"}])", [](Value& v) { v.at(0).at("arMessages").append(1); },
       R"(JSON: no field "arMessages" to edit)"},
      {"nested list of the wrong kind", R"([{"arMessages":{}}])", [](Value& v) { v.at(0).at("arMessages").append(1); },
       "JSON: cannot append an element to an object"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Nothing has no JSON text, and parsing empty text gives null, so this state has to be
    // constructed directly.
    Value v = c.before ? json::parse(c.before) : Value();
    // Must be taken before the edit, as it is the only record of the earlier state.
    const Value before = v;
    try {
      c.edit(v);
      // Reached only if the edit returned normally. The failure is not fatal, so the value is
      // still compared and the remaining cases still run.
      ADD_FAILURE() << "no throw";
    } catch (const json::Error& e) {
      // The whole message is compared, so a change of wording has to be made here as well.
      EXPECT_STREQ(e.what(), c.message);
    }
    // Runs after the exception is handled, so an edit that changes part of the value before
    // throwing is caught.
    EXPECT_EQ(v, before);
  }
}

TEST(JsonEdit, ReadingNeverCreatesOrThrowsOnAMutableValue) {
  // field() on a value that is not const still reads: nothing for an absent field, no throw.
  Value v = Value::object().add("a", 1);
  EXPECT_FALSE(v.field("b").isThere());
  EXPECT_FALSE(v.has("b"));
  // The size is still 1, so neither field() nor has() inserted an entry for the absent name.
  EXPECT_EQ(v.size(), 1u);
}

}  // namespace
