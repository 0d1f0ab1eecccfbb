/*
 * Runs a client against a scripted peer server and sorts the event names seen on the wire into two
 * process-wide sets. startWith and submit hand steps to the server and note the numbers of those
 * that check a payload; tear-down looks these numbers up in the server's "STEP n OK" lines. Calls
 * that drive the screen are passed on to the client driver. startWith comes before anything that
 * needs the server, since server() throws until then.
 */
#include "e2e/peer_client.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace e2e {

using engine::GameObject;

// The set is built at the first call and lives until the process ends. GoogleTest makes a new
// fixture for each test, so names gathered across tests can't be kept in its fields.
std::set<std::string>& sent() {
  static std::set<std::string> names;
  return names;
}

std::set<std::string>& handled() {
  static std::set<std::string> names;
  return names;
}

namespace {

// The steps of a scenario text, as the server reads them: an array, a "steps" list or one step.
nlohmann::json stepsOf(const std::string& text) {
  // Malformed text makes parse throw here. In submit the server has already been given the steps
  // by then.
  auto parsed = nlohmann::json::parse(text);
  if (parsed.is_array()) return parsed;
  if (parsed.is_object() && parsed.contains("steps")) return parsed["steps"];
  return nlohmann::json::array({parsed});
}

// The quoted event name of an "EMIT <conn> "<event>"" line.
std::string emittedName(const std::string& line) {
  // The line EMIT 1 "gameStart" yields gameStart. Reading the rest of the line as JSON also undoes
  // escapes; the false argument makes bad JSON return a discarded value instead of throwing, which
  // ends as an empty name.
  const auto quote = line.find('"');
  if (quote == std::string::npos) return {};
  const auto name = nlohmann::json::parse(line.substr(quote), nullptr, false);
  return name.is_string() ? name.get<std::string>() : std::string();
}

bool isGuardLine(std::string_view text) {
  return text.find("ERR - ") != std::string_view::npos || text.find("ERROR!!! - ") != std::string_view::npos;
}

}  // namespace

void PeerClientTest::SetUp() { resetClientState(); }

void PeerClientTest::TearDown() {
  // Filing comes first because it reads the server's lines and the client's log as the test left
  // them, before shutting the client can add lines of its own. The server goes last, so it
  // outlives the client's link.
  fileWhatWasSeen();
  shutClient();
  server_.reset();
}

void PeerClientTest::startWith(const std::string& scenario) {
  // ASSERT leaves this function but not the test that called it. A second scenario would mix step
  // numbers of two servers in checks_.
  ASSERT_FALSE(server_) << "one scenario per test";
  const auto file = peer::sourceDir() / "tests" / "peer" / "scenarios" / (scenario + ".json");
  std::ifstream in(file);
  ASSERT_TRUE(in) << "no scenario file " << file;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  noteChecks(text, 1);
  // The server has to exist before the client boots, because the client's address needs the port
  // it reports.
  server_ = std::make_unique<peer::PeerServer>(peer::PeerOptions{.scenarioFile = file.string(), .record = true});
  bootClient(game, "127.0.0.1:" + std::to_string(server_->port()));
}

peer::PeerServer& PeerClientTest::server() {
  if (!server_) throw std::logic_error("the peer server is not started (startWith)");
  return *server_;
}

int PeerClientTest::submit(const std::string& steps) {
  const int last = server().submit(steps);
  // submit returns the number of the last step, so the first is counted back from it: three steps
  // ending at 7 start at 7 - 3 + 1 = 5.
  noteChecks(steps, last - static_cast<int>(stepsOf(steps).size()) + 1);
  return last;
}

void PeerClientTest::noteChecks(const std::string& steps, int firstNumber) {
  int number = firstNumber;
  for (const auto& step : stepsOf(steps)) {
    if (step.is_object() && step.contains("expect") && step["expect"].is_string() &&
        (step.contains("match") || step.contains("equals")))
      checks_.emplace_back(number, step["expect"].get<std::string>());
    // Steps without a payload check are counted too, or the later numbers would no longer agree
    // with the server's.
    ++number;
  }
  stepCount_ = number - 1;
}

std::string PeerClientTest::waitServerStep(int n, std::chrono::seconds timeout) {
  // The trailing space keeps step 1 from being taken for "STEP 12 OK".
  const std::string prefix = "STEP " + std::to_string(n) + " ";
  if (!waitFor([&] { return server().hasLine(prefix); }, timeout))
    return "step " + std::to_string(n) + " did not finish in time";
  return server().waitStep(n, 1s);
}

void PeerClientTest::step() { client.step(); }

bool PeerClientTest::waitFor(const std::function<bool()>& done, std::chrono::seconds timeout) {
  return client.waitFor(done, timeout);
}

GameObject* PeerClientTest::shown(std::string_view path) { return client.shown(path); }

GameObject* PeerClientTest::shownUnder(std::string_view path, std::string_view name) {
  return client.shownUnder(path, name);
}

void PeerClientTest::tap(GameObject& o) { client.tap(o); }

void PeerClientTest::tap(std::string_view path) {
  if (GameObject* o = shown(path)) return tap(*o);
  // This failure is not fatal, so the calling test goes on after it.
  ADD_FAILURE() << "not shown: " << path << "\n" << screen();
}

void PeerClientTest::typeInto(std::string_view path, std::string_view text) {
  tap(path);
  game.type(text);
  game.frames(1);
}

bool PeerClientTest::dismissMenuNotice() { return client.dismissMenuNotice(); }

std::string PeerClientTest::screen() { return client.screen(); }

void PeerClientTest::signIn(const std::string& nick) {
  ASSERT_TRUE(client.signIn(nick.empty() ? "Tester" : nick)) << screen();
}

void PeerClientTest::expectNoGuardLines() {
  for (const auto& line : game.log().lines()) EXPECT_FALSE(isGuardLine(line.text)) << line.text;
  EXPECT_TRUE(game.errors().empty()) << screen();
}

void PeerClientTest::expectServerStepsPassed() {
  // A step with no line yet is not judged, so wait for the last step with waitServerStep before
  // calling this.
  for (const auto& line : server().lines())
    if (line.starts_with("STEP ")) EXPECT_TRUE(line.ends_with(" OK")) << line << "\n" << screen();
}

std::vector<std::string> PeerClientTest::emitted() {
  std::vector<std::string> names;
  for (const auto& line : server().lines())
    if (line.starts_with("EMIT ")) names.push_back(emittedName(line));
  return names;
}

void PeerClientTest::fileWhatWasSeen() {
  if (!server_) return;
  const auto lines = server_->lines();
  // Checks that passed are filed even if the test failed later; the handled names below need a
  // clean run.
  for (const auto& [number, name] : checks_) {
    const std::string passed = "STEP " + std::to_string(number) + " OK";
    for (const auto& line : lines)
      if (line == passed) sent().insert(name);
  }

  // Applies the conditions of expectNoGuardLines without failing the test, and adds that the test
  // itself has not failed.
  bool clean = !HasFailure() && game.errors().empty();
  for (const auto& line : game.log().lines()) clean = clean && !isGuardLine(line.text);
  if (!clean) return;
  bool connected = false, cut = false;
  for (const auto& line : lines) {
    if (line.starts_with("EMIT ")) handled().insert(emittedName(line));
    if (line.starts_with("CONNECT ")) connected = true;
    // A cut by the server: a dropped transport, a server-side close or a missed heartbeat.
    if (line.starts_with("DISCONNECT ") && line.find("client namespace disconnect") == std::string::npos) cut = true;
  }
  // Opening the connection is not enough for "connect": a login frame must have arrived as well.
  // Likewise "disconnect" needs both the cut and the client's own log line about it.
  bool signedIn = false;
  for (const auto& frame : server_->received()) signedIn = signedIn || frame.starts_with("42[\"login\"");
  if (connected && signedIn) handled().insert("connect");
  if (cut && game.logged("dissconnectSocket done")) handled().insert("disconnect");
}

}  // namespace e2e
