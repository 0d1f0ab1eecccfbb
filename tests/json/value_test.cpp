/*
 * Pins down a json value kind by kind: how it is built, read, changed, written and compared. The
 * tests chain add or append on a fresh object or array, then check single reads or the written
 * text. One rule runs through them: nothing, the kind of a default-built Value and of an absent
 * field, is not the same as a present null. Nothing has no text, number or size, and it can be
 * neither stored nor written.
 */
#include "json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using json::Kind;
using json::Value;

TEST(JsonValue, AbsentFieldIsNothingAndNullIsPresent) {
  const Value v = Value::object().add("a", Value::null()).add("n", 5);
  EXPECT_TRUE(v.has("a"));
  EXPECT_TRUE(v.field("a").isThere());
  EXPECT_TRUE(v.field("a").isNull());
  EXPECT_FALSE(v.has("b"));
  EXPECT_EQ(v.field("b").kind(), Kind::Nothing);
  // A non-object has no fields, and nothing's fields are nothing too.
  EXPECT_FALSE(v.field("n").field("x").isThere());
  // A lookup through a missing name stays nothing instead of throwing, so chains need no check at
  // each step; the throw comes at a read such as number().
  EXPECT_FALSE(v.field("b").field("x").isThere());
  EXPECT_FALSE(Value::array().has("x"));
}

TEST(JsonValue, RepeatedNameReadsTheFirst) {
  const Value v = Value::object().add("k", 1).add("k", 2);
  EXPECT_EQ(v.field("k").number(), 1);
  // The second k is kept although lookups pass over it, so the size and the names count it.
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v.fieldNames(), (std::vector<std::string>{"k", "k"}));
}

// What each read gives for each kind: a value, or a throw (std::nullopt below).
struct ReadCase {
  const char* label;
  Value value;
  // Text has no fallback: it throws for each kind but text, whereas number() gives 0.0 for null,
  // text, bools, objects and arrays.
  std::optional<std::string> text;
  std::optional<double> number;
  // boolean() does not throw for any row: nothing reads false, and so do the number 2.5 and the
  // text "true".
  bool truth;
  std::optional<std::size_t> size;
};

TEST(JsonValue, ReadsByKind) {
  const std::vector<ReadCase> cases = {
      {"nothing", Value(), std::nullopt, std::nullopt, false, std::nullopt},
      {"null", Value::null(), std::nullopt, 0.0, false, 0u},
      {"text", Value::ofText("x"), "x", 0.0, false, 0u},
      {"empty text", Value::ofText(""), "", 0.0, false, 0u},
      {"number", Value::ofNumber(2.5), std::nullopt, 2.5, false, 0u},
      {"true", Value::ofBool(true), std::nullopt, 0.0, true, 0u},
      {"false", Value::ofBool(false), std::nullopt, 0.0, false, 0u},
      {"text true", Value::ofText("true"), "true", 0.0, false, 0u},
      {"object", Value::object().add("a", 1), std::nullopt, 0.0, false, 1u},
      {"array", Value::array().append(Value::null()).append(Value::ofBool(true)), std::nullopt, 0.0, false, 2u},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.text) {
      EXPECT_EQ(c.value.text(), *c.text);
      EXPECT_EQ(c.value.tryText(), std::optional<std::string_view>(*c.text));
    } else {
      EXPECT_THROW(c.value.text(), json::Error);
      EXPECT_FALSE(c.value.tryText());
    }
    if (c.number) EXPECT_EQ(c.value.number(), *c.number);
    else EXPECT_THROW(c.value.number(), json::Error);
    EXPECT_EQ(c.value.boolean(), c.truth);
    if (c.size) EXPECT_EQ(c.value.size(), *c.size);
    else EXPECT_THROW(c.value.size(), json::Error);
    // The array row has a size, so the dereference is valid. The object row has one too, but its
    // elements() must throw.
    if (c.value.isArray()) EXPECT_EQ(c.value.elements().size(), *c.size);
    else EXPECT_THROW(c.value.elements(), json::Error);
  }
}

TEST(JsonValue, FieldNamesAndValuesInOrder) {
  const Value v = Value::object().add("z", "last?").add("a", true).add("m", Value::array());
  EXPECT_EQ(v.fieldNames(), (std::vector<std::string>{"z", "a", "m"}));
  // A fatal check, so the index below is not taken from a shorter list.
  ASSERT_EQ(v.fieldValues().size(), 3u);
  EXPECT_EQ(v.fieldValues()[1], Value::ofBool(true));
  EXPECT_TRUE(Value::ofNumber(1).fieldNames().empty());
  EXPECT_THROW(Value().fieldNames(), json::Error);
}

TEST(JsonValue, ThrowMessageNamesTheKind) {
  try {
    Value::object().field("gone").text();
    // FAIL returns from the test, so a read that does not throw is reported here.
    FAIL();
  } catch (const json::Error& e) {
    EXPECT_STREQ(e.what(), "JSON: cannot read the text of nothing");
  }
  try {
    Value::ofNumber(1).text();
    FAIL();
  } catch (const json::Error& e) {
    EXPECT_STREQ(e.what(), "JSON: cannot read the text of a number");
  }
}

TEST(JsonValue, AddAppendsWithTheRightKinds) {
  const std::string owned = "owned";
  // A char pointer converts implicitly to bool, so the literal "a" coming out as text shows that
  // add picks the right overload.
  const Value v = Value::object()
                      .add("text", "a")
                      .add("string", owned)
                      .add("view", std::string_view("v"))
                      .add("int", 5)
                      .add("size", std::size_t{7})
                      .add("negative", -3L)
                      .add("truth", true)
                      .add("value", Value::ofNumber(0.5))
                      .add("text", "again");
  EXPECT_EQ(v.write(), R"({"text":"a","string":"owned","view":"v","int":5,"size":7,"negative":-3,)"
                       R"("truth":true,"value":0.5,"text":"again"})");
}

TEST(JsonValue, SetReplacesTheFirstOrAppends) {
  Value v = Value::object().add("a", "x").add("b", 1).add("b", 2);
  // The first b goes from 1 to 9 and the second stays 2. The field a keeps its place while its
  // kind changes from text to bool, and c, being new, goes last.
  v.set("b", 9).set("a", true).set("c", 1.25);
  EXPECT_EQ(v.write(), R"({"a":true,"b":9,"b":2,"c":1.25})");
}

TEST(JsonValue, MisuseThrows) {
  // The calls are wrapped in functions so that each one throws inside EXPECT_THROW and not while
  // the table is being built.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"add to array", [] { Value::array().add("a", 1); }},
      {"add to nothing", [] { Value().add("a", 1); }},
      {"set on text", [] { Value::ofText("t").set("a", 1); }},
      {"append to object", [] { Value::object().append(Value::null()); }},
      {"store nothing in object", [] { Value::object().add("a", Value()); }},
      {"store nothing in array", [] { Value::array().append(Value()); }},
      {"write nothing", [] { (void)Value().write(); }},
  };
  for (const auto& [label, action] : cases) {
    SCOPED_TRACE(label);
    EXPECT_THROW(action(), json::Error);
  }
}

TEST(JsonValue, Equality) {
  const auto room = [](int n) { return Value::object().add("number", n).add("role", "unknown"); };
  EXPECT_EQ(room(1), room(1));
  EXPECT_NE(room(1), room(2));
  // Field order counts: the same two fields the other way round make a different object.
  EXPECT_NE(Value::object().add("a", 1).add("b", 2), Value::object().add("b", 2).add("a", 1));
  EXPECT_NE(Value::null(), Value());
  EXPECT_EQ(Value(), Value());
  // Values of different kinds differ even where they look alike: 0 is not false, and the text "1"
  // is not the number 1.
  EXPECT_NE(Value::ofNumber(0), Value::ofBool(false));
  EXPECT_NE(Value::ofText("1"), Value::ofNumber(1));
  EXPECT_EQ(Value::array().append(room(3)), Value::array().append(room(3)));
}

}  // namespace
