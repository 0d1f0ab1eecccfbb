#include <gtest/gtest.h>

#include "community_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_case.h"
#include "match/table/FigureBuilder.h"
#include "match/table/Model.h"
#include "menu/news/NewSeason.h"
#include "menu/review/IUpdatePanel.h"
#include "menu/teams/IPanelTeam.h"

namespace {

// A team editor that only answers its selection.
class FixedTeam : public IPanelTeam {
 public:
  std::vector<std::string> roles;
  void init() override {}
  void setBuyedAlreadyRoles() override {}
  void roleBuyed(bool) override {}
  std::vector<std::string> selectedRoles() const override { return roles; }
};

class CountingUpdatePanel : public IUpdatePanel {
 public:
  int shown = 0;
  void show() override { ++shown; }
};

class SeasonTest : public CommunityFixture {
 protected:
  explicit SeasonTest(bool offscreen = false) : CommunityFixture(offscreen) {}

  void build(engine::GameObject& root) override {
    engine::Engine& e = root.engine();
    e.createObject("Camera").addComponent<engine::Camera>().orthographicSize = 5.4f;
    // A figure per role: its picture on a sprite.
    for (const char* name :
         {"don", "putana", "lawyer", "bodyguard", "spy", "sherif", "doc", "vor", "detective", "journalist"})
      sprites->allModel.emplace_back(name, [name](engine::GameObject& figure) -> engine::GameObject& {
        auto& sprite = figure.addChild("Body").addComponent<engine::SpriteRenderer>();
        sprite.setSprite("Roles/" + std::string(name));
        sprite.size = {10, 10};  // 1.7 world units on the table, at its scale 0.17
        sprite.sortingOrder = 1;
        return figure;
      });
    engine::GameObject& world = e.createObject("World");
    season = &NewSeason::create(root, world, *sprites, *acceptPanel);
    mafia = &root.addChild("MafiaTeam").addComponent<FixedTeam>();
    mirnie = &root.addChild("MirnieTeam").addComponent<FixedTeam>();
    update = &root.addChild("Update").addComponent<CountingUpdatePanel>();
    music = &root.addChild("Music").addComponent<engine::AudioSource>();
    music->setClip("Sounds/music_day_1");
    season->_mafiaRolesPanel = mafia;
    season->_mirnieRolesPanel = mirnie;
    season->_updatePanel = update;
    season->_audioSourceMusic = music;
  }
  void fullTeams() {
    mafia->roles = {"don", "putana", "lawyer", "bodyguard", "spy"};
    mirnie->roles = {"sherif", "doc", "vor", "detective", "journalist"};
  }
  engine::GameObject& figure(std::size_t i) { return *season->_arAllmodel.at(i); }
  engine::SpriteRenderer& body(std::size_t i) {
    return *figure(i).findChild("Body")->getComponent<engine::SpriteRenderer>();
  }

  NewSeason* season = nullptr;
  FixedTeam* mafia = nullptr;
  FixedTeam* mirnie = nullptr;
  CountingUpdatePanel* update = nullptr;
  engine::AudioSource* music = nullptr;
};

TEST_F(SeasonTest, TheTeamsMarchInOnTheirLayersAndFallAtTheShot) {
  fullTeams();
  MyParametrs::mmr = 30;
  music->play();
  season->init(41, 25, 1500);
  game.frames(1);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(season->gameObject().activeSelf());
  EXPECT_EQ(season->_plusMoney->text(), "+1500");
  EXPECT_EQ(season->_plusDiamond->text(), "+25");
  EXPECT_EQ(season->_rang->_mmr, 41);
  ASSERT_EQ(season->_arAllmodel.size(), 10u);
  // Peaceful first, then mafia; the third mafia figure starts at the third mafia point, layer 4, offset 30.
  engine::SpriteRenderer& thirdMafia = body(7);
  EXPECT_EQ(thirdMafia.sortingLayerName(), "NewSeasonFromTop4");
  EXPECT_EQ(thirdMafia.sortingOrder, 31);
  EXPECT_EQ(body(0).sortingLayerName(), "NewSeasonFromTop2");
  EXPECT_EQ(body(4).sortingLayerName(), "NewSeasonFromTop6");
  // The menu's interface covers the screen: the figures' layers draw above it.
  const engine::SortingLayers& layers = engine::RenderSystem::of(game.engine()).sortingLayers();
  for (const char* layer : {"NewSeasonFromTop2", "NewSeasonFromTop6"}) EXPECT_TRUE(layers.drawAboveUi(layer)) << layer;
  const engine::Vec3 start = season->_arPointToSpawnModelMafia[2]->transform().position();
  EXPECT_NEAR(figure(7).transform().position().x, start.x, 0.5f);
  EXPECT_TRUE(game.warnings().empty());
  // The figures walk to their places in the line, then fall at the shot.
  game.seconds(NewSeason::secondsBeforeShot + NewSeason::secondsAfterShot + 0.1);
  const float target = season->_pointToGo->transform().position().x;
  EXPECT_LT(figure(0).transform().position().x, target);
  EXPECT_GT(figure(7).transform().position().x, target);
  EXPECT_LT(std::abs(figure(7).transform().position().x - target), 5.0f);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_NE(figure(i).transform().localEulerAngles().z, 0.0f) << i;
  game.seconds(1);
  EXPECT_EQ(season->_rang->_mmr, season->_mmrNew);
}

TEST_F(SeasonTest, ShortTeamsGiveFewerFiguresOnTheFirstLayers) {
  mafia->roles = {"don", "lawyer", "spy"};
  mirnie->roles = {};
  season->init(10, 0, 0);
  ASSERT_EQ(season->_arAllmodel.size(), 3u);
  EXPECT_EQ(body(0).sortingLayerName(), "NewSeasonFromTop2");
  EXPECT_EQ(body(2).sortingLayerName(), "NewSeasonFromTop4");
  EXPECT_EQ(body(2).sortingOrder, 31);
}

TEST_F(SeasonTest, TheAnswerIsSentAndResetClearsTheStatistics) {
  connect();
  struct Case {
    const char* button;
    bool ok;
    const char* frame;
    int statsAfter;
  };
  const Case cases[] = {
      {"Canvas/NewSeason/ResetStat", false, nullptr, 7},
      {"Canvas/NewSeason/StayStat", false, nullptr, 7},
      {"Canvas/NewSeason/StayStat", true, R"(42["ResetOrStayStat",{"isReset":false}])", 7},
      {"Canvas/NewSeason/ResetStat", true, R"(42["ResetOrStayStat",{"isReset":true}])", 0},
  };
  std::size_t frames = 0;
  int updates = 0;
  for (const Case& c : cases) {
    MyParametrs::mafiaWin = MyParametrs::mafiaLoose = MyParametrs::mirnieWin = MyParametrs::mirnieLoose = 7;
    season->init(20, 1, 1);
    game.frames(1);
    game.click(c.button);
    EXPECT_EQ(acceptPanel->_text->text(),
              engine::toUpper(std::string(c.button).ends_with("ResetStat") ? txt::resetStat() : txt::stayStat()));
    // The figures, drawn above the interface, are out of the question's way until a "no".
    EXPECT_FALSE(season->_parent->activeSelf()) << c.button;
    game.click(c.ok ? "Canvas/AcceptMenuPanel/Box/OK" : "Canvas/AcceptMenuPanel/Box/NO");
    EXPECT_FALSE(acceptPanel->gameObject().activeSelf());
    EXPECT_EQ(season->_parent->activeSelf(), !c.ok) << c.button;
    EXPECT_EQ(season->gameObject().activeSelf(), !c.ok) << c.button;
    if (c.frame) {
      EXPECT_EQ(sentFrame(++frames), c.frame);
    }
    if (c.ok) ++updates;
    EXPECT_EQ(update->shown, updates);
    EXPECT_EQ(music->isPlaying(), c.ok);
    for (int stat : {MyParametrs::mafiaWin, MyParametrs::mafiaLoose, MyParametrs::mirnieWin, MyParametrs::mirnieLoose})
      EXPECT_EQ(stat, c.statsAfter) << c.button << " " << c.ok;
  }
  EXPECT_EQ(server->received().size(), frames + 1);
}

class SeasonScreenshotTest : public SeasonTest {
 protected:
  SeasonScreenshotTest() : SeasonTest(true) {}
};

TEST_F(SeasonScreenshotTest, TheNewSeasonScreenIsDrawn) {
  fullTeams();
  season->init(57, 40, 2500);
  // Frames of a third of a second (the engine's longest), so that few frames are drawn.
  const auto fastForward = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      game.backend().advanceClock(1.0 / 3 - engine::TestEngine::frameTime);
      game.frames(1);
    }
  };
  fastForward(8);
  screenshot("new_season_march");
  fastForward(5);
  screenshot("new_season_fallen");
  EXPECT_TRUE(game.errors().empty());
}

TEST_F(SeasonScreenshotTest, TheMatchFiguresMarchAndFall) {
  fullTeams();
  sprites->allModel.clear();
  FigureBuilder::load(*sprites);
  season->init(57, 40, 2500);
  for (int i = 0; i < 8; ++i) {
    game.backend().advanceClock(1.0 / 3 - engine::TestEngine::frameTime);
    game.frames(1);
  }
  ASSERT_EQ(season->_arAllmodel.size(), 10u);
  EXPECT_NE(figure(0).getComponent<Model>(), nullptr);
  screenshot("new_season_figures");
  for (int i = 0; i < 5; ++i) {
    game.backend().advanceClock(1.0 / 3 - engine::TestEngine::frameTime);
    game.frames(1);
  }
  EXPECT_EQ(figure(7).getComponent<Model>()->getAnimator()->getInteger("dieDay"), 1);
  screenshot("new_season_figures_fallen");
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace
