// Writing: compact JSON, texts escaped by nlohmann/json, numbers formatted with std::to_chars,
// which never looks at the locale.

#include "json/json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace json {

namespace {

// Printable ASCII other than the quotation mark and the backslash needs no escape.
bool plainAscii(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
  return true;
}

void writeText(std::string& out, const std::string& text) {
  if (plainAscii(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  // Invalid UTF-8 (which the reader never produces) is written as U+FFFD rather than failing.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void writeNumber(std::string& out, double number) {
  if (!std::isfinite(number)) {
    out += "null";  // JSON has no form for these
    return;
  }
  char buffer[32];
  std::to_chars_result result;
  // Whole numbers that fit a 64-bit integer as plain integers; others as the shortest text that
  // reads back as the same double (this may use an exponent, as JSON allows).
  if (number == std::trunc(number) && number >= -0x1p63 && number < 0x1p63)
    result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(number));
  else result = std::to_chars(buffer, buffer + sizeof buffer, number);
  out.append(buffer, result.ptr);
}

}  // namespace

void Value::writeTo(std::string& out) const {
  switch (kind_) {
    case Kind::Nothing: throw Error("JSON: cannot write nothing");
    case Kind::Null: out += "null"; return;
    case Kind::Text: writeText(out, text_); return;
    case Kind::Number: writeNumber(out, number_); return;
    case Kind::Boolean: out += truth_ ? "true" : "false"; return;
    case Kind::Object:
      out += '{';
      for (std::size_t i = 0; i < names_.size(); ++i) {
        if (i > 0) out += ',';
        writeText(out, names_[i]);
        out += ':';
        items_[i].writeTo(out);
      }
      out += '}';
      return;
    case Kind::Array:
      out += '[';
      for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) out += ',';
        items_[i].writeTo(out);
      }
      out += ']';
      return;
  }
}

std::string Value::write() const {
  std::string out;
  writeTo(out);
  return out;
}

}  // namespace json
