/*
 * Tests the prompt that asks for a store review, a notice shown once per install, and an advert
 * hook that only logs. For the prompt, a scripted store replaces the real service through a static
 * factory, so a test decides when the request and the launch are answered and with which code.
 * Frames are run between the steps to let the flow move on. The notice remembers that it was
 * handled through a marker file in the data folder, so its test creates and removes that file
 * around each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/files/FileReader.h"
#include "core/state/AppSettings.h"
#include "menu/review/RevewPlease.h"
#include "menu/review/ReviewManagerScript.h"
#include "menu/review/UpdatePanel.h"
#include "menu/review/YandexMobileAdsInterstitial.h"
#include "services/store_review.h"
#include "tops_fixture.h"

namespace {

using services::ReviewErrorCode;

class ReviewTest : public TopsFixture {
 protected:
  void SetUp() override {
    TopsFixture::SetUp();
    store = std::make_shared<services::ScriptedStoreReview>();
    // Every call hands out the same scripted store, so the test can answer whichever flow asked
    // for it, while made counts the calls. The lambda holds a pointer to this fixture and must not
    // outlive it.
    ReviewManagerScript::setServiceFactory([this] {
      ++made;
      return store;
    });
  }
  void TearDown() override {
    // The factory is static, so it is cleared before the fixture it points to goes away.
    ReviewManagerScript::setServiceFactory(nullptr);
    TopsFixture::TearDown();
  }
  std::vector<std::string> errorLines() { return game.errors(); }
  std::shared_ptr<services::ScriptedStoreReview> store;
  int made = 0;
};

TEST_F(ReviewTest, OpeningTellsTheServerOnceAndTheFlowHidesThePromptWhateverItsResult) {
  connect();
  RevewPlease& prompt = RevewPlease::create(*canvas);
  struct Case {
    ReviewErrorCode request, launch;
    const char* line;
  };
  // The flow has two steps and can fail at either. In the second case the request fails, so the
  // launch code in that row is never used.
  const Case cases[] = {
      {ReviewErrorCode::NoError, ReviewErrorCode::NoError, "Review request sent"},
      {ReviewErrorCode::ServiceUnavailable, ReviewErrorCode::NoError, "Error requesting review: ServiceUnavailable"},
      {ReviewErrorCode::NoError, ReviewErrorCode::LaunchFailed, "Error launching review flow: LaunchFailed"}};
  std::size_t expectedFrames = 0;
  for (const Case& c : cases) {
    // Opening the prompt must clear this flag, so each case sets it again.
    MyParametrs::isShouldShowReviewWindow = true;
    prompt.Open();
    ++expectedFrames;
    EXPECT_TRUE(MyParametrs::isMadeReview);
    EXPECT_FALSE(MyParametrs::isShouldShowReviewWindow);
    EXPECT_TRUE(prompt.gameObject().activeSelf());
    EXPECT_EQ(prompt.animation->currentClip(), RevewPlease::clip);
    // Several frames pass without an answer, to show that the prompt waits for the store and does
    // not close by itself.
    game.frames(3);
    EXPECT_TRUE(prompt.gameObject().activeSelf()) << "hidden before the store answered";
    ASSERT_TRUE(store->answerRequest(c.request, {"info"}));
    game.frames(2);
    // The launch is answered only after a successful request. It has to receive the token from the
    // request's answer, and the prompt stays up until the launch is answered too.
    if (c.request == ReviewErrorCode::NoError) {
      ASSERT_EQ(store->launchedWith.back().token, "info");
      EXPECT_TRUE(prompt.gameObject().activeSelf());
      ASSERT_TRUE(store->answerLaunch(c.launch));
      game.frames(2);
    }
    EXPECT_FALSE(prompt.gameObject().activeSelf()) << c.line;
    EXPECT_TRUE(game.logged(c.line)) << c.line;
  }
  // Three openings ask the factory for a service three times, so none is kept from one opening to
  // the next.
  EXPECT_EQ(made, 3);
  ASSERT_TRUE(waitSent(expectedFrames));
  for (const std::string& frame : sent()) EXPECT_EQ(frame, R"(42["reviewMade"])");
  // Only the two failing cases log an error; the success line is not one.
  EXPECT_EQ(errorLines().size(), 2u);
}

TEST_F(ReviewTest, TheDesktopStoreAnswersUnavailableAndTheButtonsHideThePrompt) {
  // Drops the scripted store set in SetUp, so the prompt falls back to its default service. The
  // test also never connects, which is why the log says that reviewMade was not sent.
  ReviewManagerScript::setServiceFactory(nullptr);
  RevewPlease& prompt = RevewPlease::create(*canvas);
  prompt.Open();
  game.frames(2);
  EXPECT_FALSE(prompt.gameObject().activeSelf());
  EXPECT_TRUE(game.logged("Error requesting review: ServiceUnavailable"));
  EXPECT_TRUE(game.logged("no server link: \"reviewMade\" not sent"));
  for (const char* button : {"Canvas/RevewPlease/Box/Review", "Canvas/RevewPlease/Box/Exit"}) {
    prompt.gameObject().setActive(true);
    game.frames(1);
    game.click(button);
    EXPECT_FALSE(prompt.gameObject().activeSelf()) << button;
  }
  // Both buttons were clicked but only one address was opened, so one of them just closes the
  // prompt.
  ASSERT_EQ(game.backend().records().openedUrls.size(), 1u);
  EXPECT_EQ(game.backend().records().openedUrls[0], AppSettings::get().text("storePage"));
}

struct NoticeCase {
  bool markerBefore;
  int trainingDue;
  bool shown;
};

TEST_F(ReviewTest, ANoticeShowsOncePerInstallAfterTheTrainingGames) {
  UpdatePanel& notice = UpdatePanel::create(*canvas, "update_1.4", "updateNewsTitle", "updateNewsText");
  // The notice shows only when there is no marker and no training games are due, which is the
  // first row alone.
  const NoticeCase cases[] = {{false, 0, true}, {true, 0, false}, {false, 2, false}, {true, 2, false}};
  for (const NoticeCase& c : cases) {
    // Removing a file that does not exist is not an error, so this also works on the first pass.
    std::filesystem::remove(FileReader::pathOf(notice.updateName));
    if (c.markerBefore) FileReader::WriteString(notice.updateName, "yes");
    MyParametrs::howManyEducationGameShouldBe = c.trainingDue;
    // Hides what an earlier case may have shown, so that the check sees only the effect of this
    // show().
    notice.gameObject().setActive(false);
    notice.show();
    EXPECT_EQ(notice.gameObject().activeSelf(), c.shown) << c.markerBefore << " " << c.trainingDue;
    // The marker is there after each case, also in the third, where training games were due and
    // nothing was shown.
    EXPECT_EQ(FileReader::ReadString(notice.updateName), "yes\n");
  }
  // Shown, closed, and not shown again.
  std::filesystem::remove(FileReader::pathOf(notice.updateName));
  // The last case left two training games due, which would keep the notice hidden here.
  MyParametrs::howManyEducationGameShouldBe = 0;
  notice.show();
  game.frames(1);
  game.click("Canvas/UpdatePanel_update_1.4/Box/Exit");
  EXPECT_FALSE(notice.gameObject().activeSelf());
  notice.show();
  EXPECT_FALSE(notice.gameObject().activeSelf());
  // A marker name that would leave the data folder stays inside it.
  UpdatePanel& odd = UpdatePanel::create(*canvas, "../../escape", "updateNewsTitle", "updateNewsText");
  odd.show();
  EXPECT_TRUE(odd.gameObject().activeSelf());
  // Compares the direct parent folder, so a marker placed in a subfolder of the data folder would
  // fail as well.
  EXPECT_EQ(FileReader::pathOf(odd.updateName).parent_path(), game.dataDir());
  EXPECT_TRUE(std::filesystem::exists(FileReader::pathOf(odd.updateName)));
}

TEST_F(ReviewTest, TheAdvertHookShowsNothingAndOnlyLogs) {
  auto& hook = game.create("Ads").addComponent<YandexMobileAdsInterstitial>();
  EXPECT_TRUE(game.logged("StartYandexAdvertising"));
  // Counted after the component was added, because adding it already logs a line. The next four
  // calls must add none.
  const std::size_t lines = infoLines().size();
  hook.SetupLoader();
  hook.RequestInterstitial();
  hook.ShowInterstitial();
  hook.HandleAdFailedToLoad();
  EXPECT_EQ(infoLines().size(), lines);
  hook.HandleAdLoaded();
  hook.HandleAdDismissed();
  hook.HandleAdFailedToShow();
  const auto all = infoLines();
  // Compares the last three lines in order. Dismissing an advert and failing to show one both log
  // DestroyInterstitial, so that line is expected twice.
  EXPECT_EQ(std::vector<std::string>(all.end() - 3, all.end()),
            (std::vector<std::string>{"YANDEX ADVERT LOADED !!!!", "DestroyInterstitial", "DestroyInterstitial"}));
}

}  // namespace
