// Whole matches against the peer server, each from the sign-in through the menu's search into the
// match and back to the menu, played by taps as a player plays them. The server's scenario
// (tests/peer/scenarios/<name>.json) checks the wire form of every event the client sends and
// sends the match as a game server would; the tests check what the player sees on the way.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/peer_client.h"
#include "engine/ui/text.h"
#include "match/end/EndGame.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;

// The family's kill has no role name: its button in the role list reads a caption of its own.
constexpr std::string_view familyKill = "The family's kill";

// One action of the player: the role's button (by its shown name), then its doors.
struct Act {
  std::string role;
  std::vector<int> doors;
};

// What the player does in one phase and sees when it is over. Phases alternate, night first.
struct Phase {
  std::vector<Act> acts;            // night actions, or the mafia's day actions
  bool endTurn = false;             // taps "End turn" when the acts are made
  int execute = 0;                  // the town's vote of a peaceful player, by day
  int smile = -1;                   // a smile sent in this phase
  std::string title;                // the night panel's title when it opens
  std::string timer;                // the countdown once the first act is made
  std::vector<std::string> shows;   // texts shown while the phase's panel is up
  std::vector<std::string> logged;  // texts of the game log once the phase is over
  std::vector<int> died;            // doors shown dead once the phase's results are in
  std::string notice;               // the notice that the opponent has left, shown in this phase
  std::string alive;                // the living counters once the phase's dead are shown: mafia, then town
};

// One turn of a tournament's pick-and-ban.
struct Turn {
  bool mine = false;
  bool ban = false;
  std::string describes;  // the player's choice: a piece of its description
  int candidates = 0;     // the roles the chooser offers the player
  bool mainRole = false;  // the choice is the elected main role, and marked so
};

struct MatchCase {
  std::string scenario;
  std::string nick, opponent;
  bool firstSignIn = false;  // the server asks for the nickname
  bool mafia = false;        // the local player commands the mafia
  bool myDecor = true;       // the room shows the local player's decor
  int citizens = 15;
  std::string tournamentGames;  // a tournament search: the style chooser's count of its games
  std::vector<Turn> pickAndBan;
  int lineUp = 0;  // roles of each side once the pick-and-ban is over
  std::vector<Phase> phases;
  std::string opponentSmiles;  // the name on the opponent's smile bubble, when one comes
  std::string winnerLine;      // the end screen's first line
  bool won = false;
  std::string title, money;  // the second end panel
  bool boxWon = false;       // ... shows a reward box
  bool ratingKept = false;   // ... tells that the rating did not move
  std::string said, answer;  // the after-game chat: the player's line and the opponent's answer
  std::string moneyAfter;    // the menu's coins once back
};

class MatchScenarioTest : public e2e::PeerClientTest {
 protected:
  // Waits until the path is shown (or hidden), reading away tutorial hints; fails the test if not.
  GameObject* await(std::string_view path, std::chrono::seconds timeout = 30s) {
    GameObject* found = client.awaitShown(path, timeout);
    EXPECT_TRUE(found) << "not shown: " << path << "\n" << screen();
    return found;
  }
  bool awaitHidden(std::string_view path, std::chrono::seconds timeout = 30s) {
    const bool hidden = client.awaitHidden(path, timeout);
    EXPECT_TRUE(hidden) << "still shown: " << path << "\n" << screen();
    return hidden;
  }
  std::string textAt(std::string_view path) {
    GameObject* o = shown(path);
    return o ? game.textOf(*o) : std::string("<not shown>");
  }

  // The sign-in and the menu's search up to the match scene.
  void signInAndSearch(const MatchCase& c) {
    bool askedNick = false;
    ASSERT_TRUE(client.signIn(c.nick, &askedNick)) << screen();
    EXPECT_EQ(askedNick, c.firstSignIn);
    EXPECT_EQ(game.textOf("Canvas/Menu/MenuUI/TopBar/Nick"), c.nick);
    if (!c.tournamentGames.empty()) {
      const std::string styles = "Canvas/Slots/GameStyles/PanelChooseGameStyle/Box/Styles";
      ASSERT_TRUE(waitFor([&] {
        if (dismissMenuNotice()) return false;
        if (GameObject* start = shown("Canvas/Menu/MenuUI/StartSearch"); start && !shown(styles)) tap(*start);
        return shown(styles) != nullptr;
      })) << screen();
      GameObject* games = shownUnder("Canvas/Slots/GameStyles", "Games");
      EXPECT_TRUE(games && game.textOf(*games) == c.tournamentGames) << screen();
    }
    ASSERT_TRUE(client.search(c.tournamentGames.empty() ? "Rating" : "Tournament")) << screen();
  }

  // The tournament's turns: the player's own ones in the chooser, the opponent's on the status line.
  void pickAndBan(const MatchCase& c) {
    const std::string chooser = "Canvas/PanelStartGame/PanelChooseRole";
    bool first = true;
    for (const Turn& t : c.pickAndBan) {
      if (!t.mine) {
        const std::string status = t.ban ? "Your opponent is banning a role..." : "Your opponent is picking a role...";
        EXPECT_TRUE(waitFor([&] { return textAt("Canvas/PanelStartGame/OpponentChoose") == status; })) << screen();
        EXPECT_FALSE(shown(chooser)) << "no choice on the opponent's turn";
        continue;
      }
      const std::string instruction = t.ban ? "Ban one of your opponent's roles" : "Pick a role for your team";
      ASSERT_TRUE(waitFor([&] { return textAt(chooser + "/Instruction") == instruction; }, 30s)) << screen();
      if (first) EXPECT_TRUE(waitFor([&] { return textAt(chooser + "/Time/Text") == "14"; })) << "the turn's clock";
      first = false;
      GameObject* content = shown(chooser + "/Content");
      ASSERT_TRUE(content);
      EXPECT_EQ(content->childCount(), static_cast<std::size_t>(t.candidates)) << screen();
      bool chosen = false;
      for (std::size_t i = 0; i < content->childCount() && !chosen; ++i) {
        tap(content->child(i));
        if (textAt(chooser + "/PanelAccept/Description").find(t.describes) == std::string::npos) continue;
        chosen = true;
        EXPECT_EQ(e2e::activeNamed(&content->child(i), "MainRole") != nullptr, t.mainRole) << t.describes;
      }
      ASSERT_TRUE(chosen) << "no candidate reads \"" << t.describes << "\"\n" << screen();
      tap(chooser + "/PanelAccept/ButtonAccept");
      EXPECT_FALSE(shown(chooser)) << "the chooser closes once a role is accepted";
    }
    // The line-up of both sides and both bans, until the panel gives way to the match.
    const auto icons = [&](const std::string& side) {
      GameObject* roles = shown("Canvas/PanelStartGame/" + side + "/Roles");
      return roles ? static_cast<int>(roles->childCount()) : -1;
    };
    EXPECT_TRUE(waitFor([&] {
      return icons("SideOne") == c.lineUp && icons("SideTwo") == c.lineUp &&
             shown("Canvas/PanelStartGame/SideOne/Ban") && shown("Canvas/PanelStartGame/SideTwo/Ban");
    })) << screen();
    EXPECT_TRUE(shown("Canvas/PanelStartGame/Vs")) << "the pick-and-ban is over";
  }

  // The start panel names both players and puts the local player's side on its own half.
  void expectStartPanel(const MatchCase& c) {
    ASSERT_TRUE(await("Canvas/PanelStartGame"));
    EXPECT_EQ(textAt("Canvas/PanelStartGame/SideTwo/Player"), c.nick);
    EXPECT_EQ(textAt("Canvas/PanelStartGame/SideOne/Player"), c.opponent);
    EXPECT_EQ(textAt("Canvas/PanelStartGame/SideTwo/Team"), c.mafia ? "Mafia" : "Town");
    EXPECT_EQ(textAt("Canvas/PanelStartGame/SideOne/Team"), c.mafia ? "Town" : "Mafia");
    EXPECT_EQ(shown("Canvas/PanelStartGame/SideTwo/Dekor") != nullptr, c.myDecor) << "whose room is shown";
    EXPECT_EQ(shown("Canvas/PanelStartGame/SideOne/Dekor") != nullptr, !c.myDecor) << "whose room is shown";
  }

  void expectShown(const Phase& p) {
    for (const std::string& text : p.shows)
      EXPECT_TRUE(waitFor([&] { return game.findText(text) != nullptr; }, 10s)) << "not shown: " << text << "\n"
                                                                                << screen();
  }

  // Why a door could not be chosen, for a failure's message.
  std::string doorTrouble(const std::vector<int>& doors) {
    std::string why;
    for (int number : doors) {
      GameObject* door = player.door(number);
      if (!door) why += "door " + std::to_string(number) + " is not on the table\n";
      else if (std::string over = player.coveredBy(*door); !over.empty())
        why += "door " + std::to_string(number) + " lies under " + over + "\n";
    }
    return why + screen();
  }

  // Once the player's part of a phase is done the panel waits, unless the server ended the phase already.
  void expectWaitingOrOver(const std::string& panel) {
    EXPECT_TRUE(shown(panel + "/Waiting") || !shown(panel)) << "the turn is over, the panel waits\n" << screen();
  }

  void playNight(const MatchCase& c, const Phase& p) {
    ASSERT_TRUE(await("Canvas/PanelNightAction/PanelChooseRole"));
    if (!p.title.empty()) EXPECT_EQ(textAt("Canvas/PanelNightAction/PanelChooseRole/Title"), p.title);
    expectShown(p);
    // An eight-citizen table has no early end of the turn.
    if (c.citizens == 8) EXPECT_FALSE(shown("Canvas/PanelNightAction/ButtonEndTurn"));
    for (std::size_t i = 0; i < p.acts.size(); ++i) {
      const Act& a = p.acts[i];
      ASSERT_TRUE(waitFor([&] { return player.roleButton(a.role) != nullptr; }, 10s))
          << "no role button \"" << a.role << "\"\n"
          << screen();
      ASSERT_TRUE(player.act(a.role, a.doors)) << "acting with \"" << a.role << "\"\n" << doorTrouble(a.doors);
      EXPECT_EQ(player.roleButton(a.role), nullptr) << "a role acts once a phase: " << a.role;
      // The server counts the night down once the first action is in, and waits for the next one.
      if (i == 0 && !p.timer.empty())
        EXPECT_TRUE(waitFor([&] { return textAt("Canvas/RightRail/Timer/Time") == p.timer; }, 10s)) << screen();
    }
    if (p.endTurn) {
      ASSERT_TRUE(await("Canvas/PanelNightAction/ButtonEndTurn"));
      tap("Canvas/PanelNightAction/ButtonEndTurn");
    }
    expectWaitingOrOver("Canvas/PanelNightAction");
    awaitHidden("Canvas/PanelNightAction");
  }

  void playDay(const MatchCase& c, const Phase& p) {
    ASSERT_TRUE(await("Canvas/PanelDayAction/PanelOfLogs"));
    expectShown(p);
    if (!p.notice.empty()) {
      if (p.smile >= 0) sendSmile(c, p.smile);
      EXPECT_TRUE(waitFor([&] { return textAt("Canvas/LeftRail/OpponentSmile/Text") == p.notice; })) << screen();
      awaitHidden("Canvas/PanelDayAction");
      return;
    }
    if (!c.mafia) {
      EXPECT_EQ(textAt("Canvas/PanelDayAction/PanelOfLogs/Title"), "Whom will the town execute?");
      GameObject* door = player.door(p.execute);
      ASSERT_TRUE(door && player.tapAndAccept(*door)) << "the vote for " << p.execute << "\n"
                                                      << doorTrouble({p.execute});
      expectWaitingOrOver("Canvas/PanelDayAction");
    } else {
      EXPECT_EQ(textAt("Canvas/PanelDayAction/PanelOfLogs/Title"), "Results of your moves");
      if (!p.acts.empty()) {
        tap(*await("Canvas/PanelDayAction/ButtonDayAction"));
        ASSERT_TRUE(await("Canvas/PanelNightAction/PanelChooseRole"));
        for (const Act& a : p.acts) ASSERT_TRUE(player.act(a.role, a.doors)) << a.role << "\n" << doorTrouble(a.doors);
        expectWaitingOrOver("Canvas/PanelNightAction");
      }
      if (p.endTurn) {
        tap(*await("Canvas/PanelDayAction/ButtonEndTurn"));
        expectWaitingOrOver("Canvas/PanelDayAction");
      }
    }
    if (p.smile >= 0) sendSmile(c, p.smile);
    awaitHidden("Canvas/PanelDayAction");
    awaitHidden("Canvas/PanelNightAction");
  }

  // A smile from the picker; it shows in the player's own bubble once the server sends it back.
  void sendSmile(const MatchCase& c, int index) {
    tap("Canvas/SmilePanel/BtnOfSmiles");
    GameObject* smiles = await("Canvas/SmilePanel/PanelOfSmiles/Content");
    ASSERT_TRUE(smiles && smiles->childCount() > static_cast<std::size_t>(index)) << screen();
    tap(smiles->child(static_cast<std::size_t>(index)));
    EXPECT_FALSE(shown("Canvas/SmilePanel/PanelOfSmiles")) << "the picker closes after a smile";
    EXPECT_TRUE(waitFor([&] { return textAt("Canvas/RightRail/MySmile/Nick") == c.nick; })) << screen();
  }

  // Opens the game log, reads it and closes it again.
  void expectLogged(const Phase& p) {
    if (p.logged.empty()) return;
    ASSERT_TRUE(waitFor([&] {
      if (GameObject* button = shown("Canvas/ButtonLog")) tap(*button);
      return shown("Canvas/PanelLogsOfAction/Box") != nullptr;
    })) << screen();
    for (const std::string& text : p.logged) EXPECT_NE(game.findText(text), nullptr) << "not logged: " << text;
    tap("Canvas/PanelLogsOfAction/Box/Close");
    EXPECT_FALSE(shown("Canvas/PanelLogsOfAction"));
  }

  void expectDead(const std::vector<int>& doors) {
    for (int number : doors)
      EXPECT_TRUE(waitFor([&] {
        GameObject* door = player.door(number);
        return door && e2e::activeNamed(door, "Died");
      })) << "door "
          << number << " should show its citizen dead\n"
          << screen();
  }

  // The end screens: the winner line, a word in the after-game chat, the second panel, the menu.
  void endScreens(const MatchCase& c) {
    ASSERT_TRUE(await("Canvas/EndGame/Panel1/Text", 60s));
    EXPECT_EQ(textAt("Canvas/EndGame/Panel1/Text"), c.winnerLine);
    const auto& end = game.get<EndGame>("Canvas/EndGame");
    const auto& line = game.get<engine::Text>("Canvas/EndGame/Panel1/Text");
    EXPECT_EQ(line.color, c.won ? end._colorWin : end._colorLoose) << "the winner line's colour tells a win";

    // The after-game chat stands beside the first panel.
    ASSERT_TRUE(await("Canvas/EndGame/ChatAfterEnd/Input"));
    if (!c.said.empty()) {
      typeInto("Canvas/EndGame/ChatAfterEnd/Input", c.said);
      tap("Canvas/EndGame/ChatAfterEnd/Send");
      EXPECT_TRUE(waitFor([&] { return game.findText(c.answer) != nullptr; })) << screen();
      EXPECT_NE(game.findText(c.said), nullptr) << "the player's own line comes back from the server";
    }

    tap(*await("Canvas/EndGame/Panel1/Next"));
    ASSERT_TRUE(await("Canvas/EndGame/Panel2EndGame/Exit"));
    EXPECT_EQ(textAt("Canvas/EndGame/Panel2EndGame/Title"), c.title);
    EXPECT_EQ(textAt("Canvas/EndGame/Panel2EndGame/Money"), c.money);
    EXPECT_EQ(shown("Canvas/EndGame/Panel2EndGame/PlusBoxes") != nullptr, c.boxWon);
    EXPECT_EQ(shown("Canvas/EndGame/Panel2EndGame/DontMissStars") != nullptr, c.ratingKept);
    ASSERT_TRUE(waitFor([&] {
      if (GameObject* exit = shown("Canvas/EndGame/Panel2EndGame/Exit")) tap(*exit);
      return game->activeSceneName() == "Menu" && shown("Canvas/Menu/MenuUI");
    })) << screen();
    EXPECT_TRUE(waitFor([&] { return textAt("Canvas/Menu/MenuUI/TopBar/Coins/Text") == c.moneyAfter; })) << screen();
  }

  void play(const MatchCase& c) {
    startWith(c.scenario);
    signInAndSearch(c);
    if (HasFatalFailure()) return;
    expectStartPanel(c);
    if (!c.pickAndBan.empty()) pickAndBan(c);
    if (HasFatalFailure()) return;
    std::vector<GameObject*> doors;
    ASSERT_TRUE(waitFor([&] {
      doors.clear();
      e2e::collectNamed(shown("Table"), "IconCitizen", doors);
      return doors.size() == static_cast<std::size_t>(c.citizens);
    })) << screen();
    bool opponentSmiled = false;
    for (std::size_t i = 0; i < c.phases.size(); ++i) {
      const Phase& p = c.phases[i];
      if (i % 2 == 0) {
        playNight(c, p);
      } else {
        playDay(c, p);
      }
      if (HasFatalFailure()) return;
      opponentSmiled = opponentSmiled || textAt("Canvas/RightRail/OpponentSmileBubble/Nick") == c.opponentSmiles;
      expectDead(p.died);
      if (!p.alive.empty())
        EXPECT_TRUE(waitFor([&] {
          return textAt("Canvas/LeftRail/NumberAlivePanel/Mafia") + " " +
                     textAt("Canvas/LeftRail/NumberAlivePanel/Mirnie") ==
                 p.alive;
        })) << "the living counters after phase "
            << i << "\n"
            << screen();
      expectLogged(p);
    }
    if (!c.opponentSmiles.empty()) EXPECT_TRUE(opponentSmiled) << "the opponent's smile bubble";
    endScreens(c);
    EXPECT_EQ(waitServerStep(server().submit(R"({"wait":1})")), "") << "the scenario runs to its end";
    expectServerStepsPassed();
    expectNoGuardLines();
  }

  e2e::MatchPlayer player{client, game};
};

const MatchCase mafiaWin{
    .scenario = "mafia_win",
    .nick = "Tester",
    .opponent = "Oskar",
    .firstSignIn = true,
    .mafia = true,
    .citizens = 15,
    .phases =
        {{.acts = {{std::string(familyKill), {1}}, {"Spy", {12}}, {"Don", {}}},
          .endTurn = true,
          .title = "Choose a role: moves 4/4",
          .timer = "39",
          .died = {1},
          .alive = "5 9"},
         {.acts = {{"Lawyer", {11}}}, .smile = 2, .shows = {"Citizen 12 is the Doctor"}, .died = {14}, .alive = "5 8"},
         {.acts = {{std::string(familyKill), {3}}, {"Temptress", {8}}}, .endTurn = true, .died = {3}, .alive = "5 7"},
         {.endTurn = true, .died = {8}, .alive = "5 6"}},
    .opponentSmiles = "Oskar",
    .winnerLine = "The mafia has won",
    .won = true,
    .title = "A swift victory!",
    .money = "+150",
    .said = "gg",
    .answer = "Well played, Tester!",
    .moneyAfter = "3350",
};

const MatchCase peacefulLoss{
    .scenario = "peaceful_loss",
    .nick = "Lena",
    .opponent = "Boris",
    .mafia = false,
    .myDecor = false,
    .citizens = 8,
    .phases =
        {{.acts = {{"Sheriff", {3}}, {"Doctor", {8}}}, .title = "Choose a role: moves 3/3", .timer = "29", .died = {1}},
         {.execute = 3,
          .shows = {"Citizen 3 is the Don"},
          .logged = {"(Redirected from citizen 3) Executed"},
          .died = {7}},
         {.acts = {{"Sheriff", {6}}, {"Doctor", {2}}}, .died = {5}}},
    .opponentSmiles = "Boris",
    .winnerLine = "The mafia has won",
    .won = false,
    .title = "A crushing defeat",
    .money = "+50",
    .said = "gg wp",
    .answer = "Good game!",
    .moneyAfter = "3250",
};

// The tournament player commands the town; the opponent's turns come from the server.
const MatchCase tournament{
    .scenario = "tournament",
    .nick = "Nika",
    .opponent = "Oskar",
    .mafia = false,
    .citizens = 15,
    .tournamentGames = "1/5",
    .pickAndBan = {{.mine = true, .ban = true, .describes = "Shadows one citizen", .candidates = 5},
                   {.ban = true},
                   {.mine = true, .describes = "Investigates one citizen", .candidates = 5},
                   {},
                   {.mine = true, .describes = "Checks one citizen", .candidates = 4, .mainRole = true},
                   {},
                   {.mine = true, .describes = "Watches one door", .candidates = 3},
                   {}},
    .lineUp = 3,
    .phases = {{.acts = {{"Detective", {3}}, {"Sheriff", {6}}}, .endTurn = true, .died = {4}},
               {.execute = 3, .shows = {"Citizen 3 is the Don"}, .died = {3}},
               {.acts = {{"Witness", {8}}}, .endTurn = true},
               {.execute = 6, .died = {6}}},
    .winnerLine = "The town has won",
    .won = true,
    .title = "A swift victory!",
    .money = "+150",
    .boxWon = true,
    .said = "thanks",
    .answer = "See you in the next round",
    .moneyAfter = "3350",
};

// The opponent leaves in the first day, instead of answering the player's smile; the server ends the
// match for the player who stayed.
const MatchCase opponentLeaves{
    .scenario = "opponent_disconnect",
    .nick = "Tester",
    .opponent = "Mira",
    .mafia = true,
    .citizens = 15,
    .phases = {{.acts = {{std::string(familyKill), {4}}, {"Bodyguard", {3}}}, .endTurn = true, .died = {4}},
               {.smile = 1, .notice = "Mira has left the game"}},
    .winnerLine = "The mafia has won",
    .won = true,
    .title = "A swift victory!",
    .money = "+150",
    .ratingKept = true,
    .moneyAfter = "3350",
};

TEST_F(MatchScenarioTest, TheMafiaWinsAFifteenCitizenMatch) { play(mafiaWin); }
TEST_F(MatchScenarioTest, TheTownLosesAnEightCitizenMatch) { play(peacefulLoss); }
TEST_F(MatchScenarioTest, ATournamentMatchOpensWithThePickAndBan) { play(tournament); }
TEST_F(MatchScenarioTest, TheOpponentLeavesAndTheMatchEndsForThePlayerWhoStayed) { play(opponentLeaves); }

}  // namespace
