/*
 * Sets up what the tournament and tops panels need around them and carries events between them and
 * a scripted server. A test calls connect() first, since link and server are null before it, then
 * receive() to attach the panels. From there serverSends() has the server emit an event, frames
 * are run so that the link delivers it, and a trailing marker tells when it has arrived. What the
 * client sent is read back from the server's record.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/link/HandlerGuard.h"
#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "engine/ui/canvas.h"
#include "menu/tops/ITop.h"
#include "menu/tournament/ITournament.h"
#include "peer_support/peer_server.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

// A headless menu canvas with the sprite registry, the real string tables and, on demand, a
// server link to the scripted peer server published as MyParametrs::socket.
class TopsFixture : public ::testing::Test {
 protected:
  // The options are taken here because the engine is constructed with the fixture, before SetUp
  // runs.
  explicit TopsFixture(engine::TestEngineOptions options = {}) : game(options) {}

  // The state is static and outlives a test, so it is cleared first. Texts and sprites are in
  // place before a test creates its panels.
  void SetUp() override {
    MyParametrs::resetAll();
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}));
    canvas = &game.create("Canvas");
    canvas->addComponent<engine::Canvas>();
    sprites = &game.create("SPRITES").addComponent<SPRITES>();
    SpritesLoader::load(*sprites, game.engine());
  }
  // Runs while the game still exists, as the members are destroyed only after TearDown.
  void TearDown() override { MyParametrs::resetAll(); }

  // Starts the peer server (recording every frame) and connects a link to it.
  void connect() {
    peer::PeerOptions options;
    // sent() and waitSent() read this record.
    options.record = true;
    server = std::make_unique<peer::PeerServer>(options);
    link = &game.create("SocketIO").addComponent<SocketIOComponent>();
    // The port is asked from the running server, so no fixed number is needed.
    link->host = "127.0.0.1:" + std::to_string(server->port());
    bool connected = false;
    link->On("connect", [&](const SocketIOEvent&) { connected = true; });
    link->Connect();
    ASSERT_TRUE(runUntil([&] { return connected; }));
    // Published only once the connection stands. If the wait fails, the ASSERT returns before this
    // line.
    MyParametrs::socket = *link;
  }

  // Routes the four menu events of these panels as the menu's event receiver does.
  void receive(ITournament* tournament, ITop* top) {
    // The record is checked before the panel sees it. A throw leaves ahead of the increment, so
    // handled counts only the events that were taken to the end.
    link->On("getTournamentInfoResult", guarded(GuardLine::Error, [tournament](const SocketIOEvent& e) {
               const json::Value& record = e.data.field("tournament");
               if (!record.isObject()) throw json::Error("tournament is not an object");
               tournament->tournamentInfoCome(record);
               ++handled;
             }));
    link->On("tournamentTime", guarded(GuardLine::Error, [tournament](const SocketIOEvent& e) {
               const json::Value& games = e.data.field("tournamentGameShouldPlay");
               // Called for its check alone. Both fields are read before either global is written,
               // so a throw here leaves the old values in place.
               games.elements();
               const int timeleft = e.data.field("timeleft").toInt();
               MyParametrs::tournamentGameShouldPlay = games;
               MyParametrs::tournamentTime = timeleft;
               tournament->tournamentTime(timeleft);
               ++handled;
             }));
    link->On("openBoxTournamentResult", guarded(GuardLine::Error, [tournament](const SocketIOEvent& e) {
               tournament->rewardComeFromBox(e.data.field("result").toInt(), e.data);
               ++handled;
             }));
    link->On("resultTop", guarded(GuardLine::Error, [top](const SocketIOEvent& e) {
               const json::Value& list = e.data.field("arTopPlayers");
               list.elements();
               top->resultTop(list);
               ++handled;
             }));
    link->On("done", [this](const SocketIOEvent&) { ++dones; });
  }

  // Sends an event from the server, then a "done" marker, and runs frames until the marker came.
  void serverSends(const std::string& event, const std::string& data) {
    // Markers are counted, not flagged, so a later call waits for its own: with 2 seen before, it
    // waits for the third.
    const int before = dones;
    // The data is pasted in as it stands and must already be valid JSON. Event "x" with data
    // {"a":1} gives [{"send":"x","data":{"a":1}},{"send":"done"}], and empty data leaves the field
    // out.
    std::string steps =
        "[{\"send\":\"" + event + "\"" + (data.empty() ? "" : ",\"data\":" + data) + "},{\"send\":\"done\"}]";
    ASSERT_EQ(server->run(steps), "");
    ASSERT_TRUE(runUntil([&] { return dones > before; })) << event;
  }

  // The events the client sent, as they were on the wire (the connect frame left out).
  std::vector<std::string> sent() {
    std::vector<std::string> frames = server->received();
    // Event frames begin with 42 in this protocol. The filter works on a local copy, so the
    // server's record stays complete.
    std::erase_if(frames, [](const std::string& f) { return f.rfind("42", 0) != 0; });
    return frames;
  }
  bool waitSent(std::size_t count) {
    return runUntil([&] { return sent().size() >= count; });
  }

  // Runs frames until the condition holds or 15 seconds of real time have passed, and returns
  // false in the latter case. The condition is tested first, so one that already holds costs no
  // frame.
  bool runUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(2ms);
      game.frames(1);
    }
    return true;
  }

  std::vector<std::string> infoLines() { return game.log().texts(engine::LogLevel::Info); }
  int countLines(const std::string& prefix) {
    int n = 0;
    for (const auto& line : infoLines()) n += line.rfind(prefix, 0) == 0;
    return n;
  }

  // Declared first and so destroyed last, after the server.
  engine::TestEngine game;
  engine::GameObject* canvas = nullptr;
  SPRITES* sprites = nullptr;
  std::unique_ptr<peer::PeerServer> server;
  SocketIOComponent* link = nullptr;
  int dones = 0;
  // Shared by all tests and not reset in SetUp, so compare it with a value taken beforehand.
  static inline int handled = 0;
};
