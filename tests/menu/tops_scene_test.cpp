/*
 * Builds the whole menu scene with the tops panels plugged in, then checks that each panel sits in
 * its slot and opens and closes by clicks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/render/render_system.h"
#include "menu/hub/LoginController.h"
#include "menu/hub/MenuController.h"
#include "menu/hub/MenuScene.h"
#include "menu/hub/TopsPanels.h"
#include "menu/review/RevewPlease.h"
#include "menu/review/UpdatePanel.h"
#include "menu/review/YandexMobileAdsInterstitial.h"
#include "menu/tops/STATS.h"
#include "menu/tops/TOP.h"
#include "menu/tournament/TOURNAMENT.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

TEST(TopsSceneTest, ThePanelsSitInTheirSlotsAndOpenFromTheTabs) {
  engine::TestEngine game(engine::TestEngineOptions{.offscreen = true});
  MyParametrs::resetAll();
  txt::resetForTests();
  Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}));
  // Filled by the scene builder when loadScene() runs it, so nothing in it can be used before
  // that.
  MenuSceneParts parts;
  game->registerScene("Menu", [&](engine::Engine& e) { parts = buildMenuScene(e, {buildTopsPanels}); });
  game.loadScene("Menu");
  game.frames(2);
  MenuController& menu = *parts.menu;
  // The menu holds its panels by a more general type. The cast proves that the concrete panel was
  // put there, and gives null otherwise.
  auto* tournament = dynamic_cast<TOURNAMENT*>(menu._tournament.get());
  auto* top = dynamic_cast<TOP*>(menu._top.get());
  ASSERT_NE(tournament, nullptr);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(tournament->gameObject().parent(), parts.tournament);
  EXPECT_EQ(top->gameObject().parent(), parts.tops);
  EXPECT_NE(dynamic_cast<RevewPlease*>(menu._revewPanel.get()), nullptr);
  ASSERT_EQ(menu._arUpdatePanel.size(), 1u);
  EXPECT_EQ(dynamic_cast<UpdatePanel*>(menu._arUpdatePanel[0].get())->updateName, "update_tournaments");
  EXPECT_NE(game->findObjectOfType<YandexMobileAdsInterstitial>(true), nullptr);
  ASSERT_NE(tournament->_txtTimerInMenu.get(), nullptr);
  tournament->tournamentTime(30);
  // The argument is in seconds: 30 is shown as 00:30.
  EXPECT_EQ(tournament->_txtTimerInMenu->text(), "00:30");

  // The login view gives way to the menu by hand, without a login, so that the tabs can be
  // clicked.
  parts.login->gameObject().setActive(false);
  menu.gameObject().setActive(true);
  game.frames(2);
  engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(
      renderer->savePng(game->assets().root().parent_path() / "screenshots" / "menu_hub_tournament_timer_en.png"));
  // The tab is found as the parent of the timer text, so the click follows the scene and not a
  // fixed path.
  game.click(tournament->_txtTimerInMenu->gameObject().parent()->path());
  EXPECT_TRUE(tournament->gameObject().activeSelf());
  game.click(tournament->gameObject().path() + "/Close");
  EXPECT_FALSE(tournament->gameObject().activeSelf());
  // The toggle at index 4 is the one that opens the tops panel, as the next check confirms.
  game.click(menu._allToggleMenu[4]->gameObject().parent()->path());
  ASSERT_TRUE(top->gameObject().activeSelf());
  game.click(top->gameObject().path() + "/Stats");
  auto* stats = game->findObjectOfType<STATS>();
  ASSERT_NE(stats, nullptr);
  // With the state just reset, the percentage reads 0% and no error is logged.
  EXPECT_EQ(stats->_textPercent->text(), "0%");
  EXPECT_TRUE(game.errors().empty());
  MyParametrs::resetAll();
}

}  // namespace
