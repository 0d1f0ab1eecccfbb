#include <gtest/gtest.h>

#include <cmath>

#include "community_fixture.h"
#include "engine/anim/animation.h"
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
#include "roles/IRole.h"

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
    // The match's figure of every role.
    FigureBuilder::load(*sprites);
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
  Model& model(std::size_t i) { return *figure(i).getComponent<Model>(); }
  // The figure's first picture.
  engine::SpriteRenderer& body(std::size_t i) { return *model(i).allSprites.at(0); }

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
  EXPECT_EQ(body(7).sortingLayerName(), "NewSeasonFromTop4");
  EXPECT_EQ(body(7).sortingOrder, 30);
  EXPECT_EQ(body(0).sortingLayerName(), "NewSeasonFromTop2");
  EXPECT_EQ(body(4).sortingLayerName(), "NewSeasonFromTop6");
  // The menu's interface covers the screen: the figures' layers draw above it.
  const engine::SortingLayers& layers = engine::RenderSystem::of(game.engine()).sortingLayers();
  for (const char* layer : {"NewSeasonFromTop2", "NewSeasonFromTop6"}) EXPECT_TRUE(layers.drawAboveUi(layer)) << layer;
  // (A match figure is made on the match's layer "Model", which this scene lacks, before it gets its own.)
  for (const std::string& warning : game.warnings()) EXPECT_NE(warning.find("\"Model\""), std::string::npos) << warning;

  // Each figure runs the season run of its Model towards the target: peaceful ones from the left
  // facing right, mafia ones from the right facing left, at 48 times the role's speed in the units
  // of the figure area.
  const engine::Vec3 target = season->_pointToGo->transform().position();
  const float areaUnit = season->_parent->transform().lossyScale().x;
  const auto distanceToTarget = [&](std::size_t i) {
    const engine::Vec3 d = figure(i).transform().position() - target;
    return std::sqrt(d.x * d.x + d.y * d.y);
  };
  std::vector<float> before;
  for (std::size_t i = 0; i < 10; ++i) {
    const bool mafia = i >= 5;
    EXPECT_EQ(figure(i).transform().localEulerAngles().y, mafia ? 180.0f : 0.0f) << i;
    EXPECT_TRUE(model(i).getAnimator()->getBool("walk")) << i;
    EXPECT_EQ(figure(i).transform().position().x < target.x, !mafia) << i;
    before.push_back(distanceToTarget(i));
  }
  game.seconds(1);
  for (std::size_t i = 0; i < 10; ++i) {
    const float expected = Model::seasonSpeedFactor * model(i).getRole()->getSppedOfModelMove() * areaUnit;
    EXPECT_NEAR(before[i] - distanceToTarget(i), expected, expected * 0.05f) << i;
  }
  // At the shot they stop where they are, short of the target, and fall.
  game.seconds(NewSeason::secondsBeforeShot + NewSeason::secondsAfterShot - 1 + 0.1);
  std::vector<float> atShot;
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_FALSE(model(i).getAnimator()->getBool("walk")) << i;
    EXPECT_EQ(model(i).getAnimator()->getInteger("dieDay"), 1) << i;
    EXPECT_GT(distanceToTarget(i), 1.0f) << i;
    atShot.push_back(figure(i).transform().position().x);
  }
  game.seconds(1);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(figure(i).transform().position().x, atShot[i]) << i;
  EXPECT_TRUE(game.errors().empty());
}

// The badge turns to the new rank at the moment of its own animation, after the fall; with its
// animation stopped it keeps the old rank.
TEST_F(SeasonTest, TheBadgeTakesTheNewRankAtItsAnimationMoment) {
  fullTeams();
  season->_mmrNew = 12;
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped);
    season->init(41, 0, 0);
    auto* animation = season->_rang->gameObject().getComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->isPlaying());
    if (stopped) animation->stop();
    game.seconds(NewSeason::secondsBeforeShot + NewSeason::secondsAfterShot);
    EXPECT_EQ(season->_rang->_mmr, 41);
    game.seconds(1.5);
    EXPECT_EQ(season->_rang->_mmr, stopped ? 41 : 12);
  }
}

TEST_F(SeasonTest, ShortTeamsGiveFewerFiguresOnTheFirstLayers) {
  mafia->roles = {"don", "lawyer", "spy"};
  mirnie->roles = {};
  season->init(10, 0, 0);
  ASSERT_EQ(season->_arAllmodel.size(), 3u);
  EXPECT_EQ(body(0).sortingLayerName(), "NewSeasonFromTop2");
  EXPECT_EQ(body(2).sortingLayerName(), "NewSeasonFromTop4");
  EXPECT_EQ(body(2).sortingOrder, 30);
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
