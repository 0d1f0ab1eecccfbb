#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// A server address "http://host[:port]" or "https://host[:port]" split into its parts.
struct Address {
  bool tls = false;
  std::string host;        // name or IP literal, without IPv6 brackets
  std::uint16_t port = 0;  // 80 or 443 when the address gives none
  std::string hostHeader;  // the Host header: host, plus ":port" when the address gives one
};

// Nothing when the text is not such an address (other scheme, empty host, bad port, a path, ...).
std::optional<Address> parseAddress(std::string_view text);

}  // namespace net
