/*
 * Runs the client against a peer server that speaks TLS. One test connects and exchanges events
 * while trusting the test CA, a parameterized one expects a bad or untrusted certificate to stop
 * the connection, and the last expects a missing CA file to fail at construction. The certificates
 * are made once per suite and shared through static members, while each connection gets a server
 * of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "client_harness.h"

namespace {

using peer::PeerOptions;
using peer::PeerServer;

class TlsTest : public ::testing::Test {
 protected:
  // TlsRefusalTest inherits this, so googletest runs it again for that suite, after the other
  // suite's folder is gone.
  static void SetUpTestSuite() {
    dir_ = peer::makeTempDir("net-tls");
    certs_ = peer::makeTestCertificates(dir_);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

  static PeerServer serve(const std::filesystem::path& cert) {
    PeerOptions options;
    options.tlsCert = cert.string();
    options.tlsKey = certs_.key.string();
    // Built in place in the caller: PeerServer cannot be copied, and its output callback holds its
    // address.
    return PeerServer(options);
  }

  static inline std::filesystem::path dir_;
  static inline peer::TestCertificates certs_;
};

TEST_F(TlsTest, ConnectsAndTalksWithTheTestCa) {
  // The server certificate names both hosts, one as an IP entry and one as a DNS entry.
  for (const char* host : {"127.0.0.1", "localhost"}) {
    PeerServer server = serve(certs_.serverCert);
    ClientHarness harness("https://" + std::string(host) + ":" + std::to_string(server.port()), true,
                          certs_.caCert.string());
    harness.record("hello");
    harness.client->open();
    ASSERT_TRUE(harness.waitFor("connect")) << host;
    harness.client->emit("hi", R"({"over":"tls"})");
    EXPECT_EQ(server.run(R"([{"expect":"hi","equals":{"over":"tls"}},{"send":"hello","data":{"a":1}}])"), "");
    ASSERT_TRUE(harness.waitFor("hello"));
    EXPECT_EQ(harness.payloads("hello")[0], R"({"a":1})");
  }
}

struct RefusalCase {
  std::string label;
  std::string host;
  // A member pointer, since the parameters are built before SetUpTestSuite has filled in the
  // paths.
  std::filesystem::path peer::TestCertificates::*cert;
  bool trustTestCa;
  std::string why;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }
};

class TlsRefusalTest : public TlsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TlsRefusalTest, RefusesTheServer) {
  const auto& c = GetParam();
  PeerServer server = serve(certs_.*c.cert);
  ClientHarness harness("https://" + c.host + ":" + std::to_string(server.port()), false,
                        c.trustTestCa ? certs_.caCert.string() : std::string());
  harness.client->open();
  ASSERT_TRUE(harness.waitLog("Cannot connect"));
  EXPECT_TRUE(harness.logHas("certificate refused: ")) << c.label;
  EXPECT_TRUE(harness.logHas(c.why)) << c.label;
  // Runs whatever is still queued, so that a stray connect event would be counted below.
  harness.queue.drain();
  EXPECT_EQ(harness.count("connect"), 0u);
  EXPECT_FALSE(harness.client->isConnected());
  EXPECT_FALSE(server.hasLine("CONNECT"));
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, TlsRefusalTest,
    ::testing::Values(RefusalCase{"Untrusted", "127.0.0.1", &peer::TestCertificates::untrustedCert, true, "self"},
                      RefusalCase{"WrongIp", "127.0.0.1", &peer::TestCertificates::wrongHostCert, true, "mismatch"},
                      RefusalCase{"WrongName", "localhost", &peer::TestCertificates::wrongHostCert, true, "mismatch"},
                      RefusalCase{"CaNotTrusted", "127.0.0.1", &peer::TestCertificates::serverCert, false,
                                  "certificate"}),
    [](const auto& info) { return info.param.label; });

TEST_F(TlsTest, AMissingCaFileIsAnError) {
  peer::MainQueue queue;
  net::ClientConfig config;
  config.address = "https://127.0.0.1:1";
  config.post = queue.executor();
  // The constructor itself must throw, so no server is started.
  config.caFile = (dir_ / "missing.pem").string();
  EXPECT_THROW(net::SocketIoClient{config}, std::runtime_error);
}

}  // namespace
