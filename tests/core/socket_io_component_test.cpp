/*
 * Runs the Socket.IO link against a scripted server on the local machine, over a real connection.
 * A script tells the server what to send; the link receives it in the background, and handlers see
 * it while frames run, so the tests wait in runUntil instead of reading results at once. Handlers
 * are registered by event name, and a registration has to come before the event it waits for. Log
 * output is checked as well, both for the lines expected and for values that must not appear.
 */
#include "core/link/SocketIOComponent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/state/AppMetricaActivator.h"
#include "core/state/AppSettings.h"
#include "core/state/Main.h"
#include "core/state/MyParametrs.h"
#include "peer_support/peer_server.h"
#include "services/analytics.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;

// A link in a headless engine, talking to the scripted server over a real WebSocket.
class SocketIOComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer::PeerOptions options;
    // Recording lets a test read back the raw frames that the link sent.
    options.record = true;
    server = std::make_unique<peer::PeerServer>(options);
    link = &game.create("SocketIO").addComponent<SocketIOComponent>();
    // Set before Connect. The port is asked from the server, so the tests need no fixed free port.
    link->host = "127.0.0.1:" + std::to_string(server->port());
  }
  // The static reference must not outlive the link, which goes away with this test's engine.
  void TearDown() override { MyParametrs::socket.reset(); }

  // Runs frames (real time passes for the network) until done holds; false after 15 s.
  bool runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(2ms);
      // The sleep gives the network real time, and the frame lets the link hand over what has
      // arrived.
      game.frames(1);
    }
    return true;
  }
  void connect() {
    bool connected = false;
    // Registered before Connect so that the event cannot arrive while nobody is listening.
    link->On("connect", [&](const SocketIOEvent&) { connected = true; });
    link->Connect();
    ASSERT_TRUE(runUntil([&] { return connected; }));
    ASSERT_TRUE(link->IsConnected());
    // Starts the record empty, so later checks count only events caused by the test.
    received.clear();
  }
  // Keeps a copy of each event, because the reference passed to a handler need not last beyond the
  // call.
  SocketIOComponent::Callback recorder() {
    return [this](const SocketIOEvent& e) { received.push_back(e); };
  }
  std::vector<std::string> infoLines() { return game.log().texts(engine::LogLevel::Info); }
  bool hasLine(const std::string& line) {
    const auto lines = infoLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  engine::TestEngine game;
  std::unique_ptr<peer::PeerServer> server;
  SocketIOComponent* link = nullptr;
  std::vector<SocketIOEvent> received;
};

// Needs no server: the address is only built, never opened. With no host set on the component it
// comes from the settings, and secure switches http to https.
TEST(SocketIOAddressTest, SchemeFollowsTheSecureSetting) {
  engine::TestEngine game;
  services::Settings settings;
  ASSERT_TRUE(settings.set("host", "game.example.com"));
  AppSettings::set(settings);
  auto& link = game.create("SocketIO").addComponent<SocketIOComponent>();
  EXPECT_EQ(link.address(), "http://game.example.com");
  link.secure = true;
  EXPECT_EQ(link.address(), "https://game.example.com");
  EXPECT_FALSE(link.IsConnected());
  AppSettings::set(services::Settings());
}

TEST_F(SocketIOComponentTest, APayloadReachesItsHandlerWithBothLogLines) {
  connect();
  link->On("nightTimerTic", recorder());
  // The spaces in this payload are deliberate: both log lines are expected in compact form,
  // without them.
  ASSERT_EQ(server->run(R"({"send":"nightTimerTic","data":{ "time" : 12 }})"), "");
  ASSERT_TRUE(runUntil([&] { return !received.empty(); }));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].name, "nightTimerTic");
  EXPECT_EQ(received[0].data.field("time").toInt(), 12);
  EXPECT_TRUE(hasLine(R"(On data - {"time":12})"));
  EXPECT_TRUE(hasLine(R"(JSON- {"time":12})"));
}

TEST_F(SocketIOComponentTest, AnEventWithoutPayloadGivesNullAndNoJsonLine) {
  connect();
  link->On("declineInvite", recorder());
  // Drops the lines written while connecting, so the loop below judges this event alone.
  game.log().clear();
  ASSERT_EQ(server->run(R"({"send":"declineInvite"})"), "");
  ASSERT_TRUE(runUntil([&] { return !received.empty(); }));
  // The handler still runs and gets a null value, so it must not assume that there are fields to
  // read.
  EXPECT_TRUE(received[0].data.isNull());
  EXPECT_TRUE(hasLine("On data - "));
  for (const auto& line : infoLines()) EXPECT_FALSE(line.starts_with("JSON- ")) << line;
}

// A name has one handler at a time: On replaces the earlier one rather than adding to it.
// Registering the same callback twice therefore gives one call, not two.
TEST_F(SocketIOComponentTest, TheLastRegistrationWinsAndOneCallbackRunsOnce) {
  connect();
  int first = 0, second = 0;
  link->On("smileCome", [&](const SocketIOEvent&) { ++first; });
  link->On("smileCome", [&](const SocketIOEvent&) { ++second; });
  const SocketIOComponent::Callback same = [&](const SocketIOEvent&) { received.emplace_back("same"); };
  link->On("messageCome", same);
  link->On("messageCome", same);
  ASSERT_EQ(server->run(R"([{"send":"smileCome","data":{"indexOfSmile":2}},{"send":"messageCome","data":{}}])"), "");
  // Waits for both events, since they may be handled in different frames.
  ASSERT_TRUE(runUntil([&] { return second == 1 && !received.empty(); }));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(received.size(), 1u);
}

TEST_F(SocketIOComponentTest, EventsOfOneFrameAreHandledInArrivalOrder) {
  connect();
  std::vector<int> order;
  link->On("n", [&](const SocketIOEvent& e) { order.push_back(e.data.field("i").toInt()); });
  // The server sends 50 events and puts the running number, from 0, in place of $i, so the value
  // at each position must equal its index.
  ASSERT_EQ(server->run(R"({"send":"n","repeat":50,"data":{"i":"$i"}})"), "");
  ASSERT_TRUE(runUntil([&] { return order.size() == 50; }));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST_F(SocketIOComponentTest, EmitWritesTheEventAsTheWireExpects) {
  connect();
  link->Emit("gameLoaded");
  link->Emit("execute", json::Value::object().add("target", 5));
  link->Emit("messageAfterEnd", json::Value::object().add("message", "a \"quote\" and \\ back"));
  link->Emit("nightAction", json::Value::object().add("role", "vor").add("target1", "sherif"));
  // Five frames for four Emit calls: frame 0 belongs to the connection itself, so the events start
  // at index 1.
  ASSERT_TRUE(server->waitReceived(5));
  const auto frames = server->received();
  // In the Socket.IO protocol 4 marks a message and 2 an event; the JSON array holds the name and
  // then the payload, if there is one.
  EXPECT_EQ(frames[1], R"(42["gameLoaded"])");
  EXPECT_EQ(frames[2], R"(42["execute",{"target":5}])");
  EXPECT_EQ(frames[3], R"(42["messageAfterEnd",{"message":"a \"quote\" and \\ back"}])");
  EXPECT_EQ(frames[4], R"(42["nightAction",{"role":"vor","target1":"sherif"}])");
  // A null payload is refused with an exception. An event without data uses the call that takes
  // only the name.
  EXPECT_THROW(link->Emit("execute", json::Value()), std::invalid_argument);
}

TEST_F(SocketIOComponentTest, AServerDisconnectReachesTheLastingHandler) {
  game->registerScene("Menu", [](engine::Engine& e) { e.createObject("Menu"); });
  game->registerScene("Game", [](engine::Engine& e) { e.createObject("Table"); });
  // The link's object has to outlast the scene, since the disconnect is handled in "Game" and
  // leads to "Menu".
  game.engine().dontDestroyOnLoad(link->gameObject());
  game.loadScene("Game");
  connect();
  // Set so that the log line below prints this link instead of "null".
  MyParametrs::socket = link;
  bool reasonWasNull = false;
  link->On("disconnect", [&](const SocketIOEvent& e) {
    // The reason is a plain text that appears only in the "On data" line; the handler itself gets
    // null.
    reasonWasNull = e.data.isNull();
    Main::dissconnectSocket(e);
  });
  ASSERT_EQ(server->run(R"({"disconnect":true})"), "");
  ASSERT_TRUE(runUntil([&] { return game->activeSceneName() == "Menu"; }));
  EXPECT_TRUE(reasonWasNull);
  EXPECT_TRUE(hasLine("On data - io server disconnect"));
  EXPECT_TRUE(hasLine("dissconnectSocket MyParametrs.socket - " + link->toString()));
  EXPECT_TRUE(hasLine("dissconnectSocket done scene - Game loginController - null"));
  EXPECT_FALSE(link->IsConnected());
}

// Puts a key and a token through each path that might print them: analytics, the description of
// the settings, and the sign-in event. The whole log is searched afterwards.
TEST_F(SocketIOComponentTest, NoTokenOrKeyEverReachesTheLog) {
  const std::string token = "eyJhbGciOiJSUzI1NiJ9.secret-sign-in-token";
  const std::string key = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
  services::Settings settings;
  ASSERT_TRUE(settings.set("analyticsKey", key));
  ASSERT_TRUE(settings.set("desktopTestToken", token));
  AppSettings::set(settings);
  // This analytics service writes to the engine's log sink, so whatever it prints is part of the
  // search.
  AppMetricaActivator::setService(std::make_shared<services::DeviceLogAnalytics>(engine::Log::sink()));
  // Activation is remembered in static state. Without the reset, one left by an earlier test could
  // make Activate do nothing here.
  AppMetricaActivator::resetActivation();
  AppMetricaActivator::Activate();
  AppMetricaActivator::ReportEvent("clickLogin");
  engine::Log::info(AppSettings::get().describe());

  connect();
  link->On("resultLogin", recorder());
  // The server holds its answer until it receives "login", so the reply proves that the token was
  // really sent.
  ASSERT_EQ(server->run(R"({"on":"login","send":"resultLogin","data":{"err":0,"errorText":""}})"), "");
  link->Emit("login", json::Value::object()
                          .add("version", "1.0")
                          .add("authMethod", "google")
                          .add("platform", "desktop")
                          .add("email", "")
                          .add("fullName", "")
                          .add("token", token)
                          .add("isFirstGameEnd", 0));
  ASSERT_TRUE(runUntil([&] { return !received.empty(); }));
  link->Close();
  // Closing is not immediate; waiting brings the lines written while closing into the search too.
  ASSERT_TRUE(runUntil([&] { return !link->IsConnected(); }));

  // Shows that analytics output does reach this log, so finding no key in it means something.
  EXPECT_TRUE(game.logged("Analytics event: clickLogin"));
  for (const auto& line : game.log().lines()) {
    EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    // A part of the token is searched for as well, which catches a shortened or split copy.
    EXPECT_EQ(line.text.find("secret-sign-in"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
  }
  // Settings and activation are static, so both are put back for the tests that follow.
  AppSettings::set(services::Settings());
  AppMetricaActivator::resetActivation();
}

}  // namespace
