/*
 * Runs a real net::SocketIoClient against a PeerServer and checks what each side sees. Fixture
 * tests call start(), which returns once both sides report the connection. They then script the
 * server with JSON steps, where an empty result from run() means success. Client events are
 * recorded in harness->events while the test thread runs the harness queue, so a test must wait on
 * or drain that queue before it checks them. The server's received frames and lines, and the
 * client's log, show the rest.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "client_harness.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using peer::PeerOptions;
using peer::PeerServer;

// The defaults leave 25 s between pings, so tests that are not about pings do not depend on them.
// Frame recording is on because many tests read server->received().
PeerOptions recording(int pingIntervalMs = 25000, int pingTimeoutMs = 20000, long maxPayload = 1000000) {
  PeerOptions options;
  options.record = true;
  options.pingIntervalMs = pingIntervalMs;
  options.pingTimeoutMs = pingTimeoutMs;
  options.maxPayload = maxPayload;
  return options;
}

class ClientTest : public ::testing::Test {
 protected:
  // Waits for CONNECT 1 as well as the client's event, so a later CONNECT 2 can only mean a new
  // connection. It must keep its void return type, which the ASSERT macros need.
  void start(const PeerOptions& options = recording(), bool autoReconnect = true) {
    server = std::make_unique<PeerServer>(options);
    harness = std::make_unique<ClientHarness>(server->address(), autoReconnect);
    harness->client->open();
    ASSERT_TRUE(harness->waitFor("connect"));
    ASSERT_TRUE(server->waitLine("CONNECT 1"));
  }

  net::SocketIoClient& client() { return *harness->client; }

  // Runs frames for a while, for checks that something does not happen.
  void idle(std::chrono::milliseconds time = 400ms) {
    // The condition never holds, so the queue runs for the full time and the result says nothing.
    harness->queue.runUntil([] { return false; }, time);
  }

  // Declared before the harness and so destroyed after it: the client shuts down while its server
  // still exists.
  std::unique_ptr<PeerServer> server;
  std::unique_ptr<ClientHarness> harness;
};

TEST_F(ClientTest, ConnectsWithSocketIoConnectOnTheDefaultNamespace) {
  start();
  EXPECT_TRUE(client().isConnected());
  EXPECT_EQ(harness->count("connect"), 1u);
  EXPECT_EQ(harness->payloads("connect"), std::vector<std::string>{""});
  ASSERT_TRUE(server->waitReceived(1));
  // 4 is an Engine.IO message and 0 a Socket.IO CONNECT. This frame takes index 0, so the events a
  // test emits start at index 1.
  EXPECT_EQ(server->received()[0], "40");
}

// The payload must reach the wire byte for byte. Parsing it and writing it out again could turn \/
// into / or respell -3e-7, and 12345678901234567 is above 2^53, so a trip through double would
// change it.
TEST_F(ClientTest, SendsEventsExactlyAsGiven) {
  struct Emit {
    std::string name;
    std::optional<std::string> payload;
    std::string frame;
  };
  const std::vector<Emit> emits = {
      {"gameLoaded", std::nullopt, R"(42["gameLoaded"])"},
      {"execute", R"({"target":5})", R"(42["execute",{"target":5}])"},
      {"ev", R"({"a":[1,2.5,-3e-7,true,false,null],"b":{},"c":[]})",
       R"(42["ev",{"a":[1,2.5,-3e-7,true,false,null],"b":{},"c":[]}])"},
      {"text", R"("just text")", R"(42["text","just text"])"},
      {"number", "12345678901234567", R"(42["number",12345678901234567])"},
      {"quote\"name", std::nullopt, R"(42["quote\"name"])"},
      {"unicode", R"({"t":"Привет ✓ 😀","e":"\"q\" \\ \/ \b\f\n\r\t \u0001 \u00e9 \ud83d\ude00"})",
       R"(42["unicode",{"t":"Привет ✓ 😀","e":"\"q\" \\ \/ \b\f\n\r\t \u0001 \u00e9 \ud83d\ude00"}])"},
  };
  start();
  for (const auto& e : emits) {
    if (e.payload) client().emit(e.name, *e.payload);
    else client().emit(e.name);
  }
  // One more than the emits, for the CONNECT frame; emits[i] is therefore at frames[1 + i].
  ASSERT_TRUE(server->waitReceived(1 + emits.size()));
  const auto frames = server->received();
  for (std::size_t i = 0; i < emits.size(); ++i) EXPECT_EQ(frames[1 + i], emits[i].frame);
  EXPECT_EQ(server->run(R"({"expect":"unicode","equals":{"t":"Привет ✓ 😀","e":"\"q\" \\ / \b\f\n\r\t \u0001 é 😀"}})"),
            "");
}

TEST_F(ClientTest, ReceivesObjectsNoPayloadAndOtherValues) {
  start();
  harness->record("p");
  ASSERT_EQ(server->run(R"([{"send":"p","data":{"x":1,"y":"é"}},{"send":"p"},{"send":"p","data":5},
                           {"send":"p","data":"text"},{"send":"p","data":[1,null]},{"send":"p","data":null},
                           {"send":"p","data":true}])"),
            "");
  ASSERT_TRUE(harness->waitFor("p", 7));
  // An event without data gives an empty string, which differs from the text null sent for an
  // explicit null. A string payload keeps its JSON quotes.
  EXPECT_EQ(harness->payloads("p"),
            (std::vector<std::string>{R"({"x":1,"y":"é"})", "", "5", R"("text")", "[1,null]", "null", "true"}));
}

TEST_F(ClientTest, UnicodeAndEscapesRoundTrip) {
  const std::string payload =
      R"({"t":"Привет, мир ✓ 😀 \"q\" \\ / \n\t\u0001\u001f","k\u00e9y":"\ud83d\ude00","n":-0.5e-3})";
  start();
  harness->record("echoed");
  ASSERT_EQ(server->run(R"({"on":"echo","send":"echoed","echo":true})"), "");
  client().emit("echo", payload);
  ASSERT_TRUE(harness->waitFor("echoed"));
  EXPECT_EQ(json::parse(harness->payloads("echoed")[0]), json::parse(payload));
  EXPECT_EQ(server->run(json{{"expect", "echo"}, {"equals", json::parse(payload)}}.dump()), "");
}

TEST_F(ClientTest, CarriesAOneMegabytePayloadBothWays) {
  // Grows by whole pieces of 25 bytes in UTF-8, so é is never split: 41944 pieces make 1048600
  // bytes, the first total to reach 1048576.
  std::string blob;
  while (blob.size() < (1u << 20)) blob += "abcdefghij-é-0123456789 ";
  const std::string payload = json{{"blob", blob}}.dump();
  // The limit must be raised, since this payload alone is larger than the default maxPayload of
  // 1000000 and the client does not send frames above the limit.
  start(recording(25000, 20000, 4000000));
  harness->record("echoed");
  ASSERT_EQ(server->run(R"({"on":"big","send":"echoed","echo":true})"), "");
  client().emit("big", payload);
  ASSERT_TRUE(harness->waitFor("echoed"));
  EXPECT_EQ(harness->payloads("echoed")[0], payload);
  ASSERT_TRUE(server->waitReceived(2));
  EXPECT_EQ(server->received()[1], "42[\"big\"," + payload + "]");
}

TEST_F(ClientTest, DeliversAThousandEventsInOrder) {
  start();
  harness->record("n");
  // The server puts the repeat's index in place of "$i", as a number, so the payloads run from
  // {"i":0} to {"i":999} and show both loss and reordering.
  ASSERT_EQ(server->run(R"({"send":"n","repeat":1000,"data":{"i":"$i"}})"), "");
  ASSERT_TRUE(harness->waitFor("n", 1000));
  const auto payloads = harness->payloads("n");
  ASSERT_EQ(payloads.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(payloads[i], "{\"i\":" + std::to_string(i) + "}");
}

// Frames that arrive together are handed over in batches: none is lost or reordered, and the loss
// that follows them comes after the last.
TEST_F(ClientTest, DeliversABurstInOrderBeforeTheLossAfterIt) {
  start();
  harness->record("n");
  constexpr int kBurst = 5000;
  // The raw frame 1 is an Engine.IO close right behind the burst. The client learns of the loss
  // while events may still be queued, and must hand those over first.
  ASSERT_EQ(server->run(R"([{"send":"n","repeat":5000,"burst":true,"data":{"i":"$i"}},{"rawFrame":"1"}])"), "");
  ASSERT_TRUE(harness->waitFor("disconnect"));
  const auto& events = harness->events;
  // Counts the connect in front and the disconnect at the end, so item i of the burst is at index
  // i + 1.
  ASSERT_EQ(events.size(), kBurst + 2u);
  EXPECT_EQ(events.front().name, "connect");
  for (int i = 0; i < kBurst; ++i) {
    ASSERT_EQ(events[i + 1].name, "n");
    ASSERT_EQ(events[i + 1].payload, "{\"i\":" + std::to_string(i) + "}");
  }
  EXPECT_EQ(events.back().name, "disconnect");
  EXPECT_EQ(events.back().payload, "transport close");
}

TEST_F(ClientTest, CallbacksRunInTheOrderAddedAndOffRemovesThemAll) {
  start();
  std::vector<std::string> calls;
  client().on("ev", [&](const std::string& p) { calls.push_back("first " + p); });
  client().on("ev", [&](const std::string& p) { calls.push_back("second " + p); });
  // The marker follows ev on the same connection, so once it arrives ev has been dealt with. After
  // off(), that is what shows ev ran nothing, without a timed wait.
  harness->record("marker");
  ASSERT_EQ(server->run(R"([{"send":"ev","data":1},{"send":"marker"}])"), "");
  ASSERT_TRUE(harness->waitFor("marker"));
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));

  client().off("ev");
  ASSERT_EQ(server->run(R"([{"send":"ev","data":2},{"send":"marker"}])"), "");
  ASSERT_TRUE(harness->waitFor("marker", 2));
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ClientTest, NothingRunsAfterTheClientIsDestroyed) {
  start();
  bool called = false;
  client().on("late", [&](const std::string&) { called = true; });
  ASSERT_EQ(server->run(R"({"send":"late","repeat":20})"), "");
  // Polls pending() without running the queue: work must still be waiting there when the client is
  // destroyed, or the test would prove nothing.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (harness->queue.pending() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
  ASSERT_GT(harness->queue.pending(), 0u);
  harness->client.reset();
  // Runs the tasks that outlived their client; they must find it gone and leave the callback
  // alone.
  harness->queue.drain();
  EXPECT_FALSE(called);
}

TEST_F(ClientTest, NoLaterCallbackRunsOnceACallbackDestroysTheClient) {
  start();
  int later = 0;
  // Destroys the client from inside its own dispatch. The destructor must not wait for this
  // callback, which is on the same thread, and the dispatch must not go on to the next one.
  client().on("ev", [&](const std::string&) { harness->client.reset(); });
  client().on("ev", [&](const std::string&) { ++later; });
  ASSERT_EQ(server->run(R"({"send":"ev"})"), "");
  ASSERT_TRUE(harness->queue.runUntil([&] { return harness->client == nullptr; }));
  harness->queue.drain();
  EXPECT_EQ(later, 0);
}

// The callback runs on the test thread and holds until the other thread is about to destroy the
// client. The destructor must then block until the callback returns, so callbackDone, read right
// after reset(), has to be true.
TEST_F(ClientTest, DestroyingFromAnotherThreadWaitsForTheRunningCallback) {
  start();
  std::atomic<bool> inCallback{false};
  std::atomic<bool> destroying{false};
  std::atomic<bool> callbackDone{false};
  client().on("ev", [&](const std::string&) {
    inCallback = true;
    while (!destroying) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(100ms);  // the destroying thread is inside the destructor by now
    callbackDone = true;
  });
  // Frees the destroyer from its first loop if the event never comes; without it join() would
  // hang.
  std::atomic<bool> givenUp{false};
  bool doneWhenDestroyed = false;
  std::thread destroyer([&] {
    while (!inCallback && !givenUp) std::this_thread::sleep_for(1ms);
    destroying = true;
    harness->client.reset();
    doneWhenDestroyed = callbackDone;
  });
  server->submit(R"({"send":"ev"})");
  const bool called = harness->queue.runUntil([&] { return inCallback.load(); });
  givenUp = true;
  // Joins before any ASSERT, because leaving the test with a joinable std::thread would terminate
  // the program. The join also makes the plain bool doneWhenDestroyed readable here.
  destroyer.join();
  ASSERT_TRUE(called);
  EXPECT_TRUE(doneWhenDestroyed);
}

TEST_F(ClientTest, AFailingCallbackDoesNotLoseTheEventsAfterIt) {
  start();
  client().on("boom", [](const std::string&) { throw std::runtime_error("boom"); });
  harness->record("after");
  ASSERT_EQ(server->run(R"([{"send":"boom"},{"send":"after","data":1},{"send":"after","data":2},{"wait":100}])"), "");
  int failures = 0;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // Drains by hand instead of using waitFor, because the callback's exception comes out of drain()
  // and would end the test. After catching it the loop drains again, and the events behind it must
  // still be there.
  while (harness->count("after") < 2 && std::chrono::steady_clock::now() < deadline) {
    try {
      harness->queue.drain();
    } catch (const std::runtime_error&) {
      ++failures;
    }
    std::this_thread::sleep_for(2ms);
  }
  // Exactly one: the failing event is neither swallowed nor delivered a second time.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(harness->payloads("after"), (std::vector<std::string>{"1", "2"}));
}

struct LossCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string label;
  std::string step;
  std::string reason;
  bool reconnects;
  friend void PrintTo(const LossCase& c, std::ostream* os) { *os << c.step; }
};

// Uses WithParamInterface and not TestWithParam, since ClientTest already derives from
// ::testing::Test.
class LossTest : public ClientTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LossTest, RaisesDisconnectWithItsReason) {
  const auto& c = GetParam();
  // The client gives up after an interval plus a timeout without a ping, so the Silence case takes
  // about 300 ms instead of the 45 s of the defaults.
  start(recording(150, 150));
  ASSERT_EQ(server->run(c.step), "");
  ASSERT_TRUE(harness->waitFor("disconnect"));
  EXPECT_EQ(harness->payloads("disconnect")[0], c.reason);
  if (c.reconnects) {
    ASSERT_TRUE(harness->waitFor("connect", 2));
    EXPECT_TRUE(server->waitLine("CONNECT 2"));
    EXPECT_TRUE(client().isConnected());
  } else {
    EXPECT_FALSE(client().isConnected());
    // Waits 400 ms, well past the harness's longest configured reconnect delay of 100 ms, so an
    // unwanted reconnection would have time to show.
    idle();
    EXPECT_FALSE(server->hasLine("CONNECT 2"));
  }
}

// Only the server's own Socket.IO disconnect is final. A dropped socket, an Engine.IO close packet
// and missing pings all count as losses to recover from.
INSTANTIATE_TEST_SUITE_P(Losses, LossTest,
                         ::testing::Values(LossCase{"ServerDisconnect", R"({"disconnect":true})",
                                                    "io server disconnect", false},
                                           LossCase{"Dropped", R"({"drop":true})", "transport close", true},
                                           LossCase{"EngineClose", R"({"rawFrame":"1"})", "transport close", true},
                                           LossCase{"Silence", R"({"silence":true})", "ping timeout", true}),
                         [](const auto& info) { return info.param.label; });

TEST_F(ClientTest, CloseSaysGoodbyeAndRaisesClientDisconnect) {
  start();
  client().close();
  ASSERT_TRUE(harness->waitFor("disconnect"));
  EXPECT_EQ(harness->payloads("disconnect")[0], "io client disconnect");
  EXPECT_FALSE(client().isConnected());
  EXPECT_TRUE(server->waitLine("DISCONNECT 1 client namespace disconnect"));
  ASSERT_TRUE(server->waitReceived(2));
  // 41 is the Socket.IO DISCONNECT packet, by which the server can tell a deliberate close from a
  // lost connection.
  EXPECT_EQ(server->received()[1], "41");
}

TEST_F(ClientTest, ReconnectsAfterAServerRestart) {
  start();
  // The server stays down longer than the harness's 20 to 100 ms delays, so one quick retry is not
  // enough.
  ASSERT_EQ(server->run(R"({"restart":true,"downMs":300})"), "");
  ASSERT_TRUE(harness->waitFor("connect", 2));
  // Attempts that fail during the downtime raise no further disconnect; one loss gives one event.
  EXPECT_EQ(harness->payloads("disconnect"), std::vector<std::string>{"transport close"});
  EXPECT_TRUE(server->waitLine("CONNECT 2"));
  client().emit("again");
  EXPECT_EQ(server->run(R"({"expect":"again"})"), "");
}

TEST_F(ClientTest, CloseStopsReconnectingUntilTheNextOpen) {
  start();
  // Submitted without waiting for its end, so that close() falls within the 800 ms of downtime.
  // waitStep() later makes sure the server is back, since otherwise a missing CONNECT 2 would
  // prove nothing.
  const int restart = server->submit(R"({"restart":true,"downMs":800})");
  ASSERT_TRUE(harness->waitFor("disconnect"));
  // The log line shows that a reconnection is already planned, which is what close() has to
  // cancel.
  ASSERT_TRUE(harness->waitLog("Reconnecting"));
  client().close();
  ASSERT_EQ(server->waitStep(restart), "");
  idle();
  EXPECT_FALSE(server->hasLine("CONNECT 2"));
  EXPECT_EQ(harness->count("connect"), 1u);
  client().open();
  ASSERT_TRUE(harness->waitFor("connect", 2));
  EXPECT_TRUE(server->waitLine("CONNECT 2"));
}

TEST_F(ClientTest, WithoutAutoReconnectStaysDownUntilOpen) {
  start(recording(), false);
  ASSERT_EQ(server->run(R"({"drop":true})"), "");
  ASSERT_TRUE(harness->waitFor("disconnect"));
  idle();
  EXPECT_FALSE(server->hasLine("CONNECT 2"));
  client().open();
  ASSERT_TRUE(harness->waitFor("connect", 2));
}

TEST_F(ClientTest, AnswersPingsAndStaysConnected) {
  // The 600 ms wait below spans about twelve ping intervals of 50 ms and several timeouts of 100
  // ms, enough for unanswered pings to end the connection.
  start(recording(50, 100));
  ASSERT_EQ(server->run(R"({"wait":600})"), "");
  // Brings in a disconnect that may have been queued while the server step ran; unread, it would
  // not be counted.
  harness->queue.drain();
  EXPECT_EQ(harness->count("disconnect"), 0u);
  EXPECT_TRUE(client().isConnected());
}

TEST(ClientAttempt, GivesUpWhenPingsComeButCONNECTIsNeverAnswered) {
  PeerServer server(recording(50, 100));
  ASSERT_EQ(server.run(R"({"holdConnect":true})"), "");
  // Pings every 50 ms keep the transport alive, so only the 500 ms connect timeout can end this
  // attempt: it has to cover the wait for the CONNECT answer too. Reconnecting is off, so there is
  // a single attempt.
  ClientHarness harness(server.address(), false, {}, 500ms);
  harness.client->open();
  ASSERT_TRUE(harness.waitLog("Cannot connect"));
  EXPECT_TRUE(harness.logHas("no answer from the server in time"));
  EXPECT_EQ(harness.count("connect"), 0u);
  EXPECT_FALSE(harness.client->isConnected());
}

TEST_F(ClientTest, DropsPacketsItDoesNotSupportAndGoesOn) {
  start();
  for (const char* name : {"ack", "bin", "after"}) harness->record(name);
  // The valid event comes last, so its arrival means the others have been handled. Two of the bad
  // frames also bear the name after, one for another namespace and one with broken JSON, so
  // exactly one payload may be recorded.
  ASSERT_EQ(server->run(R"([{"raw":"3[\"ack\"]"},{"send":"bin","binary":true,"data":{"a":1}},
                           {"rawFrame":"4garbage"},{"rawFrame":"9"},{"rawFrame":"42[\"connect\"]"},
                           {"rawFrame":"42/other,[\"after\"]"},{"rawFrame":"42[\"after\",{]"},
                           {"send":"after","data":1}])"),
            "");
  ASSERT_TRUE(harness->waitFor("after"));
  EXPECT_EQ(harness->payloads("after"), std::vector<std::string>{"1"});
  EXPECT_EQ(harness->count("ack") + harness->count("bin"), 0u);
  // The server's frame 42["connect"] must not pass for the client's own connect event.
  EXPECT_EQ(harness->count("connect"), 1u);
  for (const char* line : {"ACK packet", "binary packet", "binary frame", "bad packet", "reserved name", "namespace"})
    EXPECT_TRUE(harness->logHas(line)) << line;
  EXPECT_TRUE(client().isConnected());
}

TEST_F(ClientTest, RefusesFramesOverMaxPayloadBothWays) {
  start(recording(25000, 20000, 1000));
  harness->record("big");
  harness->record("small");
  // 2000 characters are over the limit of 1000. The small event is sent behind it, so when the
  // server has that one, the big one was dropped and not merely late.
  client().emit("big", json{{"s", std::string(2000, 'x')}}.dump());
  client().emit("small", "{}");
  ASSERT_EQ(server->run(R"({"expect":"small"})"), "");
  EXPECT_TRUE(harness->logHas("over the server's maxPayload"));
  for (const auto& frame : server->received()) EXPECT_LT(frame.size(), 1000u);

  // The other direction: the client skips the 5000-character frame and keeps the connection.
  ASSERT_EQ(
      server->run(
          json::array({{{"send", "big"}, {"data", std::string(5000, 'y')}}, {{"send", "small"}, {"data", 1}}}).dump()),
      "");
  ASSERT_TRUE(harness->waitFor("small"));
  EXPECT_EQ(harness->count("big"), 0u);
  EXPECT_TRUE(harness->logHas("Refused a frame from the server over maxPayload"));
  EXPECT_TRUE(client().isConnected());
}

TEST_F(ClientTest, DoesNotSendInvalidJsonOrReservedNames) {
  start();
  client().emit("ev", "{not json");
  // An empty payload is not the same as none: this call is refused as invalid JSON, while
  // emit("ok") below is sent.
  client().emit("ev", "");
  client().emit("connect");
  client().emit("ok");
  ASSERT_EQ(server->run(R"({"expect":"ok"})"), "");
  // The valid event is emitted last, so this exact list shows that the three calls before it sent
  // nothing.
  EXPECT_EQ(server->received(), (std::vector<std::string>{"40", R"(42["ok"])"}));
  EXPECT_TRUE(harness->logHas("not valid JSON"));
  EXPECT_TRUE(harness->logHas("reserved event name"));
}

TEST(ClientOffline, DropsEventsSentWhileNotConnected) {
  // open() is not called, so the address only has to parse.
  ClientHarness harness("http://127.0.0.1:9", false);
  harness.client->emit("ev", "{}");
  EXPECT_TRUE(harness.waitLog("Not connected: event \"ev\" was not sent"));
  EXPECT_FALSE(harness.client->isConnected());
}

TEST(ClientConfigTest, RefusesABadAddressOrAMissingExecutor) {
  peer::MainQueue queue;
  // A bad address must fail in the constructor, before any open().
  for (const char* address : {"", "ws://host", "http://host/path", "http://host:99999"}) {
    net::ClientConfig config;
    config.address = address;
    config.post = queue.executor();
    EXPECT_THROW(net::SocketIoClient{config}, std::invalid_argument) << address;
  }
  net::ClientConfig config;
  // This address is valid, so the exception can only come from the unset post.
  config.address = "http://127.0.0.1";
  EXPECT_THROW(net::SocketIoClient{config}, std::invalid_argument);
}

}  // namespace
