#pragma once

#include <gtest/gtest.h>

#include <chrono>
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
#include "engine/log.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_view.h"
#include "engine/ui/ui_system.h"
#include "peer_support/peer_server.h"
#include "roles/RolePictures.h"
#include "services/string_tables.h"
#include "support/shot_table.h"
#include "support/test_engine.h"

// A "Menu" scene on the test engine with a canvas, the sprite registry, the shared yes/no dialog and
// a server link to the scripted peer server (recording every frame the client sends). build() adds
// the panels under test to the scene.
class CommunityFixture : public ::testing::Test {
 protected:
  explicit CommunityFixture(bool offscreen = false) : game(engine::TestEngineOptions{.offscreen = offscreen}) {}

  void SetUp() override {
    MyParametrs::resetAll();
    engine::setCurrentLanguage(language);
    txt::resetForTests();
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), language, engine::Log::sink()));
    game->registerScene("Menu", [this](engine::Engine& e) {
      canvas = &e.createObject("Canvas");
      canvas->addComponent<engine::Canvas>();
      sprites = &e.createObject("SPRITES").addComponent<SPRITES>();
      SpritesLoader::load(*sprites, e);
      RolePictures::load(*sprites, SpritesLoader::picturesOf(e));
      acceptPanel = &AcceptMenuPanel::create(*canvas);
      build(*canvas);
      acceptPanel->gameObject().setAsLastSibling();
    });
    game.loadScene("Menu");
    game.frames(1);
  }
  void TearDown() override {
    MyParametrs::resetAll();
    engine::setCurrentLanguage("en");
    txt::resetForTests();
  }

  virtual void build(engine::GameObject& canvas) = 0;

  // Connects a link to a new peer server and publishes it as the signed-in link.
  void connect() {
    peer::PeerOptions options;
    options.record = true;
    server = std::make_unique<peer::PeerServer>(options);
    link = &game.create("SocketIO").addComponent<SocketIOComponent>();
    game.engine().dontDestroyOnLoad(link->gameObject());
    link->host = "127.0.0.1:" + std::to_string(server->port());
    bool connected = false;
    link->On("connect", [&](const SocketIOEvent&) { connected = true; });
    link->Connect();
    ASSERT_TRUE(runUntil([&] { return connected; }));
    ASSERT_TRUE(server->waitReceived(1));
    MyParametrs::socket = link;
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
  // Sends an event from the server and runs frames until the handler of that name has run.
  void serverSends(const std::string& event, const std::string& data) {
    const std::size_t before = handled;
    ASSERT_EQ(server->run(R"({"send":")" + event + R"(","data":)" + data + "}"), "");
    ASSERT_TRUE(runUntil([&] { return handled > before; })) << event;
    game.frames(1);
  }
  // Registers a handler that counts its runs, so that serverSends can wait for it.
  void on(const std::string& event, std::function<void(const SocketIOEvent&)> handler) {
    link->On(event, [this, handler](const SocketIOEvent& e) {
      handler(e);
      ++handled;
    });
  }
  // The frames the client sent after the connection, from index `from`.
  std::vector<std::string> sent(std::size_t from = 1) {
    const auto all = server->received();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }
  // Waits for the client's n-th frame after the connection and returns it.
  std::string sentFrame(std::size_t n) {
    EXPECT_TRUE(server->waitReceived(n + 1)) << "frame " << n;
    const auto all = server->received();
    return all.size() > n ? all[n] : std::string();
  }
  // The shown rows of a list from the top: each as high as its text, none over its neighbour.
  static void expectRowsFitTheirText(engine::ListView& list) {
    for (std::size_t i = 0; i < list.count(); ++i) {
      engine::GameObject* row = list.row(i);
      ASSERT_NE(row, nullptr) << i;
      const engine::RectTransform& rect = engine::RectTransform::of(*row);
      const engine::Text* text = row->getComponent<engine::Text>();
      ASSERT_NE(text, nullptr) << i;
      EXPECT_GE(rect.height(), text->preferredHeight(rect.width())) << i;
      if (i + 1 < list.count()) {
        const engine::CanvasRect below = engine::RectTransform::of(*list.row(i + 1)).rect();
        EXPECT_GE(rect.rect().y, below.y + below.h - 0.5f) << i;
      }
    }
  }
  // The screen at each size the screenshots are taken at, as "<name>_<width>x<height>".
  void screenshots(const std::string& name, const std::function<void()>& arrange = {}) {
    engine::shootAtEachSize(game, name, [&](const std::string& file) {
      game.frames(2);
      if (arrange) arrange();
      screenshot(file);
    });
    game.frames(1);
  }
  // Written as "<name>.png", with "_<language>" before the dot when not in English.
  void screenshot(const std::string& name) {
    game.frames(2);
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    const auto file = game->assets().root().parent_path() / "screenshots" /
                      (name + (language == "en" ? "" : "_" + language) + ".png");
    EXPECT_TRUE(renderer->savePng(file));
  }

  std::string language = "en";  // of the texts, set before SetUp
  engine::TestEngine game;
  engine::GameObject* canvas = nullptr;
  SPRITES* sprites = nullptr;
  AcceptMenuPanel* acceptPanel = nullptr;
  std::unique_ptr<peer::PeerServer> server;
  SocketIOComponent* link = nullptr;
  std::size_t handled = 0;
};
