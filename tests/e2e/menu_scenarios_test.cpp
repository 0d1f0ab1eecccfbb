// The menu against the peer server, used as a player uses it: taps and typing only. A lost
// connection in a match and the way back in, a game with a friend, and tours of the menu's panels;
// each reply's effect is read off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/peer_client.h"
#include "engine/input/input_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/friends/Chat.h"
#include "menu/review/ReviewManagerScript.h"
#include "services/store_review.h"

namespace {

using e2e::activeNamed;
using engine::GameObject;
using namespace std::chrono_literals;

const std::string loginUi = "Canvas/LoginController/LoginUI/";
const std::string menuUi = "Canvas/Menu/MenuUI/";
const std::string dialog = "Canvas/AcceptMenuPanel/Box/";
const std::string friendsPanel = "Canvas/Slots/Friends/FriendsPanel/";
const std::string friendRows = friendsPanel + "List/Viewport/Content";
const std::string friendInfo = friendsPanel + "InfoSlot/PanelRelaishiinshipFriends/";

class MenuScenarioTest : public e2e::PeerClientTest {
 protected:
  void TearDown() override {
    e2e::PeerClientTest::TearDown();
    ReviewManagerScript::setServiceFactory(nullptr);
  }

  void start(const std::string& scenario) {
    std::ifstream in(peer::sourceDir() / "tests" / "peer" / "scenarios" / (scenario + ".json"));
    steps_ = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(steps_.is_array()) << scenario << " is not a list of steps";
    startWith(scenario);
  }

  // The number of the scenario file's nth step with that key ("expect", "send", "drop"), naming the
  // event when one is given.
  int stepOf(std::string_view key, std::string_view event, int nth = 1) {
    const std::string name(key);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      const nlohmann::json& step = steps_[i];
      if (!step.is_object() || !step.contains(name)) continue;
      if (!event.empty() && !(step[name].is_string() && step[name].get<std::string>() == event)) continue;
      if (--nth == 0) return static_cast<int>(i) + 1;
    }
    ADD_FAILURE() << "the scenario has no such step: " << key << " " << event;
    return 0;
  }
  // Runs the client until that step of the server passed; the step's failure otherwise.
  std::string reached(std::string_view key, std::string_view event, int nth = 1, std::chrono::seconds timeout = 30s) {
    return waitServerStep(stepOf(key, event, nth), timeout);
  }
  std::string expected(std::string_view event, int nth = 1) { return reached("expect", event, nth); }
  std::string sentBy(std::string_view event, int nth = 1) { return reached("send", event, nth); }

  std::string textAt(std::string_view path) {
    GameObject* o = shown(path);
    return o ? game.textOf(*o) : std::string("<not shown: ") + std::string(path) + ">";
  }
  bool showsText(std::string_view path, std::string_view text) {
    GameObject* o = shown(path);
    return o && game.textOf(*o) == text;
  }
  bool waitText(std::string_view path, std::string_view text, std::chrono::seconds timeout = 10s) {
    return waitFor([&] { return showsText(path, text); }, timeout);
  }
  // The toast shows the text; then it is waited out, since it lies over the screen.
  bool toastShows(std::string_view text) {
    const bool shows = waitText("Canvas/ErrorMessage/Text", text);
    return waitFor([&] { return !shown("Canvas/ErrorMessage"); }, 10s) && shows;
  }

  // The shown row under content one of whose texts reads text.
  GameObject* rowWith(std::string_view content, std::string_view text) {
    GameObject* parent = shown(content);
    if (!parent) return nullptr;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
      GameObject& row = parent->child(i);
      if (row.activeInHierarchy() && hasText(row, text)) return &row;
    }
    return nullptr;
  }
  bool hasText(GameObject& o, std::string_view text) {
    if (!o.activeInHierarchy()) return false;
    if (o.getComponent<engine::Text>() && game.textOf(o) == text) return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
      if (hasText(o.child(i), text)) return true;
    return false;
  }

  // The names on the rows under content, in their order on the screen.
  std::vector<std::string> rowNames(std::string_view content) {
    std::vector<std::string> names;
    if (GameObject* parent = shown(content))
      for (std::size_t i = 0; i < parent->childCount(); ++i)
        if (GameObject* name = activeNamed(&parent->child(i), "Name")) names.push_back(game.textOf(*name));
    return names;
  }

  // The yes/no dialog, once it asks: its text.
  std::string dialogText() {
    if (!waitFor([&] { return shown(dialog + "OK"); }, 10s)) return "<no dialog>";
    return game.textOf(dialog + "Text");
  }
  void answerDialog(bool yes) {
    ASSERT_TRUE(waitFor([&] { return shown(dialog + "OK"); }, 10s)) << screen();
    tap(dialog + (yes ? "OK" : "NO"));
  }

  static std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  }

  void erase(std::size_t characters) {
    for (std::size_t i = 0; i < characters; ++i) game.pressKey(engine::KeyCode::Backspace);
  }

  // Drags the list in viewport until the row's middle is inside it, as a player scrolls.
  bool scrollIntoView(GameObject& row, GameObject& viewport) {
    for (int i = 0; i < 12; ++i) {
      const float y = game.screenPointOf(row).y, middle = game.screenPointOf(viewport).y;
      const float half = engine::RectTransform::of(viewport).rect().h / 2 - 80;
      if (std::abs(y - middle) < half) return true;
      game.drag(viewport, {0, std::clamp(middle - y, -half, half)}, 8);
      game.frames(2);
    }
    return false;
  }

  // The desktop sign-in of an account with a nickname, up to the menu with nothing put over it.
  void enterMenu() {
    signIn();
    ASSERT_EQ(expected("joinChatChannel"), "");
    while (dismissMenuNotice()) {
    }
  }

  // From the menu: a rating search that the server answers with a match.
  void searchForMatch() {
    while (dismissMenuNotice()) {
    }
    tap(menuUi + "StartSearch");
    ASSERT_TRUE(waitFor([&] { return shownUnder("Canvas/Slots/GameStyles", "Rating"); })) << screen();
    tap(*shownUnder("Canvas/Slots/GameStyles", "Rating"));
    enterMatch();
  }
  // The server's match start: the hint of the first match start is read on the way to its scene.
  void enterMatch() {
    ASSERT_TRUE(waitFor([&] {
      if (GameObject* hint = shown("Canvas/PanelEducation")) tap(*hint);
      return game->activeSceneName() == "Game";
    })) << screen();
  }

  // Waits until the path is shown, reading the match's tutorial hints meanwhile.
  GameObject* await(std::string_view path, std::chrono::seconds timeout = 30s) {
    return client.awaitShown(path, timeout);
  }

  // The night of the scripted matches: the sheriff checks the door's citizen; then, with the
  // doctor's move left unmade, the turn is ended.
  void sheriffChecks(int door, bool endTurn) {
    ASSERT_TRUE(await("Canvas/PanelNightAction/PanelChooseRole")) << screen();
    ASSERT_TRUE(waitFor([&] { return player.roleButton("Sheriff") != nullptr; }, 10s)) << screen();
    ASSERT_TRUE(player.act("Sheriff", {door})) << screen();
    if (!endTurn) return;
    ASSERT_TRUE(await("Canvas/PanelNightAction/ButtonEndTurn")) << screen();
    tap("Canvas/PanelNightAction/ButtonEndTurn");
  }
  // The day: the town's vote for the door's citizen, accepted on its card, as often as a hint comes
  // in between; then the end screen.
  void townVotesFor(int door) {
    ASSERT_TRUE(await("Canvas/PanelDayAction/PanelOfLogs")) << screen();
    const std::string vote = "STEP " + std::to_string(stepOf("expect", "execute")) + " ";
    ASSERT_TRUE(waitFor([&] {
      if (GameObject* hint = shown("Canvas/PanelEducation")) {
        tap(*hint);
      } else if (GameObject* ok = shownUnder("Canvas/PanelAccept", "OK")) {
        tap(*ok);
      } else if (GameObject* d = player.door(door); d && player.coveredBy(*d).empty()) {
        tap(*d);
      }
      return server().hasLine(vote);
    })) << screen();
    ASSERT_EQ(expected("execute"), "");
    ASSERT_TRUE(await("Canvas/EndGame/Panel1", 60s)) << screen();
  }

  // The end screens: a word in the after-game chat, the opponent's answer, then back to the menu.
  void leaveEndScreens(const std::string& answer) {
    ASSERT_TRUE(waitFor([&] {
      return shown("Canvas/EndGame/ChatAfterEnd/Input") || shown("Canvas/EndGame/Panel1/Chat");
    })) << screen();
    if (!shown("Canvas/EndGame/ChatAfterEnd/Input")) tap("Canvas/EndGame/Panel1/Chat");
    ASSERT_TRUE(waitFor([&] { return shown("Canvas/EndGame/ChatAfterEnd/Input"); })) << screen();
    typeInto("Canvas/EndGame/ChatAfterEnd/Input", "gg");
    tap("Canvas/EndGame/ChatAfterEnd/Send");
    ASSERT_TRUE(waitFor([&] { return game.findText(answer) != nullptr; })) << screen();
    ASSERT_TRUE(waitFor([&] { return shown("Canvas/EndGame/Panel1/Next"); })) << screen();
    tap("Canvas/EndGame/Panel1/Next");
    ASSERT_TRUE(waitFor([&] { return shown("Canvas/EndGame/Panel2EndGame/Exit"); })) << screen();
    ASSERT_TRUE(waitFor([&] {
      if (GameObject* exit = shown("Canvas/EndGame/Panel2EndGame/Exit")) tap(*exit);
      return game->activeSceneName() == "Menu" && shown(menuUi);
    })) << screen();
  }

  nlohmann::json steps_;
  e2e::MatchPlayer player{client, game};
};

// A first sign-in whose first nickname is taken, the season's end and the admin line; premium bought
// for coins, which opens the news chat and the elections; roles, a background and a reward box; the
// top lists and the statistics; the request to delete the account; a search the server refuses.
TEST_F(MenuScenarioTest, MenuTour) {
  start("menu_tour");
  tap(loginUi + "LoginPanel/DesktopTestButton");
  ASSERT_TRUE(waitFor([&] { return shown(loginUi + "CreateAccount/Box/Nick"); })) << screen();
  typeInto(loginUi + "CreateAccount/Box/Nick", "Vera");
  tap(loginUi + "CreateAccount/Box/Create");
  ASSERT_EQ(sentBy("resultInsertNick"), "");
  ASSERT_TRUE(waitText(loginUi + "CreateAccount/Box/ErrorNick/Text", "This nickname is taken")) << screen();
  // The taken nickname erased, another typed.
  typeInto(loginUi + "CreateAccount/Box/Nick", "");
  erase(4);
  game.type("Tester");
  tap(loginUi + "CreateAccount/Box/Create");
  ASSERT_EQ(sentBy("resultInsertNick", 2), "");
  ASSERT_TRUE(waitFor([&] { return shown(menuUi); })) << screen();
  EXPECT_EQ(game.textOf(menuUi + "TopBar/Nick"), "Tester");
  ASSERT_EQ(expected("joinChatChannel"), "");

  // The season's end: its rewards, then the statistics are reset.
  ASSERT_TRUE(waitFor([&] { return shown("Canvas/Slots/Season/NewSeason/ResetStat"); })) << screen();
  EXPECT_EQ(textAt("Canvas/Slots/Season/NewSeason/Top/PlusMoney"), "+500");
  EXPECT_EQ(textAt("Canvas/Slots/Season/NewSeason/Top/PlusDiamond"), "+30");
  tap("Canvas/Slots/Season/NewSeason/ResetStat");
  answerDialog(true);
  ASSERT_EQ(expected("ResetOrStayStat"), "");
  EXPECT_FALSE(shown("Canvas/Slots/Season/NewSeason"));
  // After the choice, the update notice of the new season.
  const std::string notice = "Canvas/Slots/Review/UpdatePanel_update_tournaments/Box/Exit";
  ASSERT_TRUE(waitFor([&] { return shown(notice); })) << screen();
  tap(notice);

  ASSERT_EQ(sentBy("adminInfoCome"), "");
  EXPECT_TRUE(waitText(menuUi + "TopBar/AdminLine/Text", "12/3")) << screen();

  // Premium status for 10000 coins.
  const std::string shop = "Canvas/Slots/Premium/Shop/SHOP/";
  tap(menuUi + "TopBar/Shop");
  ASSERT_TRUE(waitFor([&] { return shown(shop + "Main/PA_shop/BuyByMoney"); })) << screen();
  tap(shop + "Main/PA_shop/BuyByMoney");
  EXPECT_EQ(dialogText(), "BUY PREMIUM STATUS FOR IN-GAME MONEY?");
  answerDialog(true);
  ASSERT_EQ(expected("buyPAbyMoney"), "");
  ASSERT_EQ(sentBy("resultPurchasePA"), "");
  EXPECT_TRUE(waitText(menuUi + "TopBar/Coins/Text", "3200")) << screen();
  EXPECT_TRUE(waitText(shop + "Main/PA_shop/NotBuy/DateTo", "(until 2030-01-31)")) << screen();
  EXPECT_FALSE(shown(shop + "Main/PA_shop/BuyByMoney"));
  tap(shop + "Close");

  // The news, asked for since the sign-in brought none, and the general chat, open to premium.
  const std::string news = "Canvas/Slots/News/NEWS/";
  tap(menuUi + "Tabs/TabNews");
  ASSERT_EQ(expected("getNews"), "");
  ASSERT_EQ(sentBy("newsCome"), "");
  EXPECT_TRUE(waitText(news + "Pages/NewsPage/News1", "SEASON TWO HAS BEGUN")) << screen();
  EXPECT_EQ(textAt(news + "Pages/NewsPage/TitleMainRole"), "No main role has been elected yet");
  EXPECT_FALSE(shown(news + "Pages/NewsPage/MainRole"));
  EXPECT_TRUE(waitFor([&] { return game.findText("Vera: Good evening, town!"); })) << screen();
  EXPECT_FALSE(shown(news + "Chat/InputRow/CantWrite"));
  const std::string line = "Hello from the \"tour\" \\o/";
  typeInto(news + "Chat/InputRow/Input", line);
  tap(news + "Chat/InputRow/Input/Send");
  ASSERT_EQ(expected("SendMessageNews"), "");
  ASSERT_EQ(sentBy("chatMessageCome"), "");
  EXPECT_TRUE(waitFor([&] { return game.findText("Tester: " + line); })) << screen();

  // The elections: candidates by votes, a premium vote counted, then a main role elected.
  const std::string candidates = news + "Pages/ELECTIONS/Candidates/";
  tap(news + "TabElections");
  ASSERT_TRUE(waitFor([&] { return shown(candidates + "RolePanelToVote2"); })) << screen();
  while (dismissMenuNotice()) {
  }
  EXPECT_EQ(textAt(candidates + "RolePanelToVote0/Name"), "Prophet");
  EXPECT_EQ(textAt(candidates + "RolePanelToVote0/Votes"), "2 votes");
  EXPECT_EQ(textAt(candidates + "RolePanelToVote1/Name"), "Hitman");
  EXPECT_EQ(textAt(candidates + "RolePanelToVote2/Votes"), "0 votes");
  EXPECT_FALSE(shown(candidates + "RolePanelToVote3"));
  tap(candidates + "RolePanelToVote1/Vote");
  EXPECT_EQ(dialogText(), "VOTE FOR HITMAN? YOU CAN VOTE ONLY ONCE IN THESE ELECTIONS.");
  answerDialog(true);
  ASSERT_EQ(expected("voteForRole"), "");
  EXPECT_FALSE(shown(candidates + "RolePanelToVote0/Vote"));
  ASSERT_EQ(sentBy("newVoteForRole"), "");
  EXPECT_TRUE(waitText(candidates + "RolePanelToVote0/Votes", "3 votes")) << screen();
  EXPECT_EQ(textAt(candidates + "RolePanelToVote0/Name"), "Hitman");
  EXPECT_TRUE(game.findText("Tester voted for Hitman")) << screen();
  EXPECT_FALSE(shown(candidates + "RolePanelToVote1/Vote"));
  tap(news + "Close");

  // Roles for coins: one the server refuses, one it sells.
  tap(menuUi + "Tabs/TabTeam");
  const std::string mafiaRows = "Canvas/Slots/TeamEditor/Teams/Sides/MafiaPanel/List/Viewport";
  ASSERT_TRUE(waitFor([&] { return rowWith(mafiaRows + "/Content", "Slanderer"); })) << screen();
  EXPECT_EQ(textAt("Canvas/Slots/TeamEditor/Teams/Sides/MafiaPanel/Counter"), "5/5");
  for (const char* role : {"Slanderer", "Hypnotist"}) {
    GameObject* row = rowWith(mafiaRows + "/Content", role);
    ASSERT_TRUE(row && scrollIntoView(*row, game.find(mafiaRows))) << role << "\n" << screen();
    ASSERT_TRUE(activeNamed(row, "Lock")) << role;
    tap(*activeNamed(row, "Buy"));
    EXPECT_EQ(dialogText(), "BUY THE ROLE " + upper(role) + "?");
    answerDialog(true);
    const int nth = role == std::string_view("Slanderer") ? 1 : 2;
    ASSERT_EQ(expected("buyRole", nth), "");
    ASSERT_EQ(sentBy("buyRoleResult", nth), "");
    ASSERT_TRUE(waitFor([&] { return !shown("Canvas/Slots/TeamEditor/Teams/Sides/MafiaPanel/Wait"); })) << screen();
  }
  EXPECT_TRUE(toastShows("Not enough money")) << screen();
  EXPECT_TRUE(waitText(menuUi + "TopBar/Coins/Text", "2200")) << screen();
  EXPECT_FALSE(activeNamed(rowWith(mafiaRows + "/Content", "Hypnotist"), "Buy"));
  EXPECT_FALSE(activeNamed(rowWith(mafiaRows + "/Content", "Hypnotist"), "Lock"));
  EXPECT_TRUE(activeNamed(rowWith(mafiaRows + "/Content", "Slanderer"), "Lock"));
  tap("Canvas/Slots/TeamEditor/Teams/Close");

  // Meanwhile a main role was elected, and new elections opened.
  ASSERT_EQ(sentBy("newMainRole"), "");
  tap(menuUi + "Tabs/TabNews");
  tap(news + "TabNews");
  EXPECT_TRUE(waitText(news + "Pages/NewsPage/MainRole/RoleName", "Hitman")) << screen();
  EXPECT_EQ(textAt(news + "Pages/NewsPage/TitleMainRole"), "Main role: Hitman");
  tap(news + "TabElections");
  EXPECT_TRUE(waitText(candidates + "RolePanelToVote0/Name", "Prophet")) << screen();
  EXPECT_TRUE(shown(candidates + "RolePanelToVote0/Vote")) << screen();
  EXPECT_EQ(textAt(candidates + "RolePanelToVote1/Name"), "Necromancer");
  tap(news + "Close");

  // The top lists, each by its own percentage, and the statistics that the season reset.
  const std::string top = "Canvas/Slots/Tops/TOP/";
  tap(menuUi + "Tabs/TabTops");
  ASSERT_EQ(expected("getTop"), "");
  ASSERT_EQ(sentBy("resultTop"), "");
  struct TopLine {
    const char* column;
    const char* nick;
    const char* percent;
  };
  for (const TopLine& line :
       {TopLine{"Mafia", "Vera", "61%"}, TopLine{"Mirnie", "Lev", "63%"}, TopLine{"All", "Vera", "58%"}}) {
    const std::string content = top + line.column + "/Lines/Viewport/Content";
    ASSERT_TRUE(waitFor([&] { return shown(content) && shown(content)->childCount() == 3; })) << screen();
    GameObject& first = shown(content)->child(0);
    EXPECT_EQ(game.textOf(*first.findChild("Nick")), line.nick) << line.column;
    EXPECT_EQ(game.textOf(*first.findChild("Percent")), line.percent) << line.column;
    EXPECT_EQ(game.textOf(*shown(content)->child(2).findChild("Nick")), "Tester") << line.column;
  }
  tap(top + "Stats");
  EXPECT_TRUE(waitText("Canvas/Slots/Tops/STATS/Box/Mafia", "Mafia 0/0")) << screen();
  EXPECT_EQ(textAt("Canvas/Slots/Tops/STATS/Box/Percent"), "0%");
  tap("Canvas/Slots/Tops/STATS/Box/Close");
  tap(top + "Close");

  // The tournament: its facts and table, the time left, then a reward box opened.
  const std::string tournament = "Canvas/Slots/Tournament/TOURNAMENT/";
  tap(menuUi + "Tabs/TabTournament");
  ASSERT_EQ(expected("getTournamentInfo"), "");
  ASSERT_EQ(sentBy("tournamentTime"), "");
  while (dismissMenuNotice()) {
  }
  ASSERT_TRUE(waitText(tournament + "Main/TournamentInfo/TimeLeft", "00:42")) << screen();
  EXPECT_EQ(textAt(tournament + "Main/TournamentInfo/tournamentDateValue"), "2030-02-01");
  EXPECT_EQ(textAt(tournament + "Main/TournamentInfo/tournamentGamesValue"), "5");
  EXPECT_EQ(textAt(menuUi + "Tabs/TabTournament/TournamentTimer"), "00:42");
  EXPECT_TRUE(rowWith(tournament + "Main/Table/Players/Viewport/Content", "Vera")) << screen();
  EXPECT_EQ(textAt(tournament + "Main/Table/MyPlayerTournament/Buy/Nick"), "Tester");
  EXPECT_EQ(textAt(tournament + "Main/Box/Count"), "X1");
  tap(tournament + "Main/Box");
  ASSERT_EQ(expected("openBoxTournament"), "");
  ASSERT_EQ(sentBy("openBoxTournamentResult"), "");
  const std::string rewards = tournament + "BoxOpenPanel/Box/OpenBox/Rewards";
  EXPECT_TRUE(waitFor([&] { return rowWith(rewards, "+150") && rowWith(rewards, "+5"); })) << screen();
  EXPECT_EQ(textAt(tournament + "Main/Box/Count"), "X0");
  EXPECT_EQ(textAt(menuUi + "TopBar/Coins/Text"), "2200");  // the balances follow when the box closes
  ASSERT_TRUE(waitFor([&] { return shown(tournament + "BoxOpenPanel/Box/Exit"); })) << screen();
  tap(tournament + "BoxOpenPanel/Box/Exit");
  EXPECT_TRUE(waitText(menuUi + "TopBar/Coins/Text", "2350")) << screen();
  EXPECT_EQ(textAt(menuUi + "TopBar/Diamonds/Text"), "45");
  tap(tournament + "Close");

  // A background of the wardrobe bought for coins.
  const std::string wardrobe = "Canvas/Slots/Wardrobe/WARDROBE/";
  tap(menuUi + "Tabs/TabWardrobe");
  ASSERT_TRUE(waitFor([&] { return shown(wardrobe + "Categories/Backs"); })) << screen();
  tap(wardrobe + "Categories/Backs");
  ASSERT_TRUE(waitFor([&] { return rowWith(wardrobe + "BacksEditor/List/Content", "500"); })) << screen();
  GameObject* back = rowWith(wardrobe + "BacksEditor/List/Content", "500");
  tap(*activeNamed(back, "Dollar"));
  ASSERT_TRUE(waitFor([&] { return shown(wardrobe + "AcceptMenuPanel/Box/OK"); })) << screen();
  tap(wardrobe + "AcceptMenuPanel/Box/OK");
  ASSERT_EQ(expected("buyDekor"), "");
  ASSERT_EQ(sentBy("buyDekorResult"), "");
  EXPECT_TRUE(waitFor([&] { return !activeNamed(back, "Dollar"); })) << screen();
  tap(wardrobe + "BacksEditor/Exit");
  tap(wardrobe + "Top/Close");
  EXPECT_TRUE(waitText(menuUi + "TopBar/Coins/Text", "1850")) << screen();

  // The request to delete the account: sent, and the player stays signed in.
  tap(menuUi + "TopBar/Settings");
  ASSERT_TRUE(waitFor([&] { return shown("Canvas/Slots/Settings/SettingPanel/Box/DeleteAccount"); })) << screen();
  tap("Canvas/Slots/Settings/SettingPanel/Box/DeleteAccount");
  EXPECT_EQ(dialogText(), "DELETE YOUR ACCOUNT FOR GOOD? YOUR PROGRESS CANNOT BE RESTORED.");
  answerDialog(true);
  ASSERT_EQ(expected("deleteAccount"), "");
  EXPECT_TRUE(toastShows("Your request to delete the account has been sent.")) << screen();
  tap("Canvas/Slots/Settings/SettingPanel/Box/Close");
  EXPECT_TRUE(shown(menuUi));

  // A rating search the server refuses: its reason, and the search is stopped.
  tap(menuUi + "StartSearch");
  ASSERT_TRUE(waitFor([&] { return shownUnder("Canvas/Slots/GameStyles", "Rating"); })) << screen();
  tap(*shownUnder("Canvas/Slots/GameStyles", "Rating"));
  ASSERT_EQ(expected("addSearcher"), "");
  ASSERT_EQ(sentBy("addSearcherResult"), "");
  EXPECT_TRUE(toastShows("The search is closed for the night")) << screen();
  ASSERT_EQ(expected("removeSearcher"), "");
  EXPECT_TRUE(shown(menuUi + "StartSearch"));
  EXPECT_FALSE(shown(menuUi + "StopSearch"));

  expectServerStepsPassed();
  expectNoGuardLines();
}

// Sign-in, a search, a match; the connection is lost in the night. The client goes back to the
// sign-in with the lost-connection message, signs in again over a new connection, and plays a new
// match to its end and back to the menu.
TEST_F(MenuScenarioTest, ConnectionLostInAMatch) {
  start("connection_lost");
  enterMenu();
  searchForMatch();
  ASSERT_EQ(expected("gameLoaded"), "");
  sheriffChecks(5, false);
  ASSERT_EQ(reached("drop", ""), "");

  // Cut in the middle of the night: back to the sign-in of the menu scene.
  ASSERT_TRUE(waitFor([&] {
    return game->activeSceneName() == "Menu" && shown(loginUi + "LoginPanel/ReturnInGameButton");
  })) << screen();
  EXPECT_TRUE(toastShows("The connection to the server was lost")) << screen();
  EXPECT_FALSE(shown(menuUi));
  EXPECT_FALSE(shown(loginUi + "LoginPanel/DesktopTestButton"));

  // The same account again, on a new connection, and a whole match.
  tap(loginUi + "LoginPanel/ReturnInGameButton");
  ASSERT_EQ(reached("accept", "", 2, 60s), "");
  ASSERT_EQ(expected("login", 2), "");
  ASSERT_TRUE(waitFor([&] { return shown(menuUi); })) << screen();
  ASSERT_EQ(expected("joinChatChannel", 2), "");
  searchForMatch();
  ASSERT_EQ(expected("gameLoaded", 2), "");
  sheriffChecks(5, true);
  townVotesFor(5);
  EXPECT_EQ(textAt("Canvas/EndGame/Panel1/Text"), "The town has won");
  leaveEndScreens("Well played!");
  ASSERT_EQ(expected("joinChatChannel", 3), "");
  EXPECT_TRUE(waitText(menuUi + "TopBar/Coins/Text", "3350")) << screen();

  expectServerStepsPassed();
  expectNoGuardLines();
}

// A game with a friend: asked for from the friends list while the friend is busy (the server's
// answer shown), then the friend's own requests to play, refused and accepted, and the match played
// to its end. The won match, with the friend's record and the review prompt, shows in the menu.
TEST_F(MenuScenarioTest, FriendGame) {
  // The phone's store, answered by the test.
  auto store = std::make_shared<services::ScriptedStoreReview>();
  ReviewManagerScript::setServiceFactory([store] { return store; });
  start("friend_game");
  enterMenu();
  EXPECT_TRUE(waitText(menuUi + "TopBar/Friends/NewMessages/Count", "1")) << screen();

  tap(menuUi + "TopBar/Friends");
  ASSERT_TRUE(waitFor([&] { return rowWith(friendRows, "Vera") && rowWith(friendRows, "Lev"); })) << screen();
  EXPECT_EQ(game.textOf(*activeNamed(rowWith(friendRows, "Vera"), "NewMessage")), "1");
  EXPECT_TRUE(activeNamed(rowWith(friendRows, "Lev"), "Offline"));
  tap(*rowWith(friendRows, "Vera"));
  ASSERT_EQ(expected("ReadMessage"), "");
  EXPECT_EQ(textAt(friendInfo + "Nick"), "Vera");
  EXPECT_EQ(textAt(friendInfo + "Wins"), "Wins: 2");
  EXPECT_EQ(textAt(friendInfo + "Loose"), "Losses: 1");
  EXPECT_TRUE(game.findText("Vera: Up for a game tonight?")) << screen();
  EXPECT_FALSE(activeNamed(rowWith(friendRows, "Vera"), "NewMessage"));
  EXPECT_FALSE(shown(menuUi + "TopBar/Friends/NewMessages"));

  // Asked for: the friend is busy.
  tap(friendInfo + "PlayWithFriend");
  EXPECT_EQ(dialogText(), "INVITE THIS FRIEND TO A GAME?");
  answerDialog(true);
  ASSERT_EQ(expected("PlayWithFriend"), "");
  ASSERT_EQ(sentBy("PlayWithFriendResult"), "");
  EXPECT_TRUE(toastShows("Vera is in a match right now")) << screen();

  // The friend asks: no, then yes.
  EXPECT_EQ(dialogText(), "VERA INVITES YOU TO A GAME");
  answerDialog(false);
  ASSERT_EQ(expected("FriendSolutionTOPlay"), "");
  EXPECT_EQ(dialogText(), "VERA INVITES YOU TO A GAME");
  answerDialog(true);
  ASSERT_EQ(expected("FriendSolutionTOPlay", 2), "");
  enterMatch();
  ASSERT_EQ(expected("gameLoaded"), "");
  sheriffChecks(5, true);
  townVotesFor(5);
  leaveEndScreens("Well played!");

  // Won at rating 4 with no review made yet: the review prompt, over the store's review flow;
  // the prompt goes when the flow ends.
  ASSERT_EQ(expected("reviewMade"), "");
  ASSERT_TRUE(waitFor([&] { return shown("Canvas/Slots/Review/RevewPlease/Box/Review"); })) << screen();
  ASSERT_TRUE(waitFor([&] { return store->answerRequest(services::ReviewErrorCode::NoError); })) << screen();
  ASSERT_TRUE(waitFor([&] { return store->answerLaunch(services::ReviewErrorCode::NoError); })) << screen();
  EXPECT_TRUE(waitFor([&] { return !shown("Canvas/Slots/Review/RevewPlease"); })) << screen();
  EXPECT_TRUE(game.logged("Review request sent"));
  EXPECT_TRUE(waitText(menuUi + "TopBar/Coins/Text", "3350")) << screen();
  // The match against the friend counts on the friend's record.
  tap(menuUi + "TopBar/Friends");
  ASSERT_TRUE(waitFor([&] { return rowWith(friendRows, "Vera"); })) << screen();
  tap(*rowWith(friendRows, "Vera"));
  ASSERT_EQ(expected("ReadMessage", 2), "");
  EXPECT_EQ(textAt(friendInfo + "Wins"), "Wins: 3");
  EXPECT_EQ(textAt(friendInfo + "Loose"), "Losses: 1");

  expectServerStepsPassed();
  expectNoGuardLines();
}

// The friends panel: a friend added by nick and one whose request is accepted, friends coming
// online and going offline, a conversation with its messages both ways and a line to the general
// chat, a friend removed; a message that comes while the panel is closed, opened from its pop-up.
TEST_F(MenuScenarioTest, FriendsTour) {
  start("friends_tour");
  enterMenu();
  EXPECT_TRUE(waitText(menuUi + "TopBar/Friends/NewMessages/Count", "2")) << screen();

  const std::string chat = friendInfo + "ChatSlot/Chat/";
  tap(menuUi + "TopBar/Friends");
  ASSERT_TRUE(waitFor([&] { return rowNames(friendRows).size() == 2; })) << screen();
  EXPECT_EQ(rowNames(friendRows), (std::vector<std::string>{"Vera", "Lev"}));
  EXPECT_EQ(game.textOf(*activeNamed(rowWith(friendRows, "Vera"), "NewMessage")), "2");

  // Added by nick, and a request accepted.
  tap(friendRows + "/AddFriend");
  typeInto(friendsPanel + "WindowAddFriend/Box/Nick", "Oskar");
  tap(friendsPanel + "WindowAddFriend/Box/Send");
  ASSERT_EQ(expected("AddFriend"), "");
  EXPECT_FALSE(shown(friendsPanel + "WindowAddFriend"));
  ASSERT_EQ(sentBy("newFriend"), "");
  ASSERT_TRUE(waitFor([&] { return rowWith(friendRows, "Oskar"); })) << screen();
  EXPECT_TRUE(activeNamed(rowWith(friendRows, "Oskar"), "Offline"));
  EXPECT_EQ(dialogText(), "MIRA WANTS TO BE YOUR FRIEND");
  answerDialog(true);
  ASSERT_EQ(expected("AcceptFriendship"), "");
  ASSERT_EQ(sentBy("friendOnlineOffline"), "");
  // Lev comes online (the row order alone does not tell it: he stands third either way); online
  // friends first, each group in its order.
  EXPECT_TRUE(waitFor([&] {
    GameObject* lev = rowWith(friendRows, "Lev");
    return lev && activeNamed(lev, "Online");
  })) << screen();
  EXPECT_EQ(rowNames(friendRows), (std::vector<std::string>{"Vera", "Mira", "Lev", "Oskar"}));

  // A conversation: the history read, a message each way, a line to the general chat.
  tap(*rowWith(friendRows, "Vera"));
  ASSERT_EQ(expected("ReadMessage"), "");
  EXPECT_TRUE(game.findText("Tester: Hi Vera!")) << screen();
  EXPECT_TRUE(game.findText("Vera: Are you there?")) << screen();
  EXPECT_FALSE(activeNamed(rowWith(friendRows, "Vera"), "NewMessage"));
  EXPECT_FALSE(shown(menuUi + "TopBar/Friends/NewMessages"));
  typeInto(chat + "Input", "See you at nine");
  tap(chat + "Send");
  EXPECT_TRUE(game.findText("Tester: See you at nine")) << screen();
  ASSERT_EQ(expected("newMessageToFriend"), "");
  ASSERT_EQ(sentBy("newMessageToFriend"), "");
  EXPECT_TRUE(waitFor([&] { return game.findText("Vera: Deal!"); })) << screen();
  // No button of the conversation sends to the general chat (nothing would show the line); the
  // operation stays for a control that does.
  EXPECT_EQ(game.tryFind(chat + "SendToAll"), nullptr);
  typeInto(chat + "Input", "Anyone for a duel?");
  game.get<Chat>(chat.substr(0, chat.size() - 1)).SendMessage();
  ASSERT_EQ(expected("sendMessageChat"), "");
  EXPECT_EQ(textAt(chat + "Input/Text"), "");

  // A friend removed: the row goes when the server confirms.
  tap(*rowWith(friendRows, "Oskar"));
  ASSERT_EQ(expected("ReadMessage", 2), "");
  EXPECT_EQ(textAt(friendInfo + "Nick"), "Oskar");
  tap(friendInfo + "DeleteFriend");
  EXPECT_EQ(dialogText(), "REMOVE THIS PLAYER FROM YOUR FRIENDS?");
  answerDialog(true);
  ASSERT_EQ(expected("DeleteFriend"), "");
  ASSERT_EQ(sentBy("deleteFriend"), "");
  EXPECT_TRUE(waitFor([&] {
    return rowNames(friendRows) == std::vector<std::string>{"Vera", "Mira", "Lev"};
  })) << testing::PrintToString(rowNames(friendRows));
  tap(friendsPanel + "Close");

  // While searching, a message with the panel closed: its pop-up opens the conversation.
  tap(menuUi + "StartSearch");
  ASSERT_TRUE(waitFor([&] { return shownUnder("Canvas/Slots/GameStyles", "Rating"); })) << screen();
  tap(*shownUnder("Canvas/Slots/GameStyles", "Rating"));
  ASSERT_EQ(expected("addSearcher"), "");
  ASSERT_EQ(sentBy("newMessageToFriend", 2), "");
  const std::string popup = "Canvas/Slots/Friends/FriendMessage/";
  ASSERT_TRUE(waitText(popup + "Text", "Good luck in the search!")) << screen();
  EXPECT_EQ(textAt(popup + "Nick"), "Lev");
  EXPECT_TRUE(shown(menuUi + "StopSearch"));
  tap(popup + "OpenChat");
  ASSERT_EQ(expected("ReadMessage", 3), "");
  EXPECT_EQ(textAt(friendInfo + "Nick"), "Lev");
  EXPECT_TRUE(waitFor([&] { return game.findText("Lev: Good luck in the search!"); })) << screen();
  tap(friendsPanel + "Close");
  tap(menuUi + "StopSearch");
  ASSERT_EQ(expected("removeSearcher"), "");
  EXPECT_TRUE(shown(menuUi + "StartSearch"));

  // A friend goes offline: among the offline ones, first.
  ASSERT_EQ(sentBy("friendOnlineOffline", 2), "");
  tap(menuUi + "TopBar/Friends");
  EXPECT_TRUE(waitFor([&] {
    return rowNames(friendRows) == std::vector<std::string>{"Mira", "Lev", "Vera"};
  })) << testing::PrintToString(rowNames(friendRows));
  EXPECT_TRUE(activeNamed(rowWith(friendRows, "Vera"), "Offline"));

  expectServerStepsPassed();
  expectNoGuardLines();
}

// The duel list: the players looking for a duel, an invitation refused, one's own invitation
// declined by the other player, an invitation accepted, and the list left.
TEST_F(MenuScenarioTest, DuelTour) {
  start("duel_tour");
  enterMenu();
  const std::string chooser = "Canvas/Slots/GameStyles/PanelChooseGameStyle/Box/";
  tap(menuUi + "StartSearch");
  ASSERT_TRUE(waitFor([&] { return shown(chooser + "Styles/Duel"); })) << screen();
  EXPECT_EQ(textAt(chooser + "Styles/Tournament/Games"), "2/5");
  tap(chooser + "Styles/Duel");
  ASSERT_EQ(expected("enterfindPlayerToDuel"), "");
  ASSERT_EQ(sentBy("playersInFindCome"), "");
  const std::string list = chooser + "FindPlayer/List/Viewport/Content";
  // By name, from the last; the player's own entry and one without a name are left out.
  ASSERT_TRUE(waitFor([&] { return shown(list) && shown(list)->childCount() == 2; })) << screen();
  EXPECT_EQ(game.textOf(*shown(list)->child(0).findChild("Nick")), "Nadia");
  EXPECT_EQ(game.textOf(*shown(list)->child(1).findChild("Nick")), "Lev");
  EXPECT_EQ(game.textOf(*shown(list)->child(1).findChild("Percent")), "56%");
  EXPECT_FALSE(shown(chooser + "FindPlayer/Wait"));

  EXPECT_EQ(dialogText(), "PLAYER NADIA CHALLENGES YOU TO A DUEL. ACCEPT?");
  answerDialog(false);
  ASSERT_EQ(expected("declineInvite"), "");
  tap(*activeNamed(&shown(list)->child(1), "Button"));
  ASSERT_EQ(expected("sendInviteToPlayer"), "");
  // Declined: the wait for the answer ends, so the next invitation is asked again.
  ASSERT_EQ(sentBy("declineInvite"), "");
  EXPECT_TRUE(waitFor([&] { return !shown(chooser + "FindPlayer/WaitAnswer"); })) << screen();
  EXPECT_EQ(dialogText(), "PLAYER NADIA CHALLENGES YOU TO A DUEL. ACCEPT?");
  answerDialog(true);
  ASSERT_EQ(expected("acceptInvite"), "");
  tap(chooser + "FindPlayer/Exit");
  ASSERT_EQ(expected("exitfindPlayerToDuel", 2), "");
  EXPECT_FALSE(shown(chooser));
  EXPECT_TRUE(shown(menuUi + "StartSearch"));

  expectServerStepsPassed();
  expectNoGuardLines();
}

}  // namespace
