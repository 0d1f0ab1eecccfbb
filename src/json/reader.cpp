// Reading: our own scanner (net/json_scanner.h) feeds a builder of our value, which keeps field
// order and repeated names; the builders bound the nesting depth, since payloads come from outside.
// A text the scanner refuses goes through nlohmann/json's SAX parser, whose rules it follows, for
// the message that says why.

#include "json/json.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <mutex>

#include "net/json_scanner.h"

namespace json {

namespace {

std::mutex sinkMutex;

logging::LogSink& sinkSlot() {
  static logging::LogSink sink = [](logging::LogLevel, std::string_view line) { std::cerr << line << '\n'; };
  return sink;
}

void warn(std::string_view line) {
  logging::LogSink sink;
  {
    std::lock_guard lock(sinkMutex);
    sink = sinkSlot();
  }
  if (sink) sink(logging::LogLevel::Warning, line);
}

// nlohmann's messages end with "; last read: '<token>'", which may quote payload text.
std::string withoutQuotedInput(const std::string& message) {
  const std::size_t cut = message.find("; last read:");
  return cut == std::string::npos ? message : message.substr(0, cut);
}

class Builder {
 public:
  using number_integer_t = nlohmann::json::number_integer_t;
  using number_unsigned_t = nlohmann::json::number_unsigned_t;
  using number_float_t = nlohmann::json::number_float_t;
  using string_t = nlohmann::json::string_t;
  using binary_t = nlohmann::json::binary_t;

  bool null() { return put(Value::null()); }
  bool boolean(bool v) { return put(Value::ofBool(v)); }
  bool number_integer(number_integer_t v) { return put(Value::ofNumber(static_cast<double>(v))); }
  bool number_unsigned(number_unsigned_t v) { return put(Value::ofNumber(static_cast<double>(v))); }
  bool number_float(number_float_t v, const string_t&) { return put(Value::ofNumber(v)); }
  bool string(string_t& v) { return put(Value::ofText(std::move(v))); }
  bool binary(binary_t&) { return false; }  // never produced when reading JSON text

  bool start_object(std::size_t) { return open(Value::object()); }
  bool key(string_t& name) {
    pendingName_ = std::move(name);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Value::array()); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) {
    error_ = withoutQuotedInput(ex.what());
    return false;
  }

  Value take() { return std::move(root_); }
  const std::string& error() const { return error_; }

 private:
  // Open containers are kept on a stack with the field name each will be stored under, and
  // moved into their parent (or made the root) when they close.
  bool put(Value v) {
    if (open_.empty()) root_ = std::move(v);
    else if (open_.back().isObject()) open_.back().add(pendingName_, std::move(v));
    else open_.back().append(std::move(v));
    return true;
  }

  bool open(Value container) {
    if (open_.size() >= static_cast<std::size_t>(maxDepth)) {
      error_ = "nesting deeper than " + std::to_string(maxDepth) + " levels";
      return false;
    }
    open_.push_back(std::move(container));
    openNames_.push_back(std::move(pendingName_));
    return true;
  }

  bool close() {
    Value done = std::move(open_.back());
    open_.pop_back();
    pendingName_ = std::move(openNames_.back());
    openNames_.pop_back();
    return put(std::move(done));
  }

  Value root_;
  std::vector<Value> open_;
  std::vector<std::string> openNames_;
  std::string pendingName_;
  std::string error_;
};

// nlohmann's reading, for the texts the scanner refuses: it says why in its words.
ParseOutcome readByNlohmann(std::string_view text) {
  Builder builder;
  const bool ok = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, false);
  if (!ok) {
    std::string error = builder.error().empty() ? std::string("unreadable") : builder.error();
    return {Value::null(), std::move(error)};
  }
  return {builder.take(), {}};
}

}  // namespace

// Builds the value bottom-up: the elements and field names of the open containers wait on two
// stacks, and each container takes its own, into memory of the exact size, when it closes. The
// stacks are kept from one text to the next on each thread, so reading a payload allocates little
// beyond the value itself.
class detail::ValueBuilder {
 public:
  ValueBuilder() : stacks_(threadStacks()) {
    stacks_.values.clear();
    stacks_.names.clear();
  }
  ~ValueBuilder() {
    constexpr std::size_t kKept = 256;  // values and names kept for the next text
    if (stacks_.values.capacity() > kKept) stacks_.values = std::vector<Value>();
    if (stacks_.names.capacity() > kKept) stacks_.names = std::vector<std::string>();
    stacks_.values.clear();
    stacks_.names.clear();
  }
  ValueBuilder(const ValueBuilder&) = delete;
  ValueBuilder& operator=(const ValueBuilder&) = delete;

  bool null() {
    slot().kind_ = Kind::Null;
    return true;
  }
  bool boolean(bool truth) {
    Value& v = slot();
    v.kind_ = Kind::Boolean;
    v.truth_ = truth;
    return true;
  }
  bool text(std::string_view text) {
    Value& v = slot();
    v.kind_ = Kind::Text;
    v.text_.assign(text);
    return true;
  }
  bool number(double number) {
    Value& v = slot();
    v.kind_ = Kind::Number;
    v.number_ = number;
    return true;
  }
  // A field of the innermost object; its value comes next.
  bool key(std::string_view name) {
    stacks_.names.emplace_back(name);
    return true;
  }
  bool startObject() { return open(Kind::Object); }
  bool startArray() { return open(Kind::Array); }
  bool endObject() { return close(); }
  bool endArray() { return close(); }

  Value take() { return std::move(root_); }

 private:
  struct Stacks {
    std::vector<Value> values;
    std::vector<std::string> names;
  };
  struct Open {
    Kind kind;
    std::size_t firstValue;
    std::size_t firstName;
  };

  static Stacks& threadStacks() {
    thread_local Stacks stacks;
    return stacks;
  }

  // Where the next value goes: the root, or the top of the stack until its container closes.
  Value& slot() {
    if (open_.empty()) return root_;
    return stacks_.values.emplace_back();
  }

  bool open(Kind kind) {
    if (open_.size() >= static_cast<std::size_t>(maxDepth)) return false;
    open_.push_back({kind, stacks_.values.size(), stacks_.names.size()});
    return true;
  }

  bool close() {
    const Open done = open_.back();
    open_.pop_back();
    auto& values = stacks_.values;
    auto& names = stacks_.names;
    Value container;
    container.kind_ = done.kind;
    const auto firstValue = values.begin() + static_cast<std::ptrdiff_t>(done.firstValue);
    container.items_.assign(std::make_move_iterator(firstValue), std::make_move_iterator(values.end()));
    values.erase(firstValue, values.end());
    if (done.kind == Kind::Object) {
      const auto firstName = names.begin() + static_cast<std::ptrdiff_t>(done.firstName);
      container.names_.assign(std::make_move_iterator(firstName), std::make_move_iterator(names.end()));
      names.erase(firstName, names.end());
    }
    slot() = std::move(container);
    return true;
  }

  Stacks& stacks_;
  Value root_;
  std::vector<Open> open_;
};

void setLogSink(logging::LogSink sink) {
  std::lock_guard lock(sinkMutex);
  sinkSlot() = std::move(sink);
}

ParseOutcome parseChecked(std::string_view text) {
  if (text.empty()) return {Value::null(), {}};
  detail::ValueBuilder builder;
  if (net::JsonScanner(text, builder).run()) return {builder.take(), {}};
  return readByNlohmann(text);
}

Value parse(std::string_view text) {
  ParseOutcome outcome = parseChecked(text);
  if (!outcome.error.empty())
    warn("JSON: unreadable text of " + std::to_string(text.size()) + " bytes, read as null: " + outcome.error);
  return std::move(outcome.value);
}

}  // namespace json
