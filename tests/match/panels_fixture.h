#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <filesystem>
#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "core/text/Texts.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "match/model/AllCitizens.h"
#include "match/model/AllPlayers.h"
#include "match/model/Citizen.h"
#include "match/model/CitizenDoor.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "peer_support/peer_server.h"
#include "roles/IRole.h"
#include "roles/RolePictures.h"
#include "services/string_tables.h"
#include "support/shot_table.h"
#include "support/test_engine.h"

namespace panels_test {

using namespace std::chrono_literals;

// A door that records what the citizen asks of it and lets a test tap it while armed.
class RecordingDoor final : public CitizenDoor {
 public:
  CitizenAction action;
  std::string textOfAction;
  bool disabled = false;
  std::vector<std::pair<std::string, int>> marks;  // role server name ("" = cleared), number of action
  bool dead = false;
  bool helpAnimation = false;
  std::shared_ptr<Citizen> citizen;

  void setActionOnClick(CitizenAction a, const std::string& text) override {
    action = std::move(a);
    textOfAction = text;
    disabled = false;
  }
  void setDisabled(bool isDisabled) override { disabled = isDisabled; }
  void recieveAction(const std::shared_ptr<IRole>& role, int numberOfAction) override {
    marks.emplace_back(role ? role->serverName() : "", numberOfAction);
  }
  void setDie(bool isDie, bool) override { dead = isDie; }
  void playAnimForHelp(bool isPlay) override { helpAnimation = isPlay; }
  bool armed() const { return static_cast<bool>(action) && !disabled; }
  // The tap of the player, confirmed on the citizen card.
  void tap() {
    ASSERT_TRUE(armed());
    CitizenAction run = action;
    run(citizen, nullptr);
  }
};

// What the panels ask of the match controller, recorded.
class RecordingController final : public IGameController {
 public:
  AllCitizens citizens;
  std::unique_ptr<RoomStuff> roomStuff;
  AllPlayers players;
  int nights = 0;
  int days = 0;
  json::Value lastSteps;
  bool endGameShown = false;
  std::vector<std::pair<int, std::string>> hints;  // number, text
  std::vector<std::string> models;
  std::vector<bool> waiting;
  int educationClosed = 0;
  int prepareForDay = 0;

  AllCitizens& getAllCitizens() override { return citizens; }
  AllCitizens* findAllCitizens() override { return &citizens; }
  RoomStuff* getRoomStuff() override { return roomStuff.get(); }
  const AllPlayers& getArPlayers() override { return players; }
  int getNumberNights() const override { return nights; }
  int getNumberDays() const override { return days; }
  const json::Value& getArMyLastStepsResult() override { return lastSteps; }
  void moveModelToDoors(const std::shared_ptr<IRole>& role, const std::vector<std::shared_ptr<Citizen>>&) override {
    models.push_back(role->serverName());
  }
  void showWaiting(bool isShow) override { waiting.push_back(isShow); }
  bool isEndGameShown() const override { return endGameShown; }
  // With holdHints a hint stays up, as the hint panel keeps it until its tap, and closing it runs its
  // callback; otherwise every hint's callback runs at once.
  bool holdHints = false;
  std::function<void()> heldHint;
  void showEducation(const std::string& text, int number, std::function<void()> callback) override {
    hints.emplace_back(number, text);
    if (holdHints) heldHint = std::move(callback);
    else if (callback) callback();
  }
  void closeEducationIfOpen() override {
    ++educationClosed;
    if (auto held = std::exchange(heldHint, nullptr)) held();
  }
  void showPrepareForDay() override { ++prepareForDay; }
};

// A room: the roles in play, the citizens in table order with a recording door each, two players.
struct Room {
  std::vector<std::string> roles;
  std::vector<std::pair<int, std::string>> citizens;
};

class PanelsTest : public ::testing::Test {
 protected:
  explicit PanelsTest(bool offscreen = false) : game(options(offscreen)) {}

  static engine::TestEngineOptions options(bool offscreen) {
    engine::TestEngineOptions o;
    o.offscreen = offscreen;
    return o;
  }

  void SetUp() override {
    MyParametrs::resetAll();
    MyParametrs::nick = "Ivan";
    engine::setCurrentLanguage(language);
    txt::resetForTests();
    tables = std::make_shared<services::FileStringTables>(game->assets().root(), language, logging::LogSink{});
    Texts::use(tables);
    canvas = &game.create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject& registry = game.create("SPRITES");
    registry.setTag("SPRITES");
    sprites = &registry.addComponent<SPRITES>();
    SpritesLoader::load(*sprites, game.engine());
    RolePictures::load(*sprites, SpritesLoader::picturesOf(game.engine()));
    // The action marks, the neutral one first as the fallback.
    const auto marks = game->assets().root() / "Marks" / "Action";
    std::vector<std::string> names{"unknown_action"};
    for (const auto& entry : std::filesystem::directory_iterator(marks))
      if (entry.path().stem() != "unknown_action") names.push_back(entry.path().stem().string());
    for (const auto& name : names)
      sprites->allSprite_action.push_back(engine::RenderSystem::of(game.engine()).picture("Marks/Action/" + name));
    sprites->nameOfDoor = "500";
  }
  void TearDown() override {
    MyParametrs::resetAll();
    doors.clear();
    engine::setCurrentLanguage("en");
    txt::resetForTests();
  }

  // The local player commands the given side against "Olga".
  void setUpRoom(const Room& room, bool iAmMafia) {
    json::Value stuff = json::Value::array();
    for (const auto& r : room.roles) stuff.append(r);
    controller.roomStuff =
        std::make_unique<RoomStuff>(RoomStuff::fromRoom(json::Value::object().add("roomStuff", stuff)));
    controller.citizens = AllCitizens();
    doors.clear();
    for (const auto& [number, role] : room.citizens) {
      auto citizen = std::make_shared<Citizen>(number, controller.roomStuff->getRole(role), "500");
      auto door = std::make_unique<RecordingDoor>();
      door->citizen = citizen;
      citizen->addIcon(door.get());
      controller.citizens.add(citizen);
      doors.push_back(std::move(door));
    }
    controller.players = AllPlayers();
    controller.players.add(Player::create("Olga", !iAmMafia, false, false));
    controller.players.add(Player::create("Ivan", iAmMafia, true, false));
  }
  RecordingDoor& door(int number) {
    for (auto& d : doors)
      if (d->citizen->_number == number) return *d;
    throw std::out_of_range("no door " + std::to_string(number));
  }

  // A server link to the scripted peer server, published as MyParametrs::socket.
  void connect() {
    peer::PeerOptions o;
    o.record = true;
    server = std::make_unique<peer::PeerServer>(o);
    link = &game.create("SocketIO").addComponent<SocketIOComponent>();
    link->host = "127.0.0.1:" + std::to_string(server->port());
    bool connected = false;
    link->On("connect", [&](const SocketIOEvent&) { connected = true; });
    link->Connect();
    ASSERT_TRUE(runUntil([&] { return connected; }));
    MyParametrs::socket = link;
  }
  // Runs frames (real time passes for the network) until done holds; false after 15 s.
  bool runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(2ms);
      game.frames(1);
    }
    return true;
  }
  // The server sends the event; the handler runs on the main thread in a later frame.
  void serverSends(const std::string& ev, const std::string& data, const SocketIOComponent::Callback& handler) {
    bool handled = false;
    link->On(ev, [&, handler](const SocketIOEvent& e) {
      handler(e);
      handled = true;
    });
    ASSERT_EQ(server->run(R"({"send":")" + ev + R"(","data":)" + data + "}"), "");
    ASSERT_TRUE(runUntil([&] { return handled; }));
  }
  // The frames the client sent after the connection's own, as they were on the wire.
  std::vector<std::string> sentFrames(std::size_t count) {
    EXPECT_TRUE(server->waitReceived(count + 1)) << "fewer frames than " << count;
    auto frames = server->received();
    frames.erase(frames.begin());  // the socket.io CONNECT
    return frames;
  }
  void screenshot(const std::string& name) {
    game.frames(2);
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    const auto file = game->assets().root().parent_path() / "screenshots" / (name + ".png");
    EXPECT_TRUE(renderer->savePng(file));
  }
  // The screen at each screenshot size, as "<name>_<width>x<height>" with "_<language>" after it
  // when not in English, and the check (when given) of what each drew.
  void shots(const std::string& name, const std::function<void()>& check = {}) {
    const std::string suffix = language == "en" ? "" : "_" + language;
    engine::shootAtEachSize(
        game, name, [&](const std::string& file) { screenshot(file + suffix); }, check);
  }

  std::string language = "en";  // of the texts, set before SetUp
  engine::TestEngine game;
  std::shared_ptr<services::StringTables> tables;
  engine::GameObject* canvas = nullptr;
  SPRITES* sprites = nullptr;
  RecordingController controller;
  std::vector<std::unique_ptr<RecordingDoor>> doors;
  std::unique_ptr<peer::PeerServer> server;
  SocketIOComponent* link = nullptr;
};

}  // namespace panels_test
