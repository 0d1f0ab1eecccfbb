/*
 * Feeds each text in one table to net::parseAddress and checks either that it is refused or that
 * the TLS flag, host, port and Host header text match.
 */
#include "net/address.h"

#include <gtest/gtest.h>

namespace {

// Fields after valid have defaults, so a refused case stops at its second value.
struct AddressCase {
  std::string text;
  bool valid;
  bool tls = false;
  std::string host = {};
  int port = 0;
  std::string hostHeader = {};
  friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.text; }
};

class AddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressTest, SplitsSchemeHostAndPort) {
  const auto& c = GetParam();
  const auto address = net::parseAddress(c.text);
  // A wrong outcome ends the case here, so the return below covers only texts rightly refused,
  // which have no fields to compare.
  ASSERT_EQ(address.has_value(), c.valid) << c.text;
  if (!address) return;
  EXPECT_EQ(address->tls, c.tls);
  EXPECT_EQ(address->host, c.host);
  EXPECT_EQ(address->port, c.port);
  EXPECT_EQ(address->hostHeader, c.hostHeader);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddressTest,
    ::testing::Values(AddressCase{"http://game.example.com", true, false, "game.example.com", 80, "game.example.com"},
                      AddressCase{"https://game.example.com", true, true, "game.example.com", 443, "game.example.com"},
                      AddressCase{"http://127.0.0.1:3000", true, false, "127.0.0.1", 3000, "127.0.0.1:3000"},
                      AddressCase{"HTTPS://host:8443/", true, true, "host", 8443, "host:8443"},
                      AddressCase{"http://[::1]:3000", true, false, "::1", 3000, "[::1]:3000"},
                      AddressCase{"http://[::1]", true, false, "::1", 80, "[::1]"}, AddressCase{"ws://host", false},
                      AddressCase{"host:3000", false}, AddressCase{"http://", false},
                      AddressCase{"http://:3000", false}, AddressCase{"http://host:0", false},
                      AddressCase{"http://host:65536", false}, AddressCase{"http://host:12a", false},
                      AddressCase{"http://host:", false}, AddressCase{"http://host/path", false},
                      AddressCase{"http://user@host", false}, AddressCase{"http://host?x=1", false},
                      AddressCase{"http://[::1", false}, AddressCase{"http://[]:80", false}));

}  // namespace
