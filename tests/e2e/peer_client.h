#pragma once

// The client as main builds it against the peer server of tests/peer, each test with a scenario
// of its own (tests/peer/scenarios/<name>.json). Over the whole run of the executable it files the
// event names seen on the wire, so that a test can tell which ones no scenario reached.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/client_driver.h"
#include "engine/game_object.h"
#include "peer_support/peer_server.h"
#include "support/test_engine.h"

namespace e2e {

// Names seen on the wire over the whole run of the executable.
//  sent():    client -> server events whose wire form an "expect" step with "match" or "equals"
//             checked and passed at the server;
//  handled(): server -> client events that the server sent during a scenario that ended with no
//             guard line, no error in the client's log and no failure of the test; "connect" and
//             "disconnect" count when the client's connection opened (and the client signed in on
//             it) or was cut by the server (and the client went back to its sign-in).
std::set<std::string>& sent();
std::set<std::string>& handled();

class PeerClientTest : public ::testing::Test {
 protected:
  void SetUp() override;     // fresh process-wide client state
  void TearDown() override;  // closes the link; files what was seen into sent()/handled()

  // Starts the peer server (record on) with tests/peer/scenarios/<name>.json, builds the client as
  // main builds it, pointed at it (host=127.0.0.1:<port>, secure=false), and loads "Menu".
  void startWith(const std::string& scenario);
  peer::PeerServer& server();
  int submit(const std::string& steps);  // more steps while the client runs; the last one's number
  // Runs client frames until step n of the server finished; "" when it passed, else why.
  std::string waitServerStep(int n, std::chrono::seconds timeout = 30s);
  void step();  // one client frame after a short real pause
  bool waitFor(const std::function<bool()>& done, std::chrono::seconds timeout = 30s);
  engine::GameObject* shown(std::string_view path);
  engine::GameObject* shownUnder(std::string_view path, std::string_view name);
  void tap(engine::GameObject& o);
  void tap(std::string_view path);                              // fails the test when the path is not shown
  void typeInto(std::string_view path, std::string_view text);  // tap the field, then type
  bool dismissMenuNotice();  // reads a hint, declines an offer, closes an update notice
  std::string screen();      // shown tree + last client and server lines
  // The desktop test button; the nickname when the server asks for one ("Tester" when none is
  // given). Returns once the menu is shown (fails the test when it is not).
  void signIn(const std::string& nick = {});
  void expectNoGuardLines();       // no "ERR - "/"ERROR!!! - "/errors in the client's log
  void expectServerStepsPassed();  // every step the server finished so far said OK

  // Events the server sent ("EMIT" lines), in order.
  std::vector<std::string> emitted();

  engine::TestEngine game;
  ClientDriver client{game, [this] { return server_ ? server_->lines() : std::vector<std::string>{}; }};

 private:
  // Steps that check a sent event's wire form: step number -> event name.
  void noteChecks(const std::string& steps, int firstNumber);
  void fileWhatWasSeen();

  std::unique_ptr<peer::PeerServer> server_;
  std::vector<std::pair<int, std::string>> checks_;
  int stepCount_ = 0;
};

}  // namespace e2e
