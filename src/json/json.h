#pragma once

// The JSON value used for every payload the game sends and receives and for its local records.
//
// A value is one of six JSON kinds, or "nothing": what reading an absent field gives. Nothing is
// distinct from JSON null (a field present with null is present). Object fields keep their order,
// and a name may occur twice; reading a field gives the first of that name. Numbers are 64-bit
// floating point whatever the text looked like.
//
// Failures: reading the text, the number or the elements of nothing throws json::Error, and so
// does reading the text or the elements of a value of another kind. Everything a received event
// handler can read wrongly therefore surfaces as one exception for its guard to catch.
//
// Editing in place: at() gives a reference to a field or an element that must be there, set()
// replaces the first field of a name or appends it, append() adds an element, removeField() and
// removeElement() take one out. Nothing never turns into an object or an array by itself: add,
// set and append on nothing throw like on any other kind that cannot hold them, so editing a
// record that was never stored fails loudly instead of building a new one.

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "logging/log_sink.h"

namespace json {

enum class Kind { Nothing, Null, Text, Number, Boolean, Object, Array };

// Name of a kind for messages ("nothing", "null", "text", "number", "truth value", "object", "array").
std::string_view kindName(Kind kind);

// A failed read or a misuse of a value (storing nothing, adding a field to a non-object).
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value;

namespace detail {
class ValueBuilder;
}

template <class T>
concept Addable = std::same_as<std::remove_cvref_t<T>, Value> || std::same_as < std::remove_cvref_t<T>,
bool > || (std::integral<std::remove_cvref_t<T>>) || std::convertible_to<T, std::string_view>;
template <class T>
concept Settable = Addable<T> || std::floating_point<std::remove_cvref_t<T>>;

class Value {
 public:
  // Nothing.
  Value() = default;
  Value(const Value&) = default;
  Value(Value&&) noexcept = default;
  // Assignment copies or moves the source out first, so a value may be replaced by one of its
  // own fields or elements: record = std::move(record.at("inner")).
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value() = default;

  static Value null();
  static Value object();
  static Value array();
  static Value ofText(std::string text);
  static Value ofNumber(double number);
  static Value ofBool(bool truth);

  Kind kind() const { return kind_; }
  bool isThere() const { return kind_ != Kind::Nothing; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isBool() const { return kind_ == Kind::Boolean; }
  bool isObject() const { return kind_ == Kind::Object; }
  bool isArray() const { return kind_ == Kind::Array; }

  // The first field of that name; nothing when absent or when this is not an object.
  const Value& field(std::string_view name) const;
  // True when this is an object holding a field of that name (whatever its value, null included).
  bool has(std::string_view name) const;

  // The text of a text value. Throws for nothing and for every other kind.
  const std::string& text() const;
  // The text of a text value, or no text for any other kind (nothing included); never throws.
  std::optional<std::string_view> tryText() const;
  // The number of a number value, 0 for the other kinds. Throws for nothing.
  double number() const;
  // number() truncated toward zero, for counts, indices, door numbers and amounts.
  int toInt() const;
  // number() rounded half to even, for the success codes read that way.
  int roundEven() const;
  // True only for JSON true; false for everything else, nothing included.
  bool boolean() const;
  // The elements of an array. Throws for nothing and for every other kind.
  const std::vector<Value>& elements() const;
  // Elements of an array, fields of an object, 0 for other kinds. Throws for nothing.
  std::size_t size() const;
  // Field names of an object in order (a repeated name occurs each time), empty for other
  // kinds. Throws for nothing.
  const std::vector<std::string>& fieldNames() const;
  // Field values of an object, parallel to fieldNames(). Throws for nothing.
  const std::vector<Value>& fieldValues() const;

  // Appends a field, also when one of that name is already there: a text, a whole number of any
  // integer type (stored as a number), a truth value or a value. Throws when this is not an
  // object or the value is nothing. (A fractional number is added as Value::ofNumber(x).)
  // On a temporary, add, set and append give back the built value, so chains build payloads:
  // Value::object().add("role", "don").add("target1", 5).
  template <class T>
  requires Addable<T> Value& add(std::string_view name, T&& v) & {
    return addValue(name, fromAddable(std::forward<T>(v)));
  }
  template <class T>
  requires Addable<T> Value add(std::string_view name, T&& v) && {
    return std::move(add(name, std::forward<T>(v)));
  }

  // Replaces the value of the first field of that name (later fields of the same name stay as
  // they are), or appends the field when there is none: a text, a number (whole or not), a
  // truth value or a value. Throws when this is not an object or the value is nothing.
  template <class T>
  requires Settable<T> Value& set(std::string_view name, T&& v) & {
    return setValue(name, fromSettable(std::forward<T>(v)));
  }
  template <class T>
  requires Settable<T> Value set(std::string_view name, T&& v) && {
    return std::move(set(name, std::forward<T>(v)));
  }

  // Appends an element: a value, a text, a whole number or a truth value, as add() takes them.
  // Throws when this is not an array or the value is nothing.
  Value& append(Value value) &;
  Value append(Value value) && { return std::move(append(std::move(value))); }
  template <class T>
  requires Addable<T> &&(!std::same_as<std::remove_cvref_t<T>, Value>)Value& append(T&& v) & {
    return append(fromAddable(std::forward<T>(v)));
  }
  template <class T>
  requires Addable<T> &&(!std::same_as<std::remove_cvref_t<T>, Value>)Value append(T&& v) && {
    return std::move(append(fromAddable(std::forward<T>(v))));
  }

  // The first field of that name, for editing in place:
  //   friendRecord.at("arMessages").append(message);
  // Throws when this is not an object or has no field of that name. The reference stays valid
  // until this value gains or loses a field; do not store nothing through it (write() refuses a
  // nested nothing), remove the field instead.
  Value& at(std::string_view name);
  // The element at an index, for editing in place. Throws when this is not an array or the
  // index is not below size(). Valid until this array gains or loses an element.
  Value& at(std::size_t index);

  // Removes the first field of that name; false when there is none. Throws when this is not
  // an object.
  bool removeField(std::string_view name);
  // Removes the element at an index; later elements move down by one. Throws when this is not
  // an array or the index is not below size().
  void removeElement(std::size_t index);

  // Compact JSON text: no blanks, fields in order, texts escaped, numbers in JSON's own form
  // (whole numbers as plain integers, others as the shortest text that reads back exactly;
  // never locale-dependent). A number that is not finite is written as null. Throws for nothing.
  std::string write() const;
  void writeTo(std::string& out) const;

  // Same kind and same contents; objects compare field by field in order.
  friend bool operator==(const Value& a, const Value& b);

 private:
  friend class detail::ValueBuilder;  // the reader builds values from their parts

  template <class T>
  static Value fromAddable(T&& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::same_as<U, Value>) return std::forward<T>(v);
    else if constexpr (std::same_as<U, bool>) return ofBool(v);
    else if constexpr (std::integral<U>) return ofNumber(static_cast<double>(v));
    else return ofText(std::string(std::string_view(v)));
  }
  template <class T>
  static Value fromSettable(T&& v) {
    if constexpr (std::floating_point<std::remove_cvref_t<T>>) return ofNumber(static_cast<double>(v));
    else return fromAddable(std::forward<T>(v));
  }
  Value& addValue(std::string_view name, Value value);
  Value& setValue(std::string_view name, Value value);
  void requireThere(const char* what) const;
  Value* findField(std::string_view name);

  Kind kind_ = Kind::Nothing;
  bool truth_ = false;
  double number_ = 0;
  std::string text_;
  std::vector<std::string> names_;  // object field names
  std::vector<Value> items_;        // object field values, or array elements
};

// Parses a text. The empty text gives null; a text that is not JSON gives null and sends one
// warning to the log sink. Nesting deeper than maxDepth levels counts as not JSON.
Value parse(std::string_view text);

struct ParseOutcome {
  Value value;        // null when the text could not be read
  std::string error;  // empty on success; otherwise why and where (never the text itself)
};
// As parse(), but reports the error instead of warning.
ParseOutcome parseChecked(std::string_view text);

inline constexpr int maxDepth = 512;

// Where the reader's warnings go, as lines at the Warning level. The default writes them to
// stderr; an empty sink silences them. Safe to call from any thread; the sink may be called from
// any thread that parses.
void setLogSink(logging::LogSink sink);

// Number rules. Both clamp to the int range and read NaN as 0.
int toInt(double number);      // truncate toward zero
int roundEven(double number);  // round to the nearest whole number, ties to even

// Slash lists: "don/sherif/" has the members "don", "sherif" and "". Split at every '/', empty
// members kept; members compare exactly; an empty member matches nothing.
std::vector<std::string_view> splitSlashList(std::string_view list);
bool slashListHas(std::string_view list, std::string_view member);

}  // namespace json
