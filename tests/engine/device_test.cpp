/*
 * Checks the Device service against the headless backend, which records opened links, vibrations
 * and quits instead of performing them. Calls go in through Device::of(engine), and the tests read
 * the effect from the backend's records, the engine's state or its warnings. Screen size and
 * language travel the other way: the test sets them on the backend and reads them through Device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/device.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

TEST(Device, OpensOnlyWebLinks) {
  struct Case {
    // A std::string and not a C string, because one case has a zero byte inside; its length of 11
    // is given so that the part after the zero is kept.
    std::string url;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"https://vk.com/mafia", true},
      {"http://example.org/a?b=c", true},
      {"HTTPS://Example.org", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"market://details?id=game", false},
      {"ftp://example.org", false},
      {"httpx://example.org", false},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.org", false},
      {"https://example.org\nSet-Cookie: x", false},
      {std::string("https://a\0b", 11), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    TestEngine t;
    EXPECT_EQ(Device::of(t.engine()).openUrl(c.url), c.opened);
    EXPECT_EQ(t.backend().records().openedUrls,
              c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    // A refusal leaves one warning and no opened link; an accepted link is passed on unchanged and
    // leaves no warning.
    EXPECT_EQ(t.warnings().size(), c.opened ? 0u : 1u);
  }
}

TEST(Device, RefusedLinkIsNotWrittenToTheLogWhole) {
  TestEngine t;
  Device::of(t.engine()).openUrl("intent://open?token=secret123");
  ASSERT_EQ(t.warnings().size(), 1u);
  // Query values may be private, so the warning must not repeat them.
  EXPECT_EQ(t.warnings()[0].find("secret123"), std::string::npos);
}

TEST(Device, VibrationAndQuitAreRecorded) {
  TestEngine t;
  Device& device = Device::of(t.engine());
  device.vibrate();
  device.vibrate();
  EXPECT_EQ(t.backend().records().vibrations,
            (std::vector<int>{Device::vibrationMilliseconds, Device::vibrationMilliseconds}));
  EXPECT_FALSE(t->quitRequested());
  device.quit();
  EXPECT_EQ(t.backend().records().quits, 1);
  // Quitting both reaches the platform and marks the engine, which ends its run loop.
  EXPECT_TRUE(t->quitRequested());
}

TEST(Device, ScreenSizeIsReadEveryFrame) {
  TestEngineOptions options;
  options.screen = {1280, 720};
  TestEngine t(options);
  Device& device = Device::of(t.engine());
  EXPECT_EQ(device.screenSize(), (ScreenSize{1280, 720}));
  t.backend().setScreenSize({720, 1280});
  // The new size is not seen until a frame has run, so the width stays the same throughout a
  // frame.
  EXPECT_EQ(device.screenWidth(), 1280);
  t.frames(1);
  EXPECT_EQ(device.screenWidth(), 720);
  EXPECT_EQ(device.screenHeight(), 1280);
}

TEST(Device, PreferredLanguageIsALowerCaseCode) {
  struct Case {
    const char* platform;
    const char* expected;
  };
  // Upper case is lowered, and a platform that reports no language gets "en".
  const Case cases[] = {{"en", "en"}, {"ru", "ru"}, {"RU", "ru"}, {"", "en"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    TestEngine t;
    t.backend().records().preferredLanguage = c.platform;
    EXPECT_EQ(Device::of(t.engine()).preferredLanguage(), c.expected);
  }
}

TEST(Device, VersionIsSetByTheBuild) {
  const std::string_view version = Device::version();
  ASSERT_FALSE(version.empty());
  EXPECT_EQ(version.find_first_not_of("0123456789."), std::string_view::npos) << version;
}

}  // namespace
