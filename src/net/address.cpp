#include "net/address.h"

#include <algorithm>
#include <cctype>

namespace net {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

bool isHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_'; }

}  // namespace

std::optional<Address> parseAddress(std::string_view text) {
  Address address;
  if (startsWithNoCase(text, "https://")) {
    address.tls = true;
    text.remove_prefix(8);
  } else if (startsWithNoCase(text, "http://")) {
    text.remove_prefix(7);
  } else {
    return std::nullopt;
  }
  if (!text.empty() && text.back() == '/') text.remove_suffix(1);

  std::string_view host;
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    host = text.substr(1, close - 1);
    if (!std::all_of(host.begin(), host.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }))
      return std::nullopt;
    text.remove_prefix(close + 1);
  } else {
    const auto end = std::min(text.find(':'), text.size());
    host = text.substr(0, end);
    if (host.empty() || !std::all_of(host.begin(), host.end(), isHostChar)) return std::nullopt;
    text.remove_prefix(end);
  }
  address.host = std::string(host);

  address.port = address.tls ? 443 : 80;
  if (!text.empty()) {
    if (text.front() != ':') return std::nullopt;
    const std::string_view digits = text.substr(1);
    if (digits.empty() || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      return std::nullopt;
    const int port = std::stoi(std::string(digits));
    if (port < 1 || port > 65535) return std::nullopt;
    address.port = static_cast<std::uint16_t>(port);
  }

  const bool bracketed = address.host.find(':') != std::string::npos;
  address.hostHeader = bracketed ? "[" + address.host + "]" : address.host;
  if (!text.empty()) address.hostHeader += text;  // ":port" as written
  return address;
}

}  // namespace net
