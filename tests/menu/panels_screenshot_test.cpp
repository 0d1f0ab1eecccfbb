/*
 * Drives the menu panels through a fixed series of states and saves a picture of each, once in
 * English and once in Russian. The panel sequence lives in one class that both language tests
 * build by hand, so the two sets of pictures differ only in the language passed in. The panels
 * read static settings, which are therefore set before the panel or the picture that depends on
 * them. A separate test builds the whole menu scene and reaches the team editor by clicking.
 * Besides the pictures, the code checks that lists end in whole rows and that no errors were
 * recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/scroll_rect.h"
#include "menu/hub/LoginController.h"
#include "menu/hub/MenuController.h"
#include "menu/hub/MenuPanels.h"
#include "menu/play/PanelChooseGameStyle.h"
#include "menu/settings/SettingPanel.h"
#include "menu/shop/PA_shop.h"
#include "menu/shop/SHOP.h"
#include "menu/teams/MafiaPanel.h"
#include "menu/teams/MirniePanel.h"
#include "menu_panel_fixture.h"
#include "support/shot_table.h"
#include "whole_rows.h"

namespace {

// Every panel of these menu screens, drawn in one language.
class PanelsScreenshot : public MenuPanelTest {
 public:
  explicit PanelsScreenshot(std::string language) : MenuPanelTest(true, std::move(language)) {}
  // GoogleTest declares this as pure virtual, so it needs a body before the class can be created
  // as a plain object. The work is done by all().
  void TestBody() override {}

  // The screen at each screenshot size, and the check (when given) of what each drew.
  void shots(const std::string& name, const std::function<void()>& check = {}) {
    engine::shootAtEachSize(
        game, name, [&](const std::string& file) { screenshot(file); }, check);
  }

  // GoogleTest calls SetUp and TearDown only on the test objects it runs itself, so they are
  // called by hand here. The background goes into the panels' parent before run() creates the
  // panels there.
  void all() {
    SetUp();
    engine::ui::image(*panels, theme::screenBackground);
    run();
    TearDown();
  }

  // The order matters: one accept panel serves all these menu panels, and each menu panel is
  // closed or hidden before the next is created, so that it stays out of the later pictures.
  void run() {
    // Bought roles are kept as one string with a slash after each name. It is set before the
    // editor is created and marks its bought roles.
    MyParametrs::rolesBuy = "miner/";
    MyParametrs::mainRole = "spy";
    MafiaPanel& mafia = MafiaPanel::create(*panels, *accept, *sprites);
    mafia.init();
    mafia.setBuyedAlreadyRoles();
    game.frames(2);
    mafia.onDeleteRoleClick(*mafia._arAllRole[3]);
    shots("team_editor_mafia", [&] { expectListsEndInWholeRows(mafia.gameObject(), "the mafia team"); });
    // The ScrollRect is looked up exactly two levels above the content object, so a change in that
    // nesting breaks this line.
    mafia._contentOfScroll->parent()->parent()->getComponent<engine::ScrollRect>()->setVerticalNormalizedPosition(0);
    shots("team_editor_mafia_locked");
    mafia.onBuyRoleClick(*mafia._arAllRole[5]);
    screenshot("team_editor_buy_question");
    accept->onClickNO();
    mafia.gameObject().setActive(false);
    MirniePanel& mirnie = MirniePanel::create(*panels, *accept, *sprites);
    mirnie.init();
    mirnie.setBuyedAlreadyRoles();
    shots("team_editor_mirnie", [&] { expectListsEndInWholeRows(mirnie.gameObject(), "the citizens' team"); });
    mirnie.gameObject().setActive(false);

    MyParametrs::mmr = 37;
    MyParametrs::tournamentGameShouldPlay = json::parse(R"([{"number":2},{"number":5}])");
    PanelChooseGameStyle& chooser =
        PanelChooseGameStyle::create(*panels, *accept, [](int) { return json::Value::object(); });
    chooser.show([](int) {}, sprites);
    screenshot("game_style");
    chooser.OnChooseGameStyle(PanelChooseGameStyle::styleDuel);
    screenshot("duel_list_waiting");
    // The waiting picture is taken before this list arrives. The entries mix Cyrillic and Latin
    // names, a space, an underscore, ratings of one to three digits, and whole and fractional
    // percentages.
    chooser.playersInFindCome(
        json::parse(R"([{"name":"Olga","mmr":57,"percent":61.5},{"name":"Пётр Великий","mmr":12,"percent":48},)"
                    R"({"name":"NightWolf_2000","mmr":118,"percent":73},{"name":"anna","mmr":3,"percent":50}])"));
    shots("duel_list", [&] { expectListsEndInWholeRows(chooser.gameObject(), "the duel list"); });
    chooser.recieveInvite("Olga");
    screenshot("duel_invitation");
    // Declines the invitation, so that the shared question is answered before the player sends an
    // invite of their own.
    accept->onClickNO();
    chooser.sendInviteToPlayer("anna");
    screenshot("duel_wait_answer");
    chooser.OnButtonExitClick(true);

    MyParametrs::isGameMaster = MyParametrs::NOGM;
    SHOP& shop = SHOP::create(*panels, *accept);
    screenshot("premium_offer");
    // Nothing is called on the shop between the two pictures, so its panel has to pick up the new
    // status by itself.
    MyParametrs::isGameMaster = "01.03.2026";
    screenshot("premium_active");
    shop.gameObject().setActive(false);

    SettingPanel::volume = 65;
    SettingPanel& settings = SettingPanel::create(*panels, *accept, *toast);
    settings.open([] {});
    screenshot("settings");
    settings.onDeleteAccountClick();
    screenshot("settings_delete_question");
    // Checked once at the end, so an error from any step above fails here without naming the
    // panel.
    EXPECT_TRUE(game.errors().empty());
  }
};

TEST(MenuPanelsScreenshot, English) {
  PanelsScreenshot shots("en");
  shots.all();
}

TEST(MenuPanelsScreenshot, Russian) {
  PanelsScreenshot shots("ru");
  shots.all();
}

}  // namespace

namespace {

// The team editors as the "Menu" scene shows them, between the hub's top bar and its tabs.
TEST(MenuPanelsScreenshot, TeamTabInTheMenuScene) {
  // Each pass builds its own engine, but MyParametrs is static and outlives it, hence the reset at
  // both ends of the pass.
  for (const char* language : {"en", "ru"}) {
    engine::TestEngine game(engine::TestEngineOptions{.offscreen = true});
    MyParametrs::resetAll();
    MyParametrs::nick = "Ivan";
    engine::setCurrentLanguage(language);
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), language, engine::Log::sink()));
    txt::resetForTests();
    MenuSceneParts parts = buildMenuScene(game.engine(), {buildMenuPanels});
    game.frames(1);
    // Shows the menu directly in place of the login screen, so no sign-in is needed.
    parts.menu->gameObject().setActive(true);
    parts.menu->_ui->setActive(true);
    parts.login->gameObject().setActive(false);
    for (auto* editor : {parts.menu->_panelMafia.get(), parts.menu->_panelMirnie.get()}) {
      editor->init();
      editor->setBuyedAlreadyRoles();
    }
    game.frames(1);
    game.click("Canvas/Menu/MenuUI/Tabs/TabTeam");
    game.click("Canvas/Slots/TeamEditor/Teams/ShowMirnie");
    game.frames(3);
    // The language is part of the name, as in menu_team_tab_en.png, so the second pass does not
    // overwrite the first.
    const auto file =
        game->assets().root().parent_path() / "screenshots" / (std::string("menu_team_tab_") + language + ".png");
    ASSERT_TRUE(engine::RenderSystem::of(game.engine()).renderer()->savePng(file));
    MyParametrs::resetAll();
  }
  // The language setting outlives the engines and the loop ends on Russian, so it is put back for
  // tests that run later.
  engine::setCurrentLanguage("en");
}

}  // namespace
