/*
 * Drives the scripted server as a child process and turns its output lines into answers a test can
 * wait for. Steps are counted here in the order they are written, and the server's "STEP n"
 * reports are matched by that number. Lines arrive on the process's reader thread under its mutex,
 * which the waiting and reading methods also hold. The rest makes certificates with openssl and
 * temporary folders for the tests.
 */
#include "peer_support/peer_server.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace peer {

namespace fs = std::filesystem;

namespace {

// Quotes for the shell that std::system uses, so a path with spaces stays one argument.
std::string quote(const fs::path& path) { return "'" + path.string() + "'"; }

void runOpenssl(const std::string& args) {
  const std::string command = "openssl " + args + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("test certificates: failed: " + command);
}

// The number of steps in a scenario file as the server counts them: an array's elements, a
// "steps" list's, else one (an unreadable file is one failed step).
int countSteps(const fs::path& file) {
  std::ifstream in(file);
  // With exceptions off, bad input gives a discarded value, which is neither array nor object and
  // so counts as one step.
  const auto parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_array()) return static_cast<int>(parsed.size());
  if (parsed.is_object() && parsed.contains("steps") && parsed["steps"].is_array())
    return static_cast<int>(parsed["steps"].size());
  return 1;
}

}  // namespace

PeerServer::PeerServer(PeerOptions options) : options_(std::move(options)) {
  const fs::path dir = sourceDir() / "tests" / "peer";
  const fs::path script = dir / "server.js";
  // Checked up front so that a missing install gives this hint instead of a wait for a port.
  if (!fs::exists(dir / "node_modules" / "socket.io"))
    throw std::runtime_error("peer server: run scripts/setup.sh first (npm ci in tests/peer)");

  std::vector<std::string> args = {script.string(),   "--exit-on-eof",
                                   "--ping-interval", std::to_string(options_.pingIntervalMs),
                                   "--ping-timeout",  std::to_string(options_.pingTimeoutMs),
                                   "--max-payload",   std::to_string(options_.maxPayload)};
  if (options_.record) args.push_back("--record");
  if (!options_.scenarioFile.empty()) args.insert(args.end(), {"--scenario", options_.scenarioFile});
  if (!options_.tlsCert.empty())
    args.insert(args.end(), {"--tls-cert", options_.tlsCert, "--tls-key", options_.tlsKey});
  // Lines may arrive before process_ is assigned, so takeLine must keep to lines_ and received_,
  // which are constructed earlier.
  process_ = std::make_unique<NodeProcess>("peer server", std::move(args), false,
                                           [this](std::string line) { takeLine(std::move(line)); });

  // The file's steps come first in the server's numbering.
  if (!options_.scenarioFile.empty()) stepCount_ = countSteps(options_.scenarioFile);

  // Ends early, with no line, if the process exits first.
  const auto line = waitLine("PORT ", 20s);
  if (!line) throw std::runtime_error("peer server: did not report its port");
  // Skips the five characters of "PORT ": "PORT 41234" gives 41234.
  port_ = std::stoi(line->substr(5));
}

std::string PeerServer::address() const {
  return std::string(options_.tlsCert.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_);
}

void PeerServer::takeLine(std::string line) {
  if (line.rfind("RECV ", 0) == 0) {
    // The search starts past "RECV ", so the JSON text begins after the second space. With no
    // second space, npos + 1 is 0, the whole line fails to parse and nothing is stored.
    const auto space = line.find(' ', 5);
    const auto frame = nlohmann::json::parse(line.substr(space + 1), nullptr, false);
    if (frame.is_string()) received_.push_back(frame.get<std::string>());
  } else {
    lines_.push_back(std::move(line));
  }
}

// stepCount_ has no lock, so calls must not overlap. With 2 steps counted, an array of three
// returns 5.
int PeerServer::submit(const std::string& steps) {
  // Throws on malformed JSON before the count changes, which keeps the numbering in step with the
  // server's.
  const auto parsed = nlohmann::json::parse(steps);
  stepCount_ += parsed.is_array() ? static_cast<int>(parsed.size()) : 1;
  // dump writes a single line whatever the layout of the input, as line breaks inside strings are
  // escaped; the newline ends the message.
  process_->writeInput(parsed.dump() + "\n");
  return stepCount_;
}

std::string PeerServer::waitStep(int n, std::chrono::milliseconds timeout) {
  // The closing space keeps step 1 from matching "STEP 12 OK".
  const std::string prefix = "STEP " + std::to_string(n) + " ";
  const auto line = waitLine(prefix, timeout);
  if (!line) return "step " + std::to_string(n) + " did not finish in time";
  const std::string result = line->substr(prefix.size());
  return result == "OK" ? std::string() : result;
}

std::string PeerServer::run(const std::string& steps, std::chrono::milliseconds timeout) {
  return waitStep(submit(steps), timeout);
}

// The caller must hold the process's mutex. The line is returned as a copy, so it stays valid
// after the lock is released.
std::optional<std::string> PeerServer::findLine(std::string_view prefix) const {
  for (const auto& line : lines_)
    if (line.rfind(prefix, 0) == 0) return line;
  return std::nullopt;
}

std::optional<std::string> PeerServer::waitLine(std::string_view prefix, std::chrono::milliseconds timeout) {
  std::optional<std::string> found;
  // The predicate runs under the mutex and fills found, so the result is that of its last check,
  // even on a timeout.
  process_->waitFor(timeout, [&] { return (found = findLine(prefix)).has_value(); });
  return found;
}

std::vector<std::string> PeerServer::lines() const {
  std::lock_guard lock(process_->mutex());
  return lines_;
}

bool PeerServer::hasLine(std::string_view prefix) const {
  // Locked here because findLine takes no lock; the mutex is not recursive, so findLine could not
  // lock it again inside waitLine.
  std::lock_guard lock(process_->mutex());
  return findLine(prefix).has_value();
}

std::vector<std::string> PeerServer::received() const {
  std::lock_guard lock(process_->mutex());
  return received_;
}

bool PeerServer::waitReceived(std::size_t count, std::chrono::milliseconds timeout) {
  return process_->waitFor(timeout, [&] { return received_.size() >= count; });
}

TestCertificates makeTestCertificates(const fs::path& dir) {
  TestCertificates certs{dir / "ca.pem", dir / "server.key", dir / "server.pem", dir / "wrong-host.pem",
                         dir / "untrusted.pem"};
  const fs::path caKey = dir / "ca.key", csr = dir / "server.csr";
  // -nodes leaves the keys unencrypted, so nothing asks for a passphrase.
  const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
  runOpenssl("req -x509 " + ec + " -keyout " + quote(caKey) + " -out " + quote(certs.caCert) +
             " -days 2 -subj '/CN=Mafia Test CA' -addext basicConstraints=critical,CA:TRUE"
             " -addext keyUsage=critical,keyCertSign,cRLSign");
  // One key and one request serve both signed certificates, which differ in the names added by
  // sign.
  runOpenssl("req " + ec + " -keyout " + quote(certs.key) + " -out " + quote(csr) + " -subj /CN=127.0.0.1");
  const auto sign = [&](const fs::path& cert, const std::string& altNames) {
    const fs::path ext = cert.string() + ".ext";
    std::FILE* file = std::fopen(ext.c_str(), "w");
    if (!file) throw std::runtime_error("test certificates: cannot write " + ext.string());
    std::fprintf(file, "subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n", altNames.c_str());
    // Closing flushes the text, which openssl reads next.
    std::fclose(file);
    runOpenssl("x509 -req -in " + quote(csr) + " -CA " + quote(certs.caCert) + " -CAkey " + quote(caKey) +
               " -CAcreateserial -days 2 -out " + quote(cert) + " -extfile " + quote(ext));
  };
  sign(certs.serverCert, "IP:127.0.0.1,DNS:localhost");
  sign(certs.wrongHostCert, "DNS:wrong-host.test");
  // Signed with its own key instead of the CA's: the address fits, but the chain does not lead to
  // the test CA.
  runOpenssl("req -x509 -key " + quote(certs.key) + " -out " + quote(certs.untrustedCert) +
             " -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
  return certs;
}

fs::path sourceDir() { return MAFIA_SOURCE_DIR; }

fs::path makeTempDir(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp.
  std::string pattern = (fs::path(base && *base ? base : "/tmp") / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
  return pattern;
}

}  // namespace peer
