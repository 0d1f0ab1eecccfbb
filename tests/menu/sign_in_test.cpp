/*
 * Plays sign-ins and searches against a scripted server. A typical test taps a button, lets the
 * server accept the link, waits for the frame the client sends, submits a reply and runs the
 * engine until the screen shows the outcome. The accept comes before the wait for the login frame,
 * which needs an open link. Google and Apple answers are scripted as well. The tests also look at
 * the state that outlives a scene: the MyParametrs statics and the stored AuthMetod.
 */
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "menu_fixture.h"

namespace {

const std::string panel = "Canvas/LoginController/LoginUI/LoginPanel/";

// Builds the exact text of a login frame, so the order of the keys matters. Values are inserted
// unescaped, and isFirstGameEnd is a bare number: with 3 the frame ends in "isFirstGameEnd":3}].
std::string loginFrame(const std::string& method, const std::string& platform, const std::string& email,
                       const std::string& fullName, const std::string& token, int isFirstGameEnd) {
  return R"(42["login",{"version":")" + std::string(engine::Device::version()) + R"(","authMethod":")" + method +
         R"(","platform":")" + platform + R"(","email":")" + email + R"(","fullName":")" + fullName + R"(","token":")" +
         token + R"(","isFirstGameEnd":)" + std::to_string(isFirstGameEnd) + "}]";
}

TEST_F(MenuFixture, DesktopTestSignInOpensTheMenuWithTheProfile) {
  signInWithDesktopTest();
  // The whole list is compared, so a second login frame would fail here too.
  EXPECT_EQ(sent("login"),
            std::vector<std::string>{loginFrame("desktopTest", "ANDROID_PLATFORM", "", "", "lantern451", 3)});
  EXPECT_EQ(MyParametrs::nick, "Ivan");
  EXPECT_EQ(MyParametrs::money, 1500);
  EXPECT_EQ(MyParametrs::mirnieWin, 4);
  EXPECT_EQ(MyParametrs::howManyEducationGameShouldBe, 0);
  EXPECT_EQ(MyParametrs::friends.size(), 1u);
  EXPECT_EQ(LoginController::readAuthMetod(), "desktopTest");
  EXPECT_FALSE(shown("Canvas/LoginController"));
  EXPECT_EQ(game.textOf("Canvas/Menu/MenuUI/TopBar/Nick"), "Ivan");
  EXPECT_EQ(game.textOf("Canvas/Menu/MenuUI/TopBar/Coins/Text"), "1500");
  ASSERT_TRUE(waitSent("joinChatChannel"));
  EXPECT_EQ(sent("joinChatChannel")[0], R"(42["joinChatChannel"])");
  // The token belongs in the frame but must not appear in the log's Info lines.
  for (const auto& line : game.log().texts(engine::LogLevel::Info))
    EXPECT_EQ(line.find("lantern451"), std::string::npos) << line;
}

TEST_F(MenuFixture, GoogleAndAppleSignInSendTheirRows) {
  loadMenu();
  ASSERT_TRUE(runUntil([&] { return shown(panel + "GoogleButton"); }));
  EXPECT_TRUE(shown(panel + "AppleButton"));  // the scripted device supports Sign in with Apple
  game.click(panel + "GoogleButton");
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  // The request has to be pending before requests[0] may be read.
  ASSERT_TRUE(runUntil([&] { return google->pending() == 1; }));
  // A tap on the button asks openly; the sign-in from a stored method, tested further down, asks
  // silently.
  EXPECT_FALSE(google->requests[0].silent);
  EXPECT_TRUE(google->requests[0].requestServerAuth);
  google->answer("google-id-token");
  ASSERT_TRUE(waitSent("login"));
  EXPECT_EQ(sent("login")[0], loginFrame("GOOGLE", "ANDROID_PLATFORM", "", "", "google-id-token", 3));
  for (const auto& line : game.log().texts(engine::LogLevel::Info))
    EXPECT_EQ(line.find("google-id-token"), std::string::npos) << line;

  // Apple over the same open link: the quick login fails, the full login gives the credential.
  services::ScriptedAppleSignIn::Outcome granted;
  // The absent name goes out as an empty fullName in the frame.
  granted.credential = services::AppleCredential{true, "a@b.c", std::nullopt, "apple-code"};
  // An Outcome without a credential is a failure, which makes the client go on to the full login.
  apple->quickOutcomes.push_back({});
  apple->fullOutcomes.push_back(granted);
  parts.login->startConnect(LoginController::strAPPLE, false);
  // Login frames are counted from the start of the test, so Apple's is the second.
  ASSERT_TRUE(waitSent("login", 2));
  // The platform follows the sign-in method, not the device: on this one scripted device GOOGLE
  // sends ANDROID_PLATFORM and APPLE sends IOS_PLATFORM.
  EXPECT_EQ(sent("login")[1], loginFrame("APPLE", "IOS_PLATFORM", "a@b.c", "", "apple-code", 3));
  EXPECT_TRUE(apple->lastAskedFullName && apple->lastAskedEmail);
  for (const auto& line : game.log().texts(engine::LogLevel::Info))
    EXPECT_EQ(line.find("apple-code"), std::string::npos) << line;
}

TEST_F(MenuFixture, ProviderRefusalsClearTheMethodAndShowTheButtons) {
  loadMenu();
  // Stored beforehand, so that the empty method below proves it was cleared and not just never
  // written.
  FileReader::WriteString("AuthMetod", "GOOGLE");
  parts.login->startConnect(LoginController::strGOOGLE, false);
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(runUntil([&] { return google->pending() == 1; }));
  // An answer without a token stands for Google's refusal.
  google->answer(std::nullopt);
  game.frames(2);
  EXPECT_EQ(LoginController::readAuthMetod(), "");
  EXPECT_TRUE(shown(panel + "GoogleButton"));
  EXPECT_TRUE(game.findText("Login error"));
  EXPECT_EQ(google->signOuts, 1);

  services::ScriptedAppleSignIn::Outcome canceled;
  canceled.error.code = services::AppleErrorCode::Canceled;
  apple->quickOutcomes.push_back({});
  apple->fullOutcomes.push_back(canceled);
  // No second accept is given, as Apple's step runs over the link opened for Google.
  parts.login->startConnect(LoginController::strAPPLE, false);
  ASSERT_TRUE(runUntil([&] { return game.findText("Canceled") != nullptr; }));
  EXPECT_TRUE(runUntil([&] { return !parts.login->_socket->IsConnected(); }));  // the Apple refusal closes the link
  // Neither refusal may lead to a login frame, although the link was open.
  EXPECT_TRUE(sent("login").empty());
}

TEST_F(MenuFixture, FirstSignInAsksForTheNickAndShowsItsRefusal) {
  loadMenu();
  ASSERT_TRUE(runUntil([&] { return shown(panel + "GuestStart/FastGameButton"); }));
  game.click(panel + "GuestStart/FastGameButton");
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(waitSent("login"));
  EXPECT_EQ(sent("login")[0], loginFrame("Single", "YANDEX_PLATFORM", "", "", "", 3));
  // The profile arrives with an empty nick, which opens the nickname panel instead of the menu.
  server->submit(resultLogin(profile("", 3, true)));
  const std::string nick = "Canvas/LoginController/LoginUI/CreateAccount";
  ASSERT_TRUE(runUntil([&] { return shown(nick); }));
  EXPECT_FALSE(shown(panel + "Wait"));
  // Create stays locked while the field is empty and unlocks once a nick is typed.
  EXPECT_FALSE(game.get<engine::Button>(nick + "/Box/Create").interactable);
  game.click(nick + "/Box/Nick");
  game.type("Boss");
  EXPECT_TRUE(game.get<engine::Button>(nick + "/Box/Create").interactable);
  game.click(nick + "/Box/Create");
  ASSERT_TRUE(waitSent("insertPlayerInfo"));
  EXPECT_EQ(
      sent("insertPlayerInfo")[0],
      R"(42["insertPlayerInfo",{"nick":"Boss","dekor":{"DekorBack":"1000","DekorDoor":"504","DekorLight":"700"}}])");
  // A result of 1 refuses the nick and brings the text to show; 0 accepts it and brings the
  // profile.
  server->submit(R"({"send":"resultInsertNick","data":{"result":1,"errText":"The nick is taken"}})");
  ASSERT_TRUE(runUntil([&] { return game.findText("The nick is taken") != nullptr; }));
  // After a refusal the button must work again, or the player could not try another nick.
  EXPECT_TRUE(game.get<engine::Button>(nick + "/Box/Create").interactable);
  // Submitted without a second tap on Create: the client acts on the reply as it comes.
  server->submit(R"({"send":"resultInsertNick","data":{"result":0,"userInfo":)" + profile("Boss", 1) + "}}");
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Menu/MenuUI"); }));
  EXPECT_EQ(MyParametrs::nick, "Boss");
}

TEST_F(MenuFixture, TrainingGamesDueKeepTheSpinnerAndGameStartLoadsTheGame) {
  loadMenu();
  ASSERT_TRUE(runUntil([&] { return shown(panel + "DesktopTestButton"); }));
  game.click(panel + "DesktopTestButton");
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(waitSent("login"));
  // With two training games due the menu stays hidden behind the spinner. With one due it opens,
  // as TrainingGamesDueSearchAtOnceAndShowTheSearch shows.
  server->submit(resultLogin(profile("Ivan", 2)));
  ASSERT_TRUE(runUntil([&] { return !MyParametrs::nick.empty(); }));
  // The nick is set by now; two more frames give a wrongly opened menu the chance to appear.
  game.frames(2);
  EXPECT_FALSE(shown("Canvas/Menu"));
  EXPECT_TRUE(shown(panel + "Wait"));
  server->submit(R"({"send":"gameStart","data":{"allCitizen":[],"dekorOfPlayer":"Ivan"}})");
  ASSERT_TRUE(runUntil([&] { return game->activeSceneName() == "Game"; }));
  // The room is kept in a static, so it survives the change from the menu scene to the game scene.
  EXPECT_EQ(MyParametrs::roomFromServer.field("dekorOfPlayer").text(), "Ivan");
  // Sent on the way into the game even though this test never taps the search.
  ASSERT_TRUE(waitSent("removeSearcher"));
}

TEST_F(MenuFixture, SearchFromAddSearcherToGameStart) {
  signInWithDesktopTest();
  game.click("Canvas/Menu/MenuUI/StartSearch");
  ASSERT_TRUE(waitSent("addSearcher"));
  // The five roles of each team go out in order under numbered keys, _0 to _4, and the whole frame
  // must match.
  EXPECT_EQ(
      sent("addSearcher")[0],
      R"(42["addSearcher",{"mafiaSet_0":"don","mafiaSet_1":"mafiaKill","mafiaSet_2":"vor","mafiaSet_3":"putana",)"
      R"("mafiaSet_4":"lawyer","mirnieSet_0":"sherif","mirnieSet_1":"doctor","mirnieSet_2":"mirnie","mirnieSet_3":"bodyguard",)"
      R"("mirnieSet_4":"witness","dekor":{"DekorBack":"1000","DekorDoor":"504","DekorLight":"700"},"style":1,"version":")" +
          std::string(engine::Device::version()) + R"("}])");
  EXPECT_TRUE(shown("Canvas/Menu/MenuUI/StopSearch"));
  // Slightly over two seconds, so the clock has surely passed its second tick and is far from the
  // third.
  game.seconds(2.05);
  EXPECT_EQ(game.textOf("Canvas/Menu/MenuUI/TimeWait"), "00:02");
  server->submit(R"({"send":"gameStart","data":{"allCitizen":[]}})");
  ASSERT_TRUE(runUntil([&] { return game->activeSceneName() == "Game"; }));
  ASSERT_TRUE(waitSent("removeSearcher"));
  EXPECT_EQ(sent("removeSearcher")[0], R"(42["removeSearcher"])");
  // The counterpart of the joinChatChannel sent after the sign-in.
  ASSERT_TRUE(waitSent("leaveChatChannel"));
}

TEST_F(MenuFixture, NotFiveRolesShowsTheToastAndSendsNothing) {
  signInWithDesktopTest();
  // The cast is unchecked and relies on the fixture having put a FixedTeam here. Dropping one role
  // leaves the team a role short of five.
  static_cast<FixedTeam*>(parts.menu->_panelMirnie.get())->roles.pop_back();
  game.click("Canvas/Menu/MenuUI/StartSearch");
  game.frames(5);
  EXPECT_TRUE(game.findText(txt::notAllRoleSelect()));
  EXPECT_TRUE(sent("addSearcher").empty());
}

TEST_F(MenuFixture, SilentSignInOnStartFromTheStoredMethod) {
  game.loadScene("Menu");  // makes the data folder usable, then start afresh with a stored method
  FileReader::WriteString("AuthMetod", "GOOGLE");
  game.loadScene("Menu");
  game.frames(2);
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(runUntil([&] { return google->pending() == 1; }));
  // Nobody tapped a button, so the provider is asked silently, and the spinner stands in place of
  // the buttons.
  EXPECT_TRUE(google->requests.back().silent);
  EXPECT_FALSE(shown(panel + "GoogleButton"));
  EXPECT_TRUE(shown(panel + "Wait"));
}

TEST_F(MenuFixture, AnUnknownStoredMethodShowsTheButtons) {
  game.loadScene("Menu");
  FileReader::WriteString("AuthMetod", "STEAM");
  game.loadScene("Menu");
  // The server is given no accept here: the buttons must come back from the stored value alone.
  game.frames(3);
  EXPECT_FALSE(shown(panel + "Wait"));
  EXPECT_TRUE(shown(panel + "ReturnInGameButton"));
}

TEST_F(MenuFixture, NoConnectWithinFifteenSecondsGivesUp) {
  // The server holds the connection back, so the tap leaves the client waiting until its own limit
  // runs out.
  server->run(R"({"holdConnect":true})");
  loadMenu();
  ASSERT_TRUE(runUntil([&] { return shown(panel + "DesktopTestButton"); }));
  game.click(panel + "DesktopTestButton");
  EXPECT_TRUE(parts.login->connectTimeoutRunning());
  // The two steps lie on either side of the limit: at 14.5 seconds the spinner still turns, at
  // 15.5 the client has given up.
  game.seconds(14.5);
  EXPECT_TRUE(shown(panel + "Wait"));
  game.seconds(1);
  EXPECT_TRUE(game.findText(txt::cannotConnect()));
  EXPECT_FALSE(shown(panel + "Wait"));
  EXPECT_TRUE(shown(panel + "DesktopTestButton"));
  EXPECT_TRUE(runUntil([&] { return !parts.login->_socket->IsConnected(); }));
}

// A refused sign-in (any err but 0) shows the server's reason, or a general text when it gives none,
// closes the link and brings the sign-in buttons back; the next try signs in over a new connection.
TEST_F(MenuFixture, ARefusedSignInShowsWhyAndTheButtonsAgain) {
  // Looked up in the tables rather than written out, so the test holds for whichever language is
  // in use.
  const std::string general = Texts::get("Login_Code", "TryOneMore");
  struct Case {
    const char* reply;
    std::string toast;
  };
  // A missing, an empty and a null errorText all count as no reason given.
  const Case cases[] = {
      {R"({"err":1,"errorText":"banned"})", "banned"},
      {R"({"err":1})", general},
      {R"({"err":1,"errorText":""})", general},
      {R"({"err":2,"errorText":"The server is full"})", "The server is full"},  // a code the client does not know
      {R"({"err":-7,"errorText":null})", general},
  };
  loadMenu();
  // Frames add up over the whole test: the five refusals wait for logins 1 to 5, the final sign-in
  // for the sixth.
  std::size_t logins = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    ASSERT_TRUE(runUntil([&] { return shown(panel + "DesktopTestButton"); }));
    game.click(panel + "DesktopTestButton");
    ASSERT_EQ(server->run(R"({"accept":true})"), "");
    ASSERT_TRUE(waitSent("login", ++logins));
    // Neighbouring cases expect the same general text, so a toast left from the case before would
    // pass unnoticed.
    parts.login->_errrorMessage->_text->setText("");
    server->submit(std::string(R"({"send":"resultLogin","data":)") + c.reply + "}");
    ASSERT_TRUE(runUntil([&] { return shown(panel + "DesktopTestButton"); }));
    EXPECT_TRUE(shown("Canvas/ErrorMessage"));
    EXPECT_EQ(game.textOf("Canvas/ErrorMessage/Text"), c.toast);
    EXPECT_FALSE(shown(panel + "Wait"));
    EXPECT_TRUE(runUntil([&] { return !parts.login->_socket->IsConnected(); }));
    // A refused method is not kept, whereas the accepted sign-in at the end stores it.
    EXPECT_EQ(LoginController::readAuthMetod(), "");
  }
  game.click(panel + "DesktopTestButton");
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(waitSent("login", ++logins));
  server->submit(resultLogin(profile("Ivan")));
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Menu/MenuUI"); }));
  EXPECT_EQ(LoginController::readAuthMetod(), "desktopTest");
}

// While training games are due the search needs no style: one tap searches a rating game, with the
// stop button and the search clock, and cannot send a second request.
TEST_F(MenuFixture, TrainingGamesDueSearchAtOnceAndShowTheSearch) {
  loadMenu();
  ASSERT_TRUE(runUntil([&] { return shown(panel + "DesktopTestButton"); }));
  game.click(panel + "DesktopTestButton");
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(waitSent("login"));
  server->submit(resultLogin(profile("Ivan", 1)));
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Menu/MenuUI"); }));
  ASSERT_EQ(MyParametrs::howManyEducationGameShouldBe, 1);
  game.click("Canvas/Menu/MenuUI/StartSearch");
  ASSERT_TRUE(waitSent("addSearcher"));
  EXPECT_NE(sent("addSearcher")[0].find(R"("style":1,)"), std::string::npos);
  // The fixture's chooser counts its openings; zero means the style was never asked for.
  EXPECT_EQ(static_cast<PickingChooser*>(parts.menu->_panelChooseGameStyle.get())->shows, 0);
  EXPECT_FALSE(shown("Canvas/Menu/MenuUI/StartSearch"));
  EXPECT_TRUE(shown("Canvas/Menu/MenuUI/StopSearch"));
  EXPECT_TRUE(parts.menu->searchClockRunning());
  game.seconds(2.05);
  EXPECT_EQ(game.textOf("Canvas/Menu/MenuUI/TimeWait"), "00:02");
  // A real pause, since game time alone gives a second request no real time to reach the server.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(sent("addSearcher").size(), 1u);
  game.click("Canvas/Menu/MenuUI/StopSearch");
  ASSERT_TRUE(waitSent("removeSearcher"));
  // Stopping swaps the buttons back and halts the clock, so a new search can begin.
  EXPECT_TRUE(shown("Canvas/Menu/MenuUI/StartSearch"));
  EXPECT_FALSE(parts.menu->searchClockRunning());
}

TEST_F(MenuFixture, ALostConnectionReturnsToTheSignInWithItsMessage) {
  signInWithDesktopTest();
  // Taken before the drop, so that the wait below can tell the reloaded scene from the one signed
  // in to.
  const int loads = menuLoads;
  server->submit(R"({"drop":true})");
  ASSERT_TRUE(runUntil([&] { return menuLoads > loads && shown("Canvas/LoginController/LoginUI"); }));
  game.frames(2);
  EXPECT_TRUE(game.findText(txt::connectionDisconnect()));
  EXPECT_TRUE(shown(panel + "ReturnInGameButton"));
  // Signing in again over the same link.
  game.click(panel + "ReturnInGameButton");
  // The drop ended the earlier connection, so the server has to accept once more.
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(waitSent("login", 2));
}

TEST_F(MenuFixture, LogOutReturnsToTheButtonsWithoutTheGuestStart) {
  signInWithDesktopTest();
  const int loads = menuLoads;
  game.click("Canvas/Menu/MenuUI/TopBar/Logout");
  ASSERT_TRUE(runUntil([&] { return menuLoads > loads && shown(panel + "DesktopTestButton"); }));
  EXPECT_EQ(LoginController::readAuthMetod(), "");
  EXPECT_FALSE(Main::isLogoutByPlayer);
  // This message is what tells a lost connection from a logout: the same return to the sign-in,
  // but without the toast.
  EXPECT_FALSE(game.findText(txt::connectionDisconnect()));
  EXPECT_TRUE(shown(panel + "DesktopTestButton"));
  // Hidden after a logout, while a first start offers it, as
  // FirstSignInAsksForTheNickAndShowsItsRefusal shows.
  EXPECT_FALSE(shown(panel + "GuestStart/FastGameButton"));
}

// Also a sign-in over a link that is already open: its connect step runs at once.
TEST_F(MenuFixture, ADamagedTrainingFileCountsThreeGames) {
  loadMenu();
  // Empty text, letters and a lone line break cannot be read as a count and give 3; a proper "1"
  // is taken as it is.
  const char* contents[] = {"", "x2", "\n", "1"};
  const char* expected[] = {"3", "3", "3", "1"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(contents[i]);
    FileReader::WriteStringNoLine("isFirstGameEnd", contents[i]);
    // Cleared in each pass, so the number in the frame cannot be left over from the pass before.
    MyParametrs::howManyEducationGameShouldBe = 0;
    parts.login->startConnect(LoginController::SINGLE, true);
    // One accept serves all four passes, because the later ones find the link open.
    if (i == 0) ASSERT_EQ(server->run(R"({"accept":true})"), "");
    ASSERT_TRUE(waitSent("login", static_cast<std::size_t>(i) + 1));
    // The closing brace is part of the search, so 1 would not match a longer number such as 10.
    EXPECT_NE(sent("login").back().find(std::string(R"("isFirstGameEnd":)") + expected[i] + "}"), std::string::npos);
    // The timeout must be off in the later passes too, where no new connection is made that could
    // stop it.
    EXPECT_FALSE(parts.login->connectTimeoutRunning());
  }
}

}  // namespace
