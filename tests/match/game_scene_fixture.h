#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/render/render_system.h"
#include "match/flow/GameController.h"
#include "peer_support/peer_server.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

// The "Game" scene's ground for tests: an offscreen test engine of a given screen size, English
// texts (or another language's), and a server link to the scripted peer server that lives across scene loads, published
// as MyParametrs::socket for the local player "bob". The test registers its "Game" scene and loads it.
class GameSceneFixture {
 protected:
  explicit GameSceneFixture(engine::ScreenSize screen = {2000, 1080})
      : game(engine::TestEngineOptions{.screen = screen, .offscreen = true}) {}

  // Resets the process-wide state and connects; call it from SetUp.
  void connectToPeer(const std::string& language = "en") {
    MyParametrs::resetAll();
    txt::resetForTests();
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), language, nullptr));
    peer::PeerOptions o;
    o.record = true;
    server = std::make_unique<peer::PeerServer>(o);
    auto& linkObject = game.create("Link");
    game->dontDestroyOnLoad(linkObject);
    link = &linkObject.addComponent<SocketIOComponent>();
    link->host = "127.0.0.1:" + std::to_string(server->port());
    bool connected = false;
    link->On("connect", [&](const SocketIOEvent&) { connected = true; });
    link->Connect();
    ASSERT_TRUE(runUntil([&] { return connected; }));
    MyParametrs::socket = *link;
    MyParametrs::nick = "bob";
  }

  // Runs frames (real time passes for the network) until done holds; false after 15 s.
  bool runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      game.frames(1);
    }
    return true;
  }
  // Sends an event from the server and runs frames until the handler has run: the frame loop hands
  // the event over at the start of a frame, and a few frames of real time suffice.
  void send(const std::string& name, const std::string& data) {
    ASSERT_EQ(server->run(R"({"send":")" + name + R"(","data":)" + data + "}"), "");
    for (int i = 0; i < 40; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      game.frames(1);
    }
  }
  // Writes the screen to build/default/screenshots/<name>.png.
  void screenshot(const std::string& name) {
    game.frames(2);
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->savePng(game->assets().root().parent_path() / "screenshots" / (name + ".png")));
  }
  GameController& controller() { return game.get<GameController>("GameController"); }

  engine::TestEngine game;
  std::unique_ptr<peer::PeerServer> server;
  SocketIOComponent* link = nullptr;
};
