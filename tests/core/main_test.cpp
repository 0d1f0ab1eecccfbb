/*
 * Covers what Main does for the whole game: fitting the camera to the screen, surviving scene
 * loads, passing on messages from friends and reacting to a lost connection. The camera tests
 * change the screen size and run a frame before they read the viewport. The message and disconnect
 * tests register small fake "Menu" and "Game" scenes, because Main's static handlers act according
 * to what the active scene contains. Friends, socket and the remembered menu controller are
 * static, so the fixtures reset those they use.
 */
#include "core/state/Main.h"

#include "core/screens/ILoginController.h"

#include <gtest/gtest.h>

#include "core/state/MyParametrs.h"
#include "engine/render/camera.h"
#include "support/test_engine.h"

namespace {

struct RecordedMessage {
  std::string name, color, text;
  friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

// Records the calls instead of drawing, so a test can compare whole messages and their order.
class FakeFriendsPanel : public IFriendsPanel {
 public:
  void AddNewMessage(const std::string& name, const std::string& colorName, const std::string& text) override {
    messages.push_back({name, colorName, text});
  }
  std::vector<RecordedMessage> messages;
};

class FakeMenuController : public IMenuController {
 public:
  IFriendsPanel* friendsPanel() override { return panel; }
  // Null until a scene or a test sets it; a test uses null to make showing a message fail.
  IFriendsPanel* panel = nullptr;
};

engine::TestEngineOptions onScreen(engine::ScreenSize screen) {
  engine::TestEngineOptions options;
  options.screen = screen;
  return options;
}

struct LetterboxCase {
  engine::ScreenSize screen;
  engine::RectF viewport;
};

// The band is as wide as the screen and width * 1080 / 2000 high, centred vertically. For
// 1000x1000 that is 540 pixels, so h = 0.54 and y = (1 - 0.54) / 2 = 0.23. At exactly 2000x1080 or
// wider the viewport is not written.
TEST(MainTest, LetterboxKeepsA2000By1080BandOnNarrowerScreens) {
  // An odd rectangle, so that a viewport left alone can be told from one reset to the full screen.
  const engine::RectF unchanged{0.1f, 0.2f, 0.3f, 0.4f};
  const LetterboxCase cases[] = {
      {{1920, 1080}, {0, 0.02f, 1, 0.96f}},
      {{1000, 1000}, {0, 0.23f, 1, 0.54f}},
      {{1080, 2400}, {0, 0.3785f, 1, 0.243f}},
      {{2000, 1080}, unchanged},
      {{2400, 1080}, unchanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    engine::TestEngine game(onScreen(c.screen));
    // This camera has only the name "Main Camera" and no tag, and it is still the one that gets
    // the band.
    auto& camera = game.create("Main Camera").addComponent<engine::Camera>();
    camera.viewport = unchanged;
    game.create("Main").addComponent<Main>();
    game.frames(1);
    EXPECT_FLOAT_EQ(camera.viewport.x, c.viewport.x);
    EXPECT_NEAR(camera.viewport.y, c.viewport.y, 1e-5);
    EXPECT_FLOAT_EQ(camera.viewport.w, c.viewport.w);
    EXPECT_NEAR(camera.viewport.h, c.viewport.h, 1e-5);
  }
}

TEST(MainTest, AScreenThatBecomesWiderKeepsTheLastBand) {
  engine::TestEngine game(onScreen({1920, 1080}));
  auto& camera = game.create("Main Camera").addComponent<engine::Camera>();
  game.create("Main").addComponent<Main>();
  game.frames(1);
  // A wider screen does not restore the full viewport: the 0.96 from 1920x1080 stays.
  game.backend().setScreenSize({2400, 1080});
  game.frames(1);
  EXPECT_NEAR(camera.viewport.h, 0.96f, 1e-5);
  // A screen of zero size must not reach the division by height; the band stays as it was.
  game.backend().setScreenSize({0, 0});
  game.frames(1);
  EXPECT_NEAR(camera.viewport.h, 0.96f, 1e-5);
}

TEST(MainTest, TheCameraTaggedMainCameraIsLetterboxed) {
  engine::TestEngine game(onScreen({1920, 1080}));
  // The untagged camera is created first, so picking whichever camera comes first would fail the
  // test.
  auto& other = game.create("Other").addComponent<engine::Camera>();
  auto& mainObject = game.create("Main Camera");
  mainObject.setTag("MainCamera");
  auto& main = mainObject.addComponent<engine::Camera>();
  game.create("Main").addComponent<Main>();
  game.frames(1);
  EXPECT_NEAR(main.viewport.h, 0.96f, 1e-5);
  EXPECT_EQ(other.viewport.h, 1.0f);
}

TEST(MainTest, SetsTheFrameRateAndKeepsTheScreenAwake) {
  engine::TestEngine game;
  // Starting from 30 proves that Main sets the 60. No frame is run, so this must happen while the
  // component is being added.
  game->setTargetFrameRate(30);
  game.create("Main").addComponent<Main>();
  EXPECT_EQ(game->time().targetFrameRate, 60);
  EXPECT_TRUE(game.backend().keepScreenOn());
}

TEST(MainTest, ReloadingTheSceneLeavesOneMain) {
  engine::TestEngine game;
  // Each load creates another Main. The first one lives on across scenes and the newcomers have to
  // remove themselves.
  game->registerScene("Menu", [](engine::Engine& e) { e.createObject("Main").addComponent<Main>(); });
  game.loadScene("Menu");
  Main* first = game->findObjectOfType<Main>();
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 3; ++i) {
    game.loadScene("Menu");
    // Frames run before the count so that a destruction put off to the end of a frame has taken
    // effect.
    game.frames(2);
    const auto all = game->findObjectsOfType<Main>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
  }
}

// Gives Main a friends list and two scenes, one with a menu controller and one without. Olga is at
// index 0 with no messages, and Petr at index 1 with one.
class MessageToFriendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game->registerScene("Menu", [this](engine::Engine& e) {
      auto& menu = e.createObject("Menu").addComponent<FakeMenuController>();
      menu.panel = &panel;
    });
    game->registerScene("Game", [](engine::Engine& e) { e.createObject("Table"); });
    MyParametrs::friends =
        json::parse(R"([{"nick":"Olga","arMessages":[]},{"nick":"Petr","arMessages":[{"message":"hi"}]}])");
  }
  void TearDown() override {
    MyParametrs::friends = json::Value();
    // The controller is remembered in a static reference, which must not point into this test's
    // scene afterwards.
    Main::_menuController.reset();
  }
  static SocketIOEvent message(const std::string& author) {
    return SocketIOEvent("newMessageToFriend", json::Value::object()
                                                   .add("author", author)
                                                   .add("message", "hello")
                                                   .add("colorNick", "#FF0000")
                                                   .add("isRead", false));
  }
  // Counts the stored messages of the friend at this position in the list set up above.
  std::size_t messagesOf(std::size_t friendIndex) {
    return MyParametrs::friends.elements()[friendIndex].field("arMessages").size();
  }

  engine::TestEngine game;
  FakeFriendsPanel panel;
};

TEST_F(MessageToFriendTest, InTheMenuTheMessageIsStoredAndShown) {
  game.loadScene("Menu");
  Main::addMessageToFriend(message("Petr"));
  EXPECT_EQ(messagesOf(0), 0u);
  // Petr started with one message, so the new one is the second. It is stored as the whole
  // payload, with colour and read flag, not just its text.
  ASSERT_EQ(messagesOf(1), 2u);
  EXPECT_EQ(MyParametrs::friends.elements()[1].field("arMessages").elements()[1], message("Petr").data);
  EXPECT_EQ(panel.messages, (std::vector<RecordedMessage>{{"Petr", "#FF0000", "hello"}}));
  // The controller found for this message stays in the static reference.
  EXPECT_FALSE(Main::_menuController.missing());
}

// An author who is not in the friends list gets no new entry, yet the panel still receives the
// message.
TEST_F(MessageToFriendTest, AMessageFromAStrangerIsOnlyShown) {
  game.loadScene("Menu");
  const json::Value before = MyParametrs::friends;
  Main::addMessageToFriend(message("Stranger"));
  EXPECT_EQ(MyParametrs::friends, before);
  EXPECT_EQ(panel.messages.size(), 1u);
}

// The "Game" scene has no menu controller. That is a normal state: the message is kept in the list
// and nothing is shown.
TEST_F(MessageToFriendTest, DuringAMatchTheMessageIsOnlyStored) {
  game.loadScene("Game");
  Main::addMessageToFriend(message("Olga"));
  EXPECT_EQ(messagesOf(0), 1u);
  EXPECT_TRUE(panel.messages.empty());
}

// An inactive menu counts as no menu, even though its object still exists in the scene.
TEST_F(MessageToFriendTest, AnInactiveMenuIsNotCalled) {
  game.loadScene("Menu");
  game.find("Menu").setActive(false);
  Main::addMessageToFriend(message("Olga"));
  EXPECT_EQ(messagesOf(0), 1u);
  EXPECT_TRUE(panel.messages.empty());
}

TEST_F(MessageToFriendTest, FailuresWriteTheirTextAlone) {
  game.loadScene("Menu");
  game.get<FakeMenuController>("Menu").panel = nullptr;
  Main::addMessageToFriend(message("Olga"));
  EXPECT_EQ(messagesOf(0), 1u);  // stored before the failure, and kept
  // A null payload has no author to read, so this call fails before anything is stored.
  Main::addMessageToFriend(SocketIOEvent("newMessageToFriend", json::Value::null()));
  const auto lines = game.log().texts(engine::LogLevel::Info);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "the menu has no friends panel");
  // These lines carry the bare failure text, unlike those of dissconnectSocket, which start with
  // "ERR - ".
  EXPECT_FALSE(lines[1].starts_with("ERR")) << lines[1];
  EXPECT_TRUE(game.errors().empty());
}

class FakeLoginController : public ILoginController {};

// Counts how often "Menu" is loaded, which tells a reload apart from simply staying in that scene.
class DissconnectSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game->registerScene("Menu", [this](engine::Engine& e) {
      ++menuLoads;
      e.createObject("Login").addComponent<FakeLoginController>();
    });
    game->registerScene("Game", [](engine::Engine& e) { e.createObject("Table"); });
    // The first log line prints the socket, so it has to be missing for the expected "null".
    MyParametrs::socket.reset();
  }
  std::vector<std::string> lines() { return game.log().texts(engine::LogLevel::Info); }
  engine::TestEngine game;
  int menuLoads = 0;
};

TEST_F(DissconnectSocketTest, DuringAMatchTheMenuIsLoaded) {
  game.loadScene("Game");
  Main::dissconnectSocket();
  game.frames(1);
  EXPECT_EQ(game->activeSceneName(), "Menu");
  // The second line names the scene that was active at the call, "Game", although the call leads
  // to "Menu".
  EXPECT_EQ(lines(), (std::vector<std::string>{"dissconnectSocket MyParametrs.socket - null",
                                               "dissconnectSocket done scene - Game loginController - null"}));
}

TEST_F(DissconnectSocketTest, OnTheSignInScreenNothingIsLoaded) {
  game.loadScene("Menu");
  Main::dissconnectSocket();
  game.frames(1);
  // The one load is the test's own. An active sign-in controller means the player is already where
  // a disconnect would lead.
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(lines().back(), "dissconnectSocket done scene - Menu loginController - Login (LoginController)");
}

TEST_F(DissconnectSocketTest, AMenuWithoutAnActiveSignInScreenIsReloaded) {
  game.loadScene("Menu");
  game.find("Login").setActive(false);
  Main::dissconnectSocket(SocketIOEvent("disconnect", json::Value::null()));
  game.frames(1);
  // The scene name alone does not decide: with the sign-in object inactive, "Menu" is loaded a
  // second time.
  EXPECT_EQ(menuLoads, 2);
  EXPECT_EQ(lines().back(), "dissconnectSocket done scene - Menu loginController - null");
}

TEST_F(DissconnectSocketTest, AFailureWritesAnErrLine) {
  game.loadScene("Game");
  // No scene "Menu" to load in this engine.
  engine::TestEngine bare;
  // The static call works on the engine created last, so the missing scene makes it fail, and the
  // line is looked up in that engine's log.
  Main::dissconnectSocket();
  const auto all = bare.log().texts(engine::LogLevel::Info);
  ASSERT_FALSE(all.empty());
  EXPECT_TRUE(all.back().starts_with("ERR - ")) << all.back();
}

}  // namespace
