/*
 * Checks the settings panel against the volume file, the engine's mixer and the calls recorded by
 * the test backend. A volume of v plays at v - 100 dB, so 100 is 0 dB and 40 is -60 dB. The volume
 * is static: it is put back to 100 around each test, and again inside a test where a fresh start
 * is imitated.
 */
#include <gtest/gtest.h>

#include "core/files/FileReader.h"
#include "core/state/AppSettings.h"
#include "engine/audio/audio.h"
#include "menu/settings/SettingPanel.h"
#include "menu_panel_fixture.h"

namespace {

class SettingsTest : public MenuPanelTest {
 protected:
  // The base goes first, since create dereferences panels, accept and toast.
  void SetUp() override {
    MenuPanelTest::SetUp();
    SettingPanel::volume = 100;
    settings = &SettingPanel::create(*panels, *accept, *toast);
  }
  void TearDown() override {
    SettingPanel::volume = 100;
    MenuPanelTest::TearDown();
  }
  float mixer() { return engine::Audio::of(game.engine()).masterVolumeDb(); }
  void click(const char* name) {
    game.click(
        settings->gameObject().findChild(std::string("Box/") + name)->getComponent<engine::Button>()->gameObject());
  }
  SettingPanel* settings = nullptr;
};

TEST_F(SettingsTest, TheVolumeFileAndTheMixer) {
  struct Case {
    const char* file;  // nullptr: no file
    float volume;
  };
  // A file counts when its whole text, apart from a closing line break, is one number: "72.5\n"
  // gives -27.5 dB, while "40 60" and "nan" end at 100. The case without a file must stay first,
  // because the later ones write it.
  const Case cases[] = {{nullptr, 100}, {"40\n", 40}, {"0", 0},     {"72.5\n", 72.5f},
                        {"abc\n", 100}, {"", 100},    {"nan", 100}, {"40 60", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(none)");
    SettingPanel::volume = 100;
    if (c.file) FileReader::WriteStringNoLine(SettingPanel::volumeFile, c.file);
    settings->loadParams();
    EXPECT_FLOAT_EQ(SettingPanel::volume, c.volume);
    EXPECT_FLOAT_EQ(mixer(),
                    std::max(c.volume - 100, engine::Audio::silentDb));  // the engine keeps silence at its floor
  }
}

TEST_F(SettingsTest, TheSliderSetsTheMixerAndClosingKeepsIt) {
  settings->loadParams();
  // A marker that volume 100 would not give (that is 0 dB), so a change handler run by opening
  // would show.
  engine::Audio::of(game.engine()).setMasterVolumeDb(-7);
  settings->open([] {});
  game.frames(2);
  EXPECT_FLOAT_EQ(mixer(), -7);  // opening sets the slider without its change
  EXPECT_FLOAT_EQ(settings->volumeSlider->value(), 100);
  settings->volumeSlider->setValue(40);
  EXPECT_FLOAT_EQ(mixer(), -60);
  // Moving the slider changes the mixer at once, but the file is written on closing.
  EXPECT_FALSE(FileReader::isExist(SettingPanel::volumeFile));
  game.frames(1);
  game.click(settings->gameObject().findChild("Box/Close")->getComponent<engine::Button>()->gameObject());
  EXPECT_FALSE(settings->gameObject().activeSelf());
  EXPECT_EQ(FileReader::ReadString(SettingPanel::volumeFile), "40\n");
  // the next start
  SettingPanel::volume = 100;
  // Volume and mixer are both put back, so the 40 and -60 below can come from the file alone.
  engine::Audio::of(game.engine()).setMasterVolumeDb(0);
  settings->loadParams();
  EXPECT_FLOAT_EQ(SettingPanel::volume, 40);
  EXPECT_FLOAT_EQ(mixer(), -60);
}

TEST_F(SettingsTest, ButtonsOfTheAccountTheAppAndTheLinks) {
  int logouts = 0;
  settings->open([&] { ++logouts; });
  game.frames(2);
  EXPECT_TRUE(settings->_btnLogout->gameObject().activeSelf());
  EXPECT_FALSE(settings->_btnExitForSteam->gameObject().activeSelf());
  click("Logout");
  EXPECT_EQ(logouts, 1);
  // The order of the clicks matters: the opened addresses are compared as one ordered list.
  for (const char* name : {"Community", "Chat", "Video", "Stream"}) click(name);
  const auto& s = AppSettings::get();
  EXPECT_EQ(game.backend().records().openedUrls,
            (std::vector<std::string>{s.text("communityPage"), s.text("communityChat"), s.text("videoChannel"),
                                      s.text("streamChannel")}));
  // The test backend records the quit, so the test goes on and can count it.
  settings->onExitApplication();
  EXPECT_EQ(game.backend().records().quits, 1);
}

TEST_F(SettingsTest, DeletingTheAccountAsksThenSendsTheRequest) {
  connect();
  settings->open([] {});
  game.frames(2);
  click("DeleteAccount");
  EXPECT_EQ(game.textOf(accept->_text->gameObject()),
            "DELETE YOUR ACCOUNT FOR GOOD? YOUR PROGRESS CANNOT BE RESTORED.");
  // Checked before the second question, so that the frame found later can belong to the OK alone.
  game.click("Canvas/AcceptMenuPanel/Box/NO");
  EXPECT_TRUE(sentNow().empty());
  click("DeleteAccount");
  game.click("Canvas/AcceptMenuPanel/Box/OK");
  EXPECT_EQ(sent(1), std::vector<std::string>{R"(42["deleteAccount"])"});
  EXPECT_EQ(toast->_text->text(), "Your request to delete the account has been sent.");
  // The request does not sign the player out: the nick and the link stay as they were.
  EXPECT_EQ(MyParametrs::nick, "Ivan");
  EXPECT_TRUE(link->IsConnected());
}

}  // namespace
