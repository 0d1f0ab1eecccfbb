#include <gtest/gtest.h>

#include <memory>

#include "core/files/FileReader.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "match/flow/PanelEducation.h"
#include "menu/hub/MenuController.h"
#include "menu/hub/MenuScene.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

// The menu's hints go through the match's hint panel without a match controller: a due hint is
// shown until tapped, then its callback runs; a hint already shown runs the callback at once.
TEST(MenuHintsTest, TheHubShowsAHintOnceAndRunsItsCallbackWhenClosed) {
  engine::TestEngine game;
  MyParametrs::resetAll();
  txt::resetForTests();
  Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}));
  MenuSceneParts parts;
  game->registerScene("Menu", [&](engine::Engine& e) { parts = buildMenuScene(e); });
  game.loadScene("Menu");
  game.frames(2);
  IPanelEducation* hints = parts.menu->_helpPanel.get();
  ASSERT_NE(hints, nullptr);
  auto* panel = game->findObjectOfType<PanelEducation>(true);
  ASSERT_NE(panel, nullptr);

  int closed = 0;
  hints->init("Pick your team first", 24, [&] { ++closed; });
  game.frames(1);
  EXPECT_TRUE(panel->gameObject().activeInHierarchy());
  EXPECT_NE(game.findText("Pick your team first"), nullptr);
  EXPECT_EQ(closed, 0);
  game.click(panel->gameObject());
  game.frames(1);
  EXPECT_FALSE(panel->gameObject().activeInHierarchy());
  EXPECT_EQ(closed, 1);

  hints->init("Pick your team first", 24, [&] { ++closed; });
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(panel->gameObject().activeInHierarchy());
}

}  // namespace
