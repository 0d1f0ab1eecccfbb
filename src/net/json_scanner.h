#pragma once

// Reads one JSON text and tells a handler what it holds, as it goes: the check of the JSON in
// received frames, and (through the handler json's reader gives it) the reading of a payload into a
// json::Value, which is why it lives in the lower of the two layers. The rules are those of
// nlohmann/json's strict parser, which the error messages still come from: RFC 8259, a UTF-8 byte
// order mark allowed at the start, texts checked to be UTF-8 with escapes that pair surrogates, a
// number refused when it is too large for a double, and a NUL byte after the value taken as the
// end of the text. Iterative, so how deep the nesting may go is the handler's to say.
//
// A handler has these members, each returning false to stop: null(), boolean(bool),
// text(std::string_view), number(double), key(std::string_view), startObject(), endObject(),
// startArray(), endArray(). The views given to text() and key() last until the next call.

#include <locale.h>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace net {

namespace detail {
// strtod in the "C" locale, whatever the process's locale: nlohmann's reading of a number.
inline double strtodC(const std::string& token) {
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return ::strtod_l(token.c_str(), nullptr, c);
}
}  // namespace detail

template <class Handler>
class JsonScanner {
 public:
  JsonScanner(std::string_view text, Handler& handler)
      : p_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

  // Whether the whole text is one value and the handler took all of it.
  bool run() {
    if (p_ != end_ && byte(*p_) == 0xEF) {
      if (end_ - p_ < 3 || byte(p_[1]) != 0xBB || byte(p_[2]) != 0xBF) return false;
      p_ += 3;
    }
    std::string open;  // '{' or '[' for each container not yet closed, innermost last
    for (;;) {
      // A value.
      skipSpace();
      if (p_ == end_) return false;
      switch (*p_) {
        case '{':
          ++p_;
          if (!handler_.startObject()) return false;
          skipSpace();
          if (p_ != end_ && *p_ == '}') {
            ++p_;
            if (!handler_.endObject()) return false;
            break;
          }
          if (!fieldName()) return false;
          open.push_back('{');
          continue;
        case '[':
          ++p_;
          if (!handler_.startArray()) return false;
          skipSpace();
          if (p_ != end_ && *p_ == ']') {
            ++p_;
            if (!handler_.endArray()) return false;
            break;
          }
          open.push_back('[');
          continue;
        case '"':
          if (!string(false)) return false;
          break;
        case 't':
          if (!literal("true") || !handler_.boolean(true)) return false;
          break;
        case 'f':
          if (!literal("false") || !handler_.boolean(false)) return false;
          break;
        case 'n':
          if (!literal("null") || !handler_.null()) return false;
          break;
        default:
          if (!number()) return false;
      }
      // What follows a value: the end, or a comma or the end of its container.
      for (;;) {
        skipSpace();
        if (open.empty()) return p_ == end_ || *p_ == '\0';  // nlohmann reads a NUL as the end
        if (p_ == end_) return false;
        const char c = *p_++;
        if (c == ',') {
          if (open.back() == '{' && !fieldName()) return false;
          break;  // the next value
        }
        if (c != (open.back() == '{' ? '}' : ']')) return false;
        if (!(open.back() == '{' ? handler_.endObject() : handler_.endArray())) return false;
        open.pop_back();
      }
    }
  }

 private:
  static unsigned byte(char c) { return static_cast<unsigned char>(c); }

  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  // "name" : of an object's field.
  bool fieldName() {
    skipSpace();
    if (p_ == end_ || *p_ != '"' || !string(true)) return false;
    skipSpace();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    return true;
  }

  bool string(bool isKey) {
    ++p_;                  // the opening quote
    const char* run = p_;  // bytes since the last escape, taken as they are
    bool escaped = false;
    unescaped_.clear();
    for (;;) {
      while (p_ != end_ && byte(*p_) >= 0x20 && byte(*p_) < 0x80 && *p_ != '"' && *p_ != '\\') ++p_;
      if (p_ == end_) return false;
      const unsigned c = byte(*p_);
      if (c == '"') break;
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!utf8()) return false;
        continue;
      }
      // A backslash.
      unescaped_.append(run, p_);
      escaped = true;
      ++p_;
      if (!escape()) return false;
      run = p_;
    }
    const std::string_view text = escaped ? std::string_view(unescaped_.append(run, p_))
                                          : std::string_view(run, static_cast<std::size_t>(p_ - run));
    ++p_;  // the closing quote
    return isKey ? handler_.key(text) : handler_.text(text);
  }

  // One UTF-8 sequence of two to four bytes, as RFC 3629 allows them.
  bool utf8() {
    const unsigned lead = byte(*p_);
    unsigned lo = 0x80, hi = 0xBF;  // the range of the byte after the lead
    int rest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      rest = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      rest = 2;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      rest = 3;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (end_ - p_ <= rest) return false;
    for (int i = 1; i <= rest; ++i) {
      const unsigned next = byte(p_[i]);
      if (next < lo || next > hi) return false;
      lo = 0x80;
      hi = 0xBF;
    }
    p_ += rest + 1;
    return true;
  }

  // What follows a backslash; p_ is past the backslash.
  bool escape() {
    if (p_ == end_) return false;
    const char c = *p_++;
    char plain = 0;
    switch (c) {
      case '"': plain = '"'; break;
      case '\\': plain = '\\'; break;
      case '/': plain = '/'; break;
      case 'b': plain = '\b'; break;
      case 'f': plain = '\f'; break;
      case 'n': plain = '\n'; break;
      case 'r': plain = '\r'; break;
      case 't': plain = '\t'; break;
      case 'u': return unicodeEscape();
      default: return false;
    }
    unescaped_.push_back(plain);
    return true;
  }

  // Four hex digits; -1 when they are not.
  long hex4() {
    if (end_ - p_ < 4) return -1;
    long value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else return -1;
      value = value * 16 + digit;
    }
    return value;
  }

  // \uXXXX, and its low surrogate when it is a high one.
  bool unicodeEscape() {
    long code = hex4();
    if (code < 0) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate first
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      const long low = hex4();
      if (low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    {
      if (code < 0x80) {
        unescaped_.push_back(static_cast<char>(code));
      } else if (code < 0x800) {
        unescaped_.push_back(static_cast<char>(0xC0 | (code >> 6)));
        unescaped_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
      } else if (code < 0x10000) {
        unescaped_.push_back(static_cast<char>(0xE0 | (code >> 12)));
        unescaped_.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        unescaped_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
      } else {
        unescaped_.push_back(static_cast<char>(0xF0 | (code >> 18)));
        unescaped_.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        unescaped_.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        unescaped_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
      }
    }
    return true;
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  bool number() {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !digit(*p_)) return false;
    const char* wholeStart = p_;
    if (*p_ == '0') ++p_;
    else
      while (p_ != end_ && digit(*p_)) ++p_;
    const std::size_t wholeDigits = static_cast<std::size_t>(p_ - wholeStart);
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
      whole = false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
      whole = false;
    }
    const std::string_view token(start, static_cast<std::size_t>(p_ - start));
    double value = 0;
    if (whole && wholeDigits <= 19) {
      // A whole number reads as the nearest double of the integer, and -0 as 0, as nlohmann's
      // integer reading does.
      std::uint64_t magnitude = 0;
      for (const char* d = wholeStart; d != p_; ++d) magnitude = magnitude * 10 + static_cast<unsigned>(*d - '0');
      value = static_cast<double>(magnitude);
      if (negative && magnitude != 0) value = -value;
    } else {
      const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
      if (error != std::errc() || end != p_) value = detail::strtodC(std::string(token));
      if (!std::isfinite(value)) return false;
    }
    return handler_.number(value);
  }

  const char* p_;
  const char* const end_;
  Handler& handler_;
  std::string unescaped_;  // the text of a string that had escapes
};

// A handler that only lets the scanner check the text.
struct JsonCheck {
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool text(std::string_view) { return true; }
  bool number(double) { return true; }
  bool key(std::string_view) { return true; }
  bool startObject() { return true; }
  bool endObject() { return true; }
  bool startArray() { return true; }
  bool endArray() { return true; }
};

// Whether a text is one JSON value, as nlohmann::json::accept says, at any depth of nesting.
inline bool isJson(std::string_view text) {
  JsonCheck check;
  return JsonScanner<JsonCheck>(text, check).run();
}

}  // namespace net
