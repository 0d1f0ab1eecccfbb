/*
 * Stores a JSON value as a kind tag plus members, with the kind deciding which of them count, and
 * reads, edits and compares it. An object keeps field names in names_ and their values at the same
 * indices in items_, so adding or removing a field changes both vectors; an array uses items_
 * alone. Looking up an absent field yields a shared "nothing" value, so the failure surfaces when
 * its text or number is read, not at the lookup. The free functions at the end turn doubles into
 * ints and search slash lists.
 */
#include "json/json.h"

#include <cmath>
#include <limits>

namespace json {

std::string_view kindName(Kind kind) {
  switch (kind) {
    case Kind::Nothing: return "nothing";
    case Kind::Null: return "null";
    case Kind::Text: return "text";
    case Kind::Number: return "number";
    case Kind::Boolean: return "truth value";
    case Kind::Object: return "object";
    case Kind::Array: return "array";
  }
  return "unknown";
}

namespace {

// One immutable instance for the whole program, so field() can return a reference even when there
// is no field to refer to.
const Value& nothing() {
  static const Value value;
  return value;
}

const std::vector<std::string>& noNames() {
  static const std::vector<std::string> names;
  return names;
}

const std::vector<Value>& noValues() {
  static const std::vector<Value> values;
  return values;
}

// "nothing", "a number", "an object", ...
std::string withArticle(Kind kind) {
  if (kind == Kind::Nothing) return "nothing";
  const std::string_view name = kindName(kind);
  return (kind == Kind::Object || kind == Kind::Array ? "an " : "a ") + std::string(name);
}

[[noreturn]] void wrongKind(const char* what, Kind kind) {
  throw Error(std::string("JSON: cannot read the ") + what + " of " + (kind == Kind::Nothing ? "" : "a ") +
              std::string(kindName(kind)));
}

}  // namespace

Value Value::null() {
  Value v;
  v.kind_ = Kind::Null;
  return v;
}

Value Value::object() {
  Value v;
  v.kind_ = Kind::Object;
  return v;
}

Value Value::array() {
  Value v;
  v.kind_ = Kind::Array;
  return v;
}

Value Value::ofText(std::string text) {
  Value v;
  v.kind_ = Kind::Text;
  v.text_ = std::move(text);
  return v;
}

Value Value::ofNumber(double number) {
  Value v;
  v.kind_ = Kind::Number;
  v.number_ = number;
  return v;
}

Value Value::ofBool(bool truth) {
  Value v;
  v.kind_ = Kind::Boolean;
  v.truth_ = truth;
  return v;
}

// The copy is complete before this value changes, so a copy that throws leaves it as it was.
Value& Value::operator=(const Value& other) {
  Value copy(other);
  return *this = std::move(copy);
}

Value& Value::operator=(Value&& other) noexcept {
  if (this == &other) return *this;
  // Taken out first: other may live inside this value, which the swap then releases.
  Value taken(std::move(other));
  // The old contents move into taken and are destroyed on return, after the new ones are in place.
  // Moving copies kind_ and empties the vectors, so a moved-from object still reports Object but
  // has no fields.
  std::swap(kind_, taken.kind_);
  std::swap(truth_, taken.truth_);
  std::swap(number_, taken.number_);
  text_.swap(taken.text_);
  names_.swap(taken.names_);
  items_.swap(taken.items_);
  return *this;
}

void Value::requireThere(const char* what) const {
  if (kind_ == Kind::Nothing) wrongKind(what, kind_);
}

const Value& Value::field(std::string_view name) const {
  if (kind_ != Kind::Object) return nothing();
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return items_[i];
  return nothing();
}

// Does not check the kind: callers do that first, to throw a message that fits their operation.
// The pointer is valid until names and values are added or removed.
Value* Value::findField(std::string_view name) {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return &items_[i];
  return nullptr;
}

// A null field counts, since only Nothing fails isThere(). A field overwritten with nothing
// through at() reads as absent here, though its name is still in names_.
bool Value::has(std::string_view name) const { return field(name).isThere(); }

const std::string& Value::text() const {
  if (kind_ != Kind::Text) wrongKind("text", kind_);
  return text_;
}

std::optional<std::string_view> Value::tryText() const {
  if (kind_ != Kind::Text) return std::nullopt;
  // The view points into text_, so it must not outlive this value or a change to it.
  return std::string_view(text_);
}

double Value::number() const {
  requireThere("number");
  // No conversion is tried: the text "5" reads as 0.
  return kind_ == Kind::Number ? number_ : 0.0;
}

int Value::toInt() const { return json::toInt(number()); }

int Value::roundEven() const { return json::roundEven(number()); }

bool Value::boolean() const { return kind_ == Kind::Boolean && truth_; }

const std::vector<Value>& Value::elements() const {
  if (kind_ != Kind::Array) wrongKind("elements", kind_);
  return items_;
}

std::size_t Value::size() const {
  requireThere("size");
  return kind_ == Kind::Array || kind_ == Kind::Object ? items_.size() : 0;
}

const std::vector<std::string>& Value::fieldNames() const {
  requireThere("field names");
  return kind_ == Kind::Object ? names_ : noNames();
}

const std::vector<Value>& Value::fieldValues() const {
  requireThere("field values");
  return kind_ == Kind::Object ? items_ : noValues();
}

// Does not look for an existing name: adding "a" as 1 and then as 2 gives size() 2, while
// field("a") still reads 1. Both checks come before the first change, so a refused call leaves the
// object untouched.
Value& Value::addValue(std::string_view name, Value value) {
  if (kind_ != Kind::Object) throw Error("JSON: cannot add a field to " + withArticle(kind_));
  if (!value.isThere()) throw Error("JSON: cannot store nothing in field \"" + std::string(name) + "\"");
  names_.emplace_back(name);
  items_.push_back(std::move(value));
  return *this;
}

Value& Value::setValue(std::string_view name, Value value) {
  if (kind_ != Kind::Object) throw Error("JSON: cannot set a field of " + withArticle(kind_));
  if (!value.isThere()) throw Error("JSON: cannot store nothing in field \"" + std::string(name) + "\"");
  // Replacing keeps the field's position, and therefore its place in the written text.
  if (Value* existing = findField(name)) {
    *existing = std::move(value);
    return *this;
  }
  return addValue(name, std::move(value));
}

Value& Value::append(Value value) & {
  if (kind_ != Kind::Array) throw Error("JSON: cannot append an element to " + withArticle(kind_));
  if (!value.isThere()) throw Error("JSON: cannot store nothing in an array");
  // The parameter is taken by value, so appending a copy of one of this array's own elements
  // survives the reallocation.
  items_.push_back(std::move(value));
  return *this;
}

Value& Value::at(std::string_view name) {
  if (kind_ != Kind::Object)
    throw Error("JSON: cannot edit field \"" + std::string(name) + "\" of " + withArticle(kind_));
  if (Value* existing = findField(name)) return *existing;
  throw Error("JSON: no field \"" + std::string(name) + "\" to edit");
}

Value& Value::at(std::size_t index) {
  if (kind_ != Kind::Array)
    throw Error("JSON: cannot edit element " + std::to_string(index) + " of " + withArticle(kind_));
  if (index >= items_.size())
    throw Error("JSON: no element " + std::to_string(index) + " to edit in an array of " +
                std::to_string(items_.size()));
  return items_[index];
}

bool Value::removeField(std::string_view name) {
  if (kind_ != Kind::Object)
    throw Error("JSON: cannot remove field \"" + std::string(name) + "\" of " + withArticle(kind_));
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) {
      // The same index goes from both vectors, or every later name would pair with the wrong
      // value. With "a" stored as 1 and again as 2, removal leaves the second, and field("a") then
      // reads 2.
      names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(i));
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  return false;
}

void Value::removeElement(std::size_t index) {
  if (kind_ != Kind::Array)
    throw Error("JSON: cannot remove element " + std::to_string(index) + " of " + withArticle(kind_));
  if (index >= items_.size())
    throw Error("JSON: no element " + std::to_string(index) + " to remove in an array of " +
                std::to_string(items_.size()));
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool operator==(const Value& a, const Value& b) {
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case Kind::Nothing:
    case Kind::Null: return true;
    case Kind::Text: return a.text_ == b.text_;
    // Plain double comparison: NaN is unequal even to itself, and 0 equals -0.
    case Kind::Number: return a.number_ == b.number_;
    case Kind::Boolean: return a.truth_ == b.truth_;
    // Order counts: the same fields in another order make an unequal object.
    case Kind::Object: return a.names_ == b.names_ && a.items_ == b.items_;
    case Kind::Array: return a.items_ == b.items_;
  }
  return false;
}

int toInt(double number) {
  // NaN must go first, because it fails both range comparisons below and would reach the cast.
  if (std::isnan(number)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  // Casting a double outside the int range is undefined behaviour, so the limits are returned
  // before the cast; in between, -2.9 gives -2.
  if (number <= lo) return std::numeric_limits<int>::min();
  if (number >= hi) return std::numeric_limits<int>::max();
  return static_cast<int>(number);  // the cast truncates toward zero
}

int roundEven(double number) {
  if (std::isnan(number)) return 0;
  const double below = std::floor(number);
  const double rest = number - below;  // exact for every double
  double rounded = below;
  // A tie goes up only when the whole number below is odd: 2.5 has 2 below and stays 2, 3.5 has 3
  // below and becomes 4, -2.5 has -3 below and becomes -2. For an infinity rest is NaN, both tests
  // fail, and toInt() clamps it.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
  return toInt(rounded);
}

// The members are views into the caller's text, which must outlive them. There is always one more
// member than there are slashes, so the empty list gives one empty member.
std::vector<std::string_view> splitSlashList(std::string_view list) {
  std::vector<std::string_view> members;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = list.find('/', start);
    if (slash == std::string_view::npos) {
      // After a trailing slash start equals the list's length, which substr() accepts, giving the
      // final empty member.
      members.push_back(list.substr(start));
      return members;
    }
    members.push_back(list.substr(start, slash - start));
    start = slash + 1;
  }
}

bool slashListHas(std::string_view list, std::string_view member) {
  // Without this, an empty member would be found in "don/sherif/", whose last member is empty.
  if (member.empty()) return false;
  for (std::string_view m : splitSlashList(list))
    if (m == member) return true;
  return false;
}

}  // namespace json
