#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "core/widgets/ErrorMessage.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_case.h"
#include "menu/hub/ConnectionMenu.h"
#include "menu/hub/MenuController.h"
#include "peer_support/peer_server.h"
#include "roles/RolePictures.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

// A menu panel on the test engine: a canvas, the real sprite registry and string tables, the shared
// dialog and toast, and (on demand) a live link to the scripted peer server.
class MenuPanelTest : public ::testing::Test {
 protected:
  explicit MenuPanelTest(bool offscreen = false, std::string language = "en")
      : game(engine::TestEngineOptions{.offscreen = offscreen}), language_(std::move(language)) {}

  void SetUp() override {
    MyParametrs::resetAll();
    MyParametrs::nick = "Ivan";
    engine::setCurrentLanguage(language_);
    tables = std::make_shared<services::FileStringTables>(game->assets().root(), language_, engine::Log::sink());
    Texts::use(tables);
    txt::resetForTests();
    sprites = &game.create("SPRITES").addComponent<SPRITES>();
    SpritesLoader::load(*sprites, game.engine());
    RolePictures::load(*sprites, SpritesLoader::picturesOf(game.engine()));
    canvas = &game.create("Canvas");
    canvas->addComponent<engine::Canvas>();
    panels = &canvas->addChild("Panels");
    engine::RectTransform::of(*panels).stretch();
    accept = &AcceptMenuPanel::create(*canvas);
    toast = &ErrorMessage::create(*canvas);
  }
  void TearDown() override {
    MyParametrs::resetAll();
    engine::setCurrentLanguage("en");
  }

  // Starts the peer server (recording what the client sends) and connects a link to it, published
  // as MyParametrs::socket.
  void connect() {
    server = std::make_unique<peer::PeerServer>(peer::PeerOptions{.record = true});
    link = &game.create("SocketIO").addComponent<SocketIOComponent>();
    link->host = "127.0.0.1:" + std::to_string(server->port());
    bool connected = false;
    link->On("connect", [&](const SocketIOEvent&) { connected = true; });
    link->Connect();
    ASSERT_TRUE(runUntil([&] { return connected; }));
    MyParametrs::socket = *link;
    ASSERT_TRUE(server->waitReceived(1));  // the socket.io CONNECT
    sentBefore = server->received().size();
  }

  // Frames with real time passing (for the network) until done holds; false after 15 s.
  bool runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      game.frames(1);
    }
    return true;
  }

  // The server sends ev with the given JSON payload (or none), and the client handles it.
  void serverSends(const std::string& ev, const std::string& data = "") {
    bool handled = false;
    const std::string step =
        data.empty() ? R"({"send":")" + ev + R"("})" : R"({"send":")" + ev + R"(","data":)" + data + "}";
    ASSERT_EQ(server->run(step), "");
    arrived = [&] { handled = true; };
    ASSERT_TRUE(runUntil([&] { return handled; })) << ev;
    arrived = nullptr;
  }
  // The menu's own event receiver on the live link, with a hidden menu hub whose panels wire sets.
  MenuController& menuReceiver(const std::function<void(MenuController&)>& wire) {
    engine::GameObject& object = game.create("Menu");
    object.setActive(false);
    MenuController& menu = object.addComponent<MenuController>();
    wire(menu);
    ConnectionMenu& receiver = object.addComponent<ConnectionMenu>();
    receiver._errrorMessage = toast;
    receiver._menuController = menu;
    receiver.init();
    return menu;
  }
  // The server sends ev with the given JSON payload to the menu's receiver, which handles it.
  void serverSendsToMenu(const std::string& ev, const std::string& data) {
    const auto taken = [&] {
      std::size_t n = 0;
      for (const auto& line : game.log().texts(engine::LogLevel::Info)) n += line == "On menu event - " + ev;
      return n;
    };
    const std::size_t before = taken();
    ASSERT_EQ(server->run(R"({"send":")" + ev + R"(","data":)" + data + "}"), "");
    ASSERT_TRUE(runUntil([&] { return taken() > before; })) << ev;
  }
  // Called by the test's receiver at the end of each handler, so that serverSends knows it ran.
  void markArrived() {
    if (arrived) arrived();
  }

  // What the client sent since connect() (or the last call), as wire frames; waits for count of them.
  std::vector<std::string> sent(std::size_t count) {
    EXPECT_TRUE(server->waitReceived(sentBefore + count));
    const auto all = server->received();
    std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(sentBefore), all.end());
    sentBefore = all.size();
    return out;
  }
  // Frames sent so far without waiting (after letting the network settle a little).
  std::vector<std::string> sentNow() {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return sent(0);
  }

  void screenshot(const std::string& name) {
    game.frames(3);
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    const auto file = game->assets().root().parent_path() / "screenshots" / (name + "_" + language_ + ".png");
    ASSERT_TRUE(renderer->savePng(file));
  }

  // Sounds started so far.
  std::size_t plays() {
    std::size_t n = 0;
    for (const auto& sound : game.backend().records().sounds)
      if (sound.kind == engine::SoundRecord::Kind::Play) ++n;
    return n;
  }

  int guardLines() {
    int n = 0;
    for (const auto& line : game.log().lines())
      if (line.text.rfind("ERROR!!! - ", 0) == 0) ++n;
    return n;
  }

  engine::TestEngine game;
  std::string language_;
  std::shared_ptr<services::FileStringTables> tables;
  SPRITES* sprites = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* panels = nullptr;
  AcceptMenuPanel* accept = nullptr;
  ErrorMessage* toast = nullptr;
  std::unique_ptr<peer::PeerServer> server;
  SocketIOComponent* link = nullptr;
  std::size_t sentBefore = 0;
  std::function<void()> arrived;
};
