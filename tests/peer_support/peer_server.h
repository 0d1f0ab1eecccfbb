#pragma once

#include <sys/types.h>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "peer_support/node_process.h"

namespace peer {

using namespace std::chrono_literals;

struct PeerOptions {
  std::string scenarioFile;     // steps to run first (tests/peer/README.md); optional
  bool record = false;          // report every frame the client sends ("RECV" lines)
  std::string tlsCert, tlsKey;  // PEM files; serve TLS when given
  int pingIntervalMs = 25000;
  int pingTimeoutMs = 20000;
  long maxPayload = 1000000;
};

// The scripted socket.io server of tests/peer, run as a child process (node on PATH). It listens on
// 127.0.0.1 on a free port; steps go to it one line at a time and its report lines are collected.
class PeerServer {
 public:
  // Starts the server and waits until it listens; throws std::runtime_error when it does not.
  explicit PeerServer(PeerOptions options = {});
  PeerServer(const PeerServer&) = delete;
  PeerServer& operator=(const PeerServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>", or https when serving TLS.
  std::string address() const;

  // Hands the server one step (a JSON object) or several (a JSON array); returns the number of the
  // last of them, for waitStep (the scenario file's steps are numbered first).
  int submit(const std::string& steps);
  // Waits for step n to finish: an empty text when it went well, else what went wrong.
  std::string waitStep(int n, std::chrono::milliseconds timeout = 15s);
  // submit, then waitStep for the last step.
  std::string run(const std::string& steps, std::chrono::milliseconds timeout = 15s);

  // Waits for a report line that starts with prefix, counting from the first line; returns it.
  std::optional<std::string> waitLine(std::string_view prefix, std::chrono::milliseconds timeout = 15s);
  std::vector<std::string> lines() const;
  bool hasLine(std::string_view prefix) const;
  // The frames the client sent, as they were on the wire (needs options.record).
  std::vector<std::string> received() const;
  // Waits until at least count frames have been received.
  bool waitReceived(std::size_t count, std::chrono::milliseconds timeout = 15s);

 private:
  // Files one output line (on the process's reader thread, under its mutex).
  void takeLine(std::string line);
  std::optional<std::string> findLine(std::string_view prefix) const;

  PeerOptions options_;
  int port_ = 0;
  int stepCount_ = 0;
  // Both guarded by the process's mutex; the process goes first, so its reader never outlives them.
  std::vector<std::string> lines_;
  std::vector<std::string> received_;
  std::unique_ptr<NodeProcess> process_;
};

// The test's own certificates, made with the openssl command in a folder of its own.
struct TestCertificates {
  std::filesystem::path caCert;         // the test CA
  std::filesystem::path key;            // the key of every server certificate below
  std::filesystem::path serverCert;     // by the CA, for 127.0.0.1 and localhost
  std::filesystem::path wrongHostCert;  // by the CA, for wrong-host.test only
  std::filesystem::path untrustedCert;  // self-signed, for 127.0.0.1
};
TestCertificates makeTestCertificates(const std::filesystem::path& dir);

// The source tree's top folder.
std::filesystem::path sourceDir();

// A new empty folder under the system's temporary folder, unique to this call.
std::filesystem::path makeTempDir(const std::string& prefix);

}  // namespace peer
