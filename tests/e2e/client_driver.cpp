/*
 * Runs the whole client in a test engine and plays it as a user would, by finding visible objects
 * and tapping them. Booting loads settings and texts, registers the scenes and opens the menu; the
 * driver then signs in and searches until the "Game" scene is active. From there a match player
 * looks at which panel is shown and makes one move per call. Waiting runs engine frames with short
 * real pauses between them, because answers come over a network. Client state is static, so it has
 * to be reset or shut down between runs.
 */
#include "e2e/client_driver.h"

#include <memory>
#include <sstream>
#include <thread>

#include "app/scenes.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/AppMetricaActivator.h"
#include "core/state/AppSettings.h"
#include "core/state/Main.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/render/render_system.h"
#include "engine/ui/text_case.h"
#include "engine/ui/ui_system.h"
#include "json/json.h"
#include "match/flow/GameScene.h"
#include "services/settings.h"
#include "services/string_tables.h"

namespace e2e {

using engine::GameObject;

// Depth first, starting with the root itself. An inactive object hides its whole subtree, and a
// null root gives null, so the result of shown() can be passed straight in.
GameObject* activeNamed(GameObject* root, std::string_view name) {
  if (!root || !root->activeInHierarchy()) return nullptr;
  if (root->name() == name) return root;
  for (std::size_t i = 0; i < root->childCount(); ++i)
    if (GameObject* found = activeNamed(&root->child(i), name)) return found;
  return nullptr;
}

// Goes on below a match, so nested objects of the same name are collected too. It appends to the
// list without clearing it.
void collectNamed(GameObject* root, std::string_view name, std::vector<GameObject*>& out) {
  if (!root || !root->activeInHierarchy()) return;
  if (root->name() == name) out.push_back(root);
  for (std::size_t i = 0; i < root->childCount(); ++i) collectNamed(&root->child(i), name, out);
}

// Builds the path from the object upward, as in "Canvas/PanelAccept/Box", the form that shown()
// and find() take.
std::string pathOf(const GameObject* o) {
  std::string path = o->name();
  for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

void resetClientState() {
  MyParametrs::resetAll();
  Main::isLogoutByPlayer = false;
  txt::resetForTests();
}

void bootClient(engine::TestEngine& game, const std::string& host) {
  // As the client's main does, with the server's address on the command line.
  json::setLogSink(engine::Log::sink());
  // Kept in a named variable because the arguments below are string views: a temporary would leave
  // the view dangling by the time the settings are loaded.
  const std::string hostSetting = "host=" + host;
  const std::vector<std::string_view> args = {"mafia-client", "--set", hostSetting, "--set", "secure=false"};
  AppSettings::set(services::Settings::load(game->assets().root() / "settings.json", args, engine::Log::sink()));
  engine::setCurrentLanguage("en");
  Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", engine::Log::sink()));
  AppMetricaActivator::Activate();
  engine::RenderSystem::of(game.engine());
  // Scenes must be registered before the menu is loaded by name.
  registerScenes(game.engine(), [](engine::Engine& e) { buildGameScene(e); });
  game.loadScene("Menu");
  game.frames(2);
}

// Closes the link while the socket pointer is still set, then clears the player state, the menu
// pointer and the settings that bootClient() filled in.
void shutClient() {
  if (SocketIOComponent* link = MyParametrs::socket.get()) link->Close();
  MyParametrs::resetAll();
  Main::isLogoutByPlayer = false;
  Main::_menuController.reset();
  AppSettings::set(services::Settings());
}

// The pause gives network and server threads real time to work; frames alone would spin past them.
void ClientDriver::step() {
  std::this_thread::sleep_for(2ms);
  game_.frames(1);
}

// The condition is tested before the deadline and again after each step. Callers put taps inside
// it, so it can be an action repeated until it succeeds and not just a question.
bool ClientDriver::waitFor(const std::function<bool()>& done, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
  }
  return true;
}

// Gives null both for a missing object and for one that exists but is inactive itself or under an
// inactive parent.
GameObject* ClientDriver::shown(std::string_view path) {
  GameObject* o = game_.tryFind(path);
  return o && o->activeInHierarchy() ? o : nullptr;
}

GameObject* ClientDriver::awaitShown(std::string_view path, std::chrono::seconds timeout) {
  GameObject* found = nullptr;
  waitFor(
      [&] {
        // An education hint can come up at any moment, so it is tapped away on each round of the
        // wait.
        if (GameObject* hint = shown("Canvas/PanelEducation")) tap(*hint);
        return (found = shown(path)) != nullptr;
      },
      timeout);
  // Null after a timeout, because each failed round wrote null into it.
  return found;
}

// An object that doesn't exist counts as hidden.
bool ClientDriver::awaitHidden(std::string_view path, std::chrono::seconds timeout) {
  return waitFor(
      [&] {
        if (GameObject* hint = shown("Canvas/PanelEducation")) tap(*hint);
        return shown(path) == nullptr;
      },
      timeout);
}

GameObject* ClientDriver::shownUnder(std::string_view path, std::string_view name) {
  return activeNamed(shown(path), name);
}

void ClientDriver::tap(GameObject& o) {
  game_.click(o);
  // Lets the tap take effect before the caller looks at the screen again.
  game_.frames(2);
}

// Handles both a new player, who is asked for a nickname, and a known one, who goes straight to
// the menu. askedNick, when given, tells which it was.
bool ClientDriver::signIn(const std::string& nick, bool* askedNick) {
  const std::string login = "Canvas/LoginController/LoginUI/";
  if (askedNick) *askedNick = false;
  if (!waitFor([&] { return shown(login + "LoginPanel/DesktopTestButton"); })) return false;
  tap(game_.find(login + "LoginPanel/DesktopTestButton"));
  // Either screen may follow the sign-in button, so the wait accepts both and the next line finds
  // out which came.
  if (!waitFor([&] { return shown(login + "CreateAccount/Box/Nick") || shown("Canvas/Menu/MenuUI"); })) return false;
  if (GameObject* field = shown(login + "CreateAccount/Box/Nick")) {
    if (askedNick) *askedNick = true;
    // The field is tapped first so that the typed text goes to it.
    tap(*field);
    game_.type(nick);
    tap(game_.find(login + "CreateAccount/Box/Create"));
  }
  return waitFor([&] { return shown("Canvas/Menu/MenuUI"); });
}

// Each round does at most one thing: dismiss a notice, tap the wanted style, or start the search.
// The style comes before the start button, so once the list of styles is shown it is used.
bool ClientDriver::search(std::string_view style) {
  bool searched = false;
  return waitFor([&] {
    if (dismissMenuNotice()) {
    } else if (GameObject* button = shownUnder("Canvas/Slots/GameStyles", style)) {
      tap(*button);
    } else if (GameObject* start = shown("Canvas/Menu/MenuUI/StartSearch"); start && !searched) {
      // Start is pressed once only; later rounds wait for the styles or the scene.
      searched = true;
      tap(*start);
    }
    return game_->activeSceneName() == "Game";
  });
}

// Closes at most one notice per call and tells whether it did, so the caller looks at the screen
// afresh before its next tap. Purchase offers are declined.
bool ClientDriver::dismissMenuNotice() {
  if (GameObject* hint = shown("Canvas/PanelEducation")) return tap(*hint), true;
  if (GameObject* offer = shownUnder("Canvas", "AcceptMenuPanel"))
    if (GameObject* no = shown(pathOf(offer) + "/Box/NO")) return tap(*no), true;
  if (GameObject* notices = shown("Canvas/Slots/Review"))
    for (std::size_t i = 0; i < notices->childCount(); ++i)
      if (GameObject& notice = notices->child(i);
          notice.activeInHierarchy() && notice.name().starts_with("UpdatePanel_"))
        if (GameObject* exit = shown(pathOf(&notice) + "/Box/Exit")) return tap(*exit), true;
  return false;
}

// Text for a failure message: the scene, the visible objects and the latest lines of both logs.
std::string ClientDriver::screen() {
  std::ostringstream out;
  out << "scene " << game_->activeSceneName() << "; shown:";
  const std::function<void(GameObject*, int)> tree = [&](GameObject* o, int depth) {
    // The walk starts at depth 1 and stops after 3, so it shows the canvas and two levels below
    // it.
    if (!o || !o->activeInHierarchy() || depth > 3) return;
    out << "\n" << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o->name();
    for (std::size_t i = 0; i < o->childCount(); ++i) tree(&o->child(i), depth + 1);
  };
  tree(shown("Canvas"), 1);
  out << "\nlast client lines:";
  const auto lines = game_.log().lines();
  // Takes the last 25 lines: of 40 it starts at index 15. The comparison comes first because the
  // sizes are unsigned and 10 - 25 would wrap to a huge index.
  for (std::size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i) out << "\n  " << lines[i].text;
  out << "\nlast server lines:";
  // The source of server lines is optional; without one this part stays empty.
  const auto serverLines = serverLines_ ? serverLines_() : std::vector<std::string>{};
  for (std::size_t i = serverLines.size() > 25 ? serverLines.size() - 25 : 0; i < serverLines.size(); ++i)
    out << "\n  " << serverLines[i];
  return out.str();
}

// A door counts as open when neither its "Died" nor its "Disabled" mark is visible.
std::vector<GameObject*> MatchPlayer::openDoors() {
  std::vector<GameObject*> doors, open;
  collectNamed(client_.shown("Table"), "IconCitizen", doors);
  for (GameObject* d : doors)
    if (!activeNamed(d, "Died") && !activeNamed(d, "Disabled")) open.push_back(d);
  return open;
}

// Finds a door by the number written on its plate, not by its position in the table. Doors without
// a visible plate are passed over.
GameObject* MatchPlayer::door(int number) {
  std::vector<GameObject*> doors;
  collectNamed(client_.shown("Table"), "IconCitizen", doors);
  for (GameObject* d : doors)
    if (GameObject* plate = activeNamed(d, "Number"); plate && game_.textOf(*plate) == std::to_string(number)) return d;
  return nullptr;
}

// Matches the label as displayed, so the name must be in the client's current language.
GameObject* MatchPlayer::roleButton(std::string_view name) {
  std::vector<GameObject*> buttons;
  collectNamed(client_.shown("Canvas/PanelNightAction"), "RoleIconButton", buttons);
  for (GameObject* b : buttons)
    if (GameObject* label = activeNamed(b, "Name"); label && game_.textOf(*label) == name) return b;
  return nullptr;
}

// Casts a ray at the door's point on screen and names what it hits, which shows whether a tap
// would reach the door or something over it. Empty when nothing is hit.
std::string MatchPlayer::coveredBy(GameObject& door) {
  const engine::UiSystem::Hit hit = engine::UiSystem::of(game_.engine()).raycast(game_.screenPointOf(door));
  return hit ? pathOf(hit.object) : std::string();
}

bool MatchPlayer::tapAndAccept(GameObject& door) {
  client_.tap(door);
  // tap() has already run two frames, and the card must be up by then; there is no further wait.
  GameObject* ok = client_.shownUnder("Canvas/PanelAccept", "OK");
  if (!ok) return false;
  client_.tap(*ok);
  return true;
}

// Plays a role on the given doors in order, then on a target role if one is named. It stops with
// false at the first thing it can't find, and earlier taps stay made.
bool MatchPlayer::act(std::string_view role, const std::vector<int>& doors, std::string_view targetRole) {
  GameObject* button = roleButton(role);
  if (!button) return false;
  // The icon's face is preferred as the spot to tap; the whole button serves when no face is
  // visible.
  client_.tap(activeNamed(button, "Face") ? *activeNamed(button, "Face") : *button);
  for (int number : doors) {
    GameObject* d = door(number);
    if (!d || !tapAndAccept(*d)) return false;
  }
  if (!targetRole.empty()) {
    GameObject* target = nullptr;
    // The list of target roles may appear only after the doors are accepted, so it gets up to 5
    // seconds.
    client_.waitFor([&] { return (target = roleButton(targetRole)) != nullptr; }, 5s);
    if (!target) return false;
    client_.tap(activeNamed(target, "Face") ? *activeNamed(target, "Face") : *target);
  }
  return true;
}

bool MatchPlayer::tapDoorAndAccept() {
  const auto doors = openDoors();
  if (doors.empty()) return false;
  // Moves on to another door with each call, since the same door may refuse the action. With three
  // doors open, turn 4 takes index 1.
  return tapAndAccept(*doors[doorTurn_++ % doors.size()]);
}

// Makes at most one move for the panel now shown, and is meant to be called repeatedly between
// steps. False means the end panel is up; true means the match goes on, even if nothing was done.
// The order of the checks matters: hints and open cards come before the panels beneath them.
bool MatchPlayer::playOnce() {
  if (GameObject* hint = client_.shown("Canvas/PanelEducation")) return client_.tap(*hint), true;
  if (client_.shown("Canvas/EndGame/Panel1")) return false;
  if (client_.shown("Canvas/PanelAccept")) {  // a card left open: accept its action, else close it
    GameObject* button = client_.shownUnder("Canvas/PanelAccept", "OK");
    if (!button) button = client_.shownUnder("Canvas/PanelAccept", "Close");
    if (button) client_.tap(*button);
    return true;
  }
  if (GameObject* etap = client_.shown("Canvas/GameEtap/Box/Text")) {
    const std::string phase = game_.textOf(*etap);
    // The banner stays up over several calls, so a phase is recorded only when its text changes.
    // That change also allows one new action.
    if (phase != currentPhase_) {
      currentPhase_ = phase;
      phases.push_back(phase);
      actedThisPhase_ = 0;
    }
    return true;
  }
  if (GameObject* pick = client_.shown("Canvas/PanelStartGame/PanelChooseRole")) {  // the tournament's pick-and-ban
    if (GameObject* accept = client_.shownUnder("Canvas/PanelStartGame/PanelChooseRole/PanelAccept", "ButtonAccept"))
      return client_.tap(*accept), true;
    if (GameObject* content = activeNamed(pick, "Content"); content && content->childCount() > 0)
      client_.tap(content->child(0));
    return true;
  }
  if (client_.shown("Canvas/PanelNightAction")) {
    if (client_.shown("Canvas/PanelNightAction/Waiting")) return true;
    if (client_.shown("Canvas/PanelNightAction/PanelChooseTarget")) {
      GameObject* roles = client_.shown("Canvas/PanelNightAction/PanelChooseTarget/ObjectOfChooseRole");
      if (roles && roles->childCount() > 0) {
        // Taps the first role's inner object when it has one, otherwise the role itself.
        client_.tap(roles->child(0).childCount() > 0 ? roles->child(0).child(0) : roles->child(0));
      } else {
        tapDoorAndAccept();
      }
      return true;
    }
    // One role acts each phase (a tap on its icon, then its doors); then the turn is ended.
    if (actedThisPhase_ == 0) {
      std::vector<GameObject*> faces;
      collectNamed(client_.shown("Canvas/PanelNightAction/PanelChooseRole"), "Face", faces);
      if (!faces.empty()) {
        // Counted when the icon is tapped, so the next calls move on to the buttons below; doors
        // are then chosen through the target panel above.
        ++actedThisPhase_;
        ++actions;
        return client_.tap(*faces[0]), true;
      }
    }
    if (GameObject* back = client_.shown("Canvas/PanelNightAction/ButtonDayAction")) return client_.tap(*back), true;
    if (GameObject* end = client_.shown("Canvas/PanelNightAction/ButtonEndTurn")) return client_.tap(*end), true;
    return true;
  }
  if (client_.shown("Canvas/PanelDayAction")) {
    if (client_.shown("Canvas/PanelDayAction/Waiting")) return true;
    if (GameObject* toActions = client_.shown("Canvas/PanelDayAction/ButtonDayAction");
        toActions && actedThisPhase_ == 0)
      return client_.tap(*toActions), true;
    // Comes before the vote, so a turn that can be ended is ended, and voting happens only when
    // this button isn't shown.
    if (GameObject* end = client_.shown("Canvas/PanelDayAction/ButtonEndTurn")) return client_.tap(*end), true;
    // The town's vote: a tap on a door, accepted on its card.
    if (actedThisPhase_ == 0 && tapDoorAndAccept()) {
      ++actedThisPhase_;
      ++votes;
    }
    return true;
  }
  // No known panel is up, as between scenes or phases, so the match is taken to be still running.
  return true;
}

}  // namespace e2e
