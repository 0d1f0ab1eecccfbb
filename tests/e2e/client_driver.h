#pragma once

// The client as main builds it, on the headless engine, driven as a player drives it: taps on what
// is shown, typing, reading texts. Shared by the tests that play the client against a server
// process (the stand-in, the peer server).

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "support/test_engine.h"

namespace e2e {

using namespace std::chrono_literals;

// The first active object of that name at or under root, depth first.
engine::GameObject* activeNamed(engine::GameObject* root, std::string_view name);
// Every active object of that name at or under root, depth first.
void collectNamed(engine::GameObject* root, std::string_view name, std::vector<engine::GameObject*>& out);
// "Canvas/Panel/Button" of an object.
std::string pathOf(const engine::GameObject* o);

// The process-wide client state as at a fresh start.
void resetClientState();
// Builds the client on game as main does, pointed at the game server at host ("127.0.0.1:port",
// plain), and loads "Menu".
void bootClient(engine::TestEngine& game, const std::string& host);
// Closes the server link and resets the process-wide state.
void shutClient();

class ClientDriver {
 public:
  using Lines = std::function<std::vector<std::string>()>;
  // serverLines gives the server's output for failure messages.
  ClientDriver(engine::TestEngine& game, Lines serverLines) : game_(game), serverLines_(std::move(serverLines)) {}

  // One frame of the client, after a short real pause for the network and the server's timers.
  void step();
  bool waitFor(const std::function<bool()>& done, std::chrono::seconds timeout = 30s);
  engine::GameObject* shown(std::string_view path);
  // Waits until the path is shown, or hidden, reading away tutorial hints meanwhile as a player
  // does; nullptr (false) when it did not come to that in time.
  engine::GameObject* awaitShown(std::string_view path, std::chrono::seconds timeout = 30s);
  bool awaitHidden(std::string_view path, std::chrono::seconds timeout = 30s);
  engine::GameObject* shownUnder(std::string_view path, std::string_view name);
  void tap(engine::GameObject& o);
  // Signs in with the desktop test button and, when the server asks for one, the nickname. True
  // once the menu is shown; askedNick tells whether the nickname was asked for.
  bool signIn(const std::string& nick, bool* askedNick = nullptr);
  // The menu's search: the start button, then the game style's button (by its name: "Rating",
  // "Tournament"), answering what the menu puts up meanwhile. True once the match scene is loaded.
  bool search(std::string_view style);
  // Answers what the menu puts up unasked: reads a hint, declines an offer, closes an update notice.
  bool dismissMenuNotice();
  // What is on the screen and the last lines of both sides, for a failure's message.
  std::string screen();

 private:
  engine::TestEngine& game_;
  Lines serverLines_;
};

// One player's way through a match: each call to playOnce looks at the match screen once and makes
// the tap a player would make there, until the end screen is up; the open doors take turns. Its
// single taps serve a scripted player too.
class MatchPlayer {
 public:
  explicit MatchPlayer(ClientDriver& client, engine::TestEngine& game) : client_(client), game_(game) {}

  // Returns false once the end screen is up.
  bool playOnce();

  // The doors of the table a tap may choose now.
  std::vector<engine::GameObject*> openDoors();
  // The door of the citizen with that number, when the table shows it.
  engine::GameObject* door(int number);
  // The role button that shows that name in the night panel: in its list of roles, or in its
  // choice of a target role.
  engine::GameObject* roleButton(std::string_view name);
  // What a tap on the door would hit instead of it: the path of the UI object over it, or "".
  std::string coveredBy(engine::GameObject& door);
  // Taps a door and accepts it on the citizen card; false when either was not shown.
  bool tapAndAccept(engine::GameObject& door);
  // One action as a player makes it in the night panel (by night, or the mafia's by day): the
  // role's button, then each door accepted on its card, or the target role's button. False when
  // something to tap was not shown.
  bool act(std::string_view role, const std::vector<int>& doors, std::string_view targetRole = {});

  std::vector<std::string> phases;  // the phase banners seen, in order
  int actions = 0;                  // night actions begun
  int votes = 0;                    // day votes given

 private:
  // Taps the chosen open door and accepts it on the citizen card.
  bool tapDoorAndAccept();

  ClientDriver& client_;
  engine::TestEngine& game_;
  std::string currentPhase_;
  int actedThisPhase_ = 0;
  std::size_t doorTurn_ = 0;
};

}  // namespace e2e
