/*
 * Exercises the error toast in a headless engine: how long it stays visible, which text it carries
 * and when its update button is offered. The fixture installs a string table first and creates the
 * toast under a canvas afterwards. The tests then call show and move engine time forward, reading
 * visibility from the active flag of the toast's object. Time is checked just before and just
 * after a limit, so a changed duration fails on one side or the other.
 */
#include "core/widgets/ErrorMessage.h"

#include <gtest/gtest.h>

#include "core/state/AppSettings.h"
#include "core/text/Texts.h"
#include "engine/ui/canvas.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

class ErrorMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto tables = std::make_shared<services::FakeStringTables>();
    // The button tests depend on this entry: a message asks for an update when it contains this
    // text, compared with case.
    tables->put("en", "Menu_Code", "update", "Update the game");
    Texts::use(tables);
    engine::GameObject& canvas = game.create("Canvas");
    canvas.addComponent<engine::Canvas>();
    toast = &ErrorMessage::create(canvas);
  }
  bool shown() const { return toast->gameObject().activeSelf(); }
  std::string text() const { return toast->_text->text(); }

  engine::TestEngine game;
  ErrorMessage* toast = nullptr;
};

TEST_F(ErrorMessageTest, TheToastHidesFiveSecondsAfterItIsShown) {
  EXPECT_FALSE(shown());
  toast->show("No connection");
  EXPECT_TRUE(shown());
  EXPECT_EQ(text(), "No connection");
  // 4.9 s is still inside the five seconds, and 4.9 + 0.2 = 5.1 s is past them.
  game.seconds(4.9);
  EXPECT_TRUE(shown());
  game.seconds(0.2);
  EXPECT_FALSE(shown());
}

// A second show replaces the text but does not extend the time. The first timer still ends at 5 s:
// 3 + 1.9 = 4.9 s is visible, 5.1 s is not.
TEST_F(ErrorMessageTest, ASecondToastThreeSecondsLaterGoesTwoSecondsAfterIt) {
  toast->show("first");
  game.seconds(3);
  toast->show("second");
  EXPECT_EQ(text(), "second");
  game.seconds(1.9);
  EXPECT_TRUE(shown());
  game.seconds(0.2);
  EXPECT_FALSE(shown());
}

TEST_F(ErrorMessageTest, HidingStopsThePendingTimers) {
  toast->show("first");
  game.seconds(1);
  toast->gameObject().setActive(false);
  game.seconds(1);
  // This show comes at 2 s, after the hide at 1 s. The cancelled timer would have ended at 5 s;
  // the check at 6.5 s still finds the toast, which goes 5.1 s after this call.
  toast->show("again");
  game.seconds(4.5);  // the first timer would have run out by now
  EXPECT_TRUE(shown());
  game.seconds(0.6);
  EXPECT_FALSE(shown());
}

// The button is enabled, and shown at all, only for a text asking for an update; the toast grows to
// hold it below the text and shrinks again without it.
TEST_F(ErrorMessageTest, TheUpdateButtonIsOnlyForATextAskingForAnUpdate) {
  const std::pair<const char*, bool> cases[] = {{"Old version. Update the game in the store", true},
                                                {"No connection", false},
                                                {"", false},
                                                {"update the game", false},
                                                {"Update the game", true}};
  // One toast serves all cases, so the height must shrink after the first case and grow again for
  // the last.
  for (const auto& [message, enabled] : cases) {
    toast->show(message);
    EXPECT_EQ(toast->_btn->interactable, enabled) << message;
    EXPECT_EQ(toast->_btn->gameObject().activeSelf(), enabled) << message;
    EXPECT_EQ(engine::RectTransform::of(toast->gameObject()).sizeDelta.y,
              enabled ? ErrorMessage::heightWithButton : ErrorMessage::height)
        << message;
  }
}

TEST_F(ErrorMessageTest, TheUpdateButtonOpensTheStorePage) {
  services::Settings settings;
  ASSERT_TRUE(settings.set("storePage", "https://example.com/mafia"));
  AppSettings::set(settings);
  toast->show("Update the game");
  game.frames(1);
  game.click("Canvas/ErrorMessage/Update");
  EXPECT_EQ(game.backend().records().openedUrls, std::vector<std::string>{"https://example.com/mafia"});
  // The settings are shared beyond this fixture, so empty ones are put back for later tests.
  AppSettings::set(services::Settings());
}

TEST_F(ErrorMessageTest, AToastWithoutButtonOnlyShowsItsText) {
  // The message would normally enable the button, so show really reaches the case where the
  // component is gone.
  game->destroyImmediate(*toast->_btn);
  toast->show("Update the game");
  EXPECT_TRUE(shown());
}

}  // namespace
