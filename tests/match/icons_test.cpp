/*
 * Checks how the role icon and the citizen widget turn a role, a seated citizen and the marks on
 * that citizen's door into sprites, visible parts and timed animations. Each test builds its
 * widgets on a table's canvas, feeds them through init and then reads their parts directly; the
 * timed tests also advance game time in seconds between checks. Roles and door marks are set
 * before the init that is to show them. The last two tests draw to an offscreen screen, save
 * pictures, and in the final one compare pixels.
 */
#include <gtest/gtest.h>

#include "core/widgets/Theme.h"
#include "engine/anim/animation.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/build.h"
#include "match/table/IconCitizenUI.h"
#include "match/table/Model.h"
#include "match/widgets/IconRole.h"
#include "table_fixture.h"

namespace {

// The main role is "sherif", so the frame shows for that role whether or not a figure is asked
// for. A figure needs both the request and a role that has one: "unknown" asks and gets none,
// while "sherif" gets one only in the third case.
TEST(IconRoleTest, PictureFrameMainRoleAndFigureTemplate) {
  TableWithCanvas t;
  t.sprites->nameOfDoor = "502";
  MyParametrs::mainRole = "sherif";
  struct Case {
    const char* role;
    bool isModelNeed;
    bool doorPicture, mainFrame, model;
  };
  for (const Case c : {Case{"unknown", true, true, false, false}, Case{"sherif", false, false, true, false},
                       Case{"sherif", true, false, true, true}, Case{"don", true, false, false, true}}) {
    IconRole* icon = nullptr;
    t.game->build([&] { icon = &IconRole::create(*t.canvas, {.size = {200, 300}}); });
    icon->init(IRole::createRole(c.role), *t.sprites, c.isModelNeed);
    // The expected sprite must not be null, or an icon with no picture at all would pass the
    // comparison below.
    const auto expected = c.doorPicture ? t.sprites->getDoor("502") : t.sprites->getRole(c.role);
    ASSERT_NE(expected, nullptr) << c.role;
    EXPECT_EQ(icon->getImage()->sprite(), expected) << c.role;
    EXPECT_EQ(icon->getRamka()->sprite(), t.sprites->getDoorRamka("502")) << c.role;
    EXPECT_EQ(icon->_ramkaMainRole->activeSelf(), c.mainFrame) << c.role;
    EXPECT_EQ(icon->getModel() != nullptr, c.model) << c.role << c.isModelNeed;
  }
}

// Citizens are seated before the widget is built, and 1.2 seconds then pass, so tests start from a
// settled table. The icon is a plain pointer that this struct never deletes.
struct Widget {
  TableWithCanvas t;
  IconCitizenUI* icon = nullptr;
  explicit Widget(const std::vector<std::string>& roles, bool offscreen = false) : t(offscreen) {
    t.seat(roles);
    t.game->build([&] { icon = &IconCitizenUI::create(*t.canvas, {.size = {220, 330}}); });
    t.game.seconds(1.2);
  }
};

// Given no citizen but a role name, init shows that role's picture and "?" as the text, while the
// stored number stays 1 and the frame keeps its sprite. Paint, mark and guess are hidden.
TEST(IconCitizenUITest, WithoutACitizenShowsTheRoleAndKeepsNumberAndFrame) {
  Widget w({"unknown", "sherif"});
  // Paint and guess go on the door first so that the second init has something to clear; checking
  // that the paint is visible after the first init gives the later hidden check its meaning.
  w.t.door(0).setPaint("Ramka_Red");
  w.t.door(0).setIdeaOfRole("sherif");
  w.icon->init(w.t.citizen(0), std::nullopt, *w.t.sprites);
  EXPECT_EQ(w.icon->_number, 1);
  EXPECT_TRUE(w.icon->_paintImage->gameObject().activeSelf());
  const auto frame = w.icon->_ramka->sprite();
  w.icon->init(nullptr, std::string("doc"), *w.t.sprites);
  EXPECT_EQ(w.icon->_textNumber->text(), "?");
  EXPECT_EQ(w.icon->_number, 1);
  EXPECT_EQ(w.icon->_ramka->sprite(), frame);
  EXPECT_EQ(w.icon->_image->sprite(), w.t.sprites->getRole("doc"));
  EXPECT_FALSE(w.icon->_paintImage->gameObject().activeSelf());
  EXPECT_FALSE(w.icon->_iconOfAct->gameObject().activeSelf());
  EXPECT_FALSE(w.icon->_textIdeaOfRole->gameObject().activeSelf());
}

TEST(IconCitizenUITest, StreamerModeHidesEveryRoleEvenOfTheDead) {
  Widget w({"sherif", "sherif"});
  w.t.citizen(1)->setDie(nullptr, true, false);
  // The same widget is used with the mode off and then on, so the second pass must replace role
  // pictures already shown with the door. The number is unaffected by the mode: index 0 still
  // reads "1".
  for (const bool streamer : {false, true}) {
    MyParametrs::isStreamerModeOn = streamer;
    for (int k : {0, 1}) {
      w.icon->init(w.t.citizen(k), std::nullopt, *w.t.sprites);
      EXPECT_EQ(w.icon->_image->sprite(), streamer ? w.t.sprites->getDoor("502") : w.t.sprites->getRole("sherif"))
          << streamer << k;
      EXPECT_EQ(w.icon->_textNumber->text(), std::to_string(k + 1));
    }
  }
}

TEST(IconCitizenUITest, CopiesPaintFirstMarkAndGuessOfTheDoor) {
  Widget w({"unknown", "unknown", "unknown"});
  w.t.door(0).setPaint("Ramka_Green");
  w.t.door(0).addIconOfAct(*IRole::createRole("miner"));
  w.t.door(0).setIdeaOfRole("journalist");
  w.t.door(1).addIconOfAct(*IRole::createRole("killer"));  // only the second mark
  w.t.door(2).setIdeaOfRole("doc");
  // Setting "none" after "doc" withdraws the guess, so door 2 counts as having none.
  w.t.door(2).setIdeaOfRole("none");
  struct Case {
    int door;
    bool paint, mark, guess;
  };
  // Door 0, which has everything, goes first: the two later cases then also prove that init hides
  // what the previous citizen left visible.
  for (const Case c : {Case{0, true, true, true}, Case{1, false, false, false}, Case{2, false, false, false}}) {
    w.icon->init(w.t.citizen(c.door), std::nullopt, *w.t.sprites);
    EXPECT_EQ(w.icon->_paintImage->gameObject().activeSelf(), c.paint) << c.door;
    EXPECT_EQ(w.icon->_iconOfAct->gameObject().activeSelf(), c.mark) << c.door;
    EXPECT_EQ(w.icon->_textIdeaOfRole->gameObject().activeSelf(), c.guess) << c.door;
    EXPECT_EQ(w.icon->_ideaBand->activeSelf(), c.guess) << c.door;
  }
  // The loop ended on door 2 with every mark hidden, so door 0 is shown again before its sprites
  // and text are compared.
  w.icon->init(w.t.citizen(0), std::nullopt, *w.t.sprites);
  EXPECT_EQ(w.icon->_paintImage->sprite(), w.t.sprites->getPaint("Ramka_Green"));
  EXPECT_EQ(w.icon->_iconOfAct->sprite(), w.t.door(0).getIconOfAct()->sprite);
  EXPECT_EQ(w.icon->_textIdeaOfRole->text(), w.t.door(0).getIdeaOfRole()->text());
  EXPECT_FALSE(w.icon->_textIdeaOfRole->text().empty());
  w.icon->disablePaints();
  EXPECT_FALSE(w.icon->_paintImage->gameObject().activeSelf());
  EXPECT_FALSE(w.icon->_textIdeaOfRole->gameObject().activeSelf());
}

TEST(IconCitizenUITest, OpeningTheDoorPuffsOnceAtItsMoment) {
  Widget w({"unknown"});
  w.icon->init(w.t.citizen(0), std::nullopt, *w.t.sprites);
  int puffs = 0;
  w.icon->_animation->onMoment("puff", [&] { ++puffs; });
  for (int round = 1; round <= 2; ++round) {
    // Puffs left active by the previous round are switched off, so the count below covers this
    // round only.
    for (auto& puff : w.icon->_arPuffParticle) puff->setActive(false);
    w.icon->startOpenDoor();
    EXPECT_TRUE(w.icon->_animation->isPlaying("openDoor"));
    // The count is checked 0.1 seconds before the puff moment and again 0.9 seconds after it. In
    // round 2 it must still be 1 at the first check and 2 at the second, so reopening replays the
    // clip without firing twice.
    w.t.game.seconds(IconCitizenUI::puffTime - 0.1);
    EXPECT_EQ(puffs, round - 1);
    w.t.game.seconds(1.0);
    EXPECT_EQ(puffs, round);
    int shown = 0;
    for (auto& puff : w.icon->_arPuffParticle) shown += puff->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(w.icon->isDoorOpened());
    EXPECT_LT(w.icon->_image->transform().localScale().x, 0.2f);
  }
}

// A widget built as the panels build theirs (only the role parts and a number) still gets its clips.
TEST(IconCitizenUITest, AWidgetWithoutClipsInItsTemplateGetsThemOnWaking) {
  TableWithCanvas t;
  IconCitizenUI* icon = nullptr;
  t.game->build([&] {
    engine::GameObject& root = t.canvas->addChild("Bare");
    engine::RectTransform::of(root).sizeDelta = {96, 128};
    icon = &root.addComponent<IconCitizenUI>();
    IconRole::buildParts(root, *icon);
  });
  // One frame runs before the door is opened, giving the component its chance to wake and obtain
  // the clips.
  t.game.frames(1);
  icon->startOpenDoor();
  t.game.seconds(1);
  EXPECT_TRUE(icon->isDoorOpened());
}

TEST(IconCitizenUITest, DeathViewFigureShotThenRoleRevealedAfterTwoSeconds) {
  // "doc" produces a figure and one shot, "unknown" neither. Both end on the doc picture because
  // the reveal callback gives the citizen that role, so the picture follows the citizen and not
  // the name passed to showDie.
  for (const std::string role : {"doc", "unknown"}) {
    Widget w({"unknown"});
    const auto citizen = w.t.citizen(0);
    w.icon->init(citizen, std::nullopt, *w.t.sprites);
    int shots = 0;
    std::vector<std::string> revealed;
    w.icon->startTask(w.icon->showDie(
        false, role, [&] { ++shots; },
        [&](const std::string& name) {
          revealed.push_back(name);
          citizen->setRole(IRole::createRole("doc"));
        }));
    // No frame has run since startTask, so the figure has to exist as soon as the task is started.
    Model* figure = nullptr;
    for (engine::GameObject* child : w.icon->gameObject().children())
      if (Model* m = child->getComponent<Model>()) figure = m;
    EXPECT_EQ(figure != nullptr, role == "doc") << role;
    // The checks bracket the two-second mark: nothing is revealed at 1.9 seconds, and exactly one
    // name at 2.1. Two further seconds show that the reveal does not repeat.
    w.t.game.seconds(1.9);
    EXPECT_TRUE(revealed.empty()) << role;
    w.t.game.seconds(0.2);
    EXPECT_EQ(revealed, std::vector<std::string>{role});
    EXPECT_EQ(w.icon->_image->sprite(), w.t.sprites->getRole("doc")) << role;
    EXPECT_TRUE(w.icon->_animation->isPlaying("showRole")) << role;
    w.t.game.seconds(2);
    EXPECT_EQ(revealed.size(), 1u);
    EXPECT_EQ(shots, role == "doc" ? 1 : 0) << role;
    if (figure) EXPECT_EQ(figure->getRole()->serverName(), "doc");
  }
}

}  // namespace

namespace {

TEST(IconWidgetsScreenshotTest, RolesAndCitizensInAPanel) {
  TableWithCanvas t(true);
  t.seat({"unknown", "sherif", "unknown", "unknown", "unknown"});
  t.sprites->nameOfDoor = "502";
  MyParametrs::mainRole = "sherif";
  std::vector<IconRole*> roles;
  std::vector<IconCitizenUI*> widgets;
  // Role icons stand along the top at x 200, 460, 720 and 980; citizen widgets stand along the
  // bottom, 320 apart, from 200 to 1480.
  t.game->build([&] {
    engine::GameObject& panel = engine::ui::panel(*t.canvas, "Panel", {.size = {1800, 900}}, theme::panel);
    const char* names[] = {"unknown", "sherif", "don", "doc"};
    for (int i = 0; i < 4; ++i)
      roles.push_back(&IconRole::create(
          panel, {.anchor = {0, 1}, .position = {200.0f + 260.0f * static_cast<float>(i), -200}, .size = {180, 270}}));
    for (int i = 0; i < 5; ++i)
      widgets.push_back(&IconCitizenUI::create(
          panel, {.anchor = {0, 0}, .position = {200.0f + 320.0f * static_cast<float>(i), 260}, .size = {220, 330}}));
    (void)names;
  });
  t.game.seconds(1.2);
  const char* names[] = {"unknown", "sherif", "don", "doc"};
  for (int i = 0; i < 4; ++i) roles[static_cast<std::size_t>(i)]->init(IRole::createRole(names[i]), *t.sprites, true);
  roles[2]->onParticlePick();
  t.door(0).setPaint("Ramka_Red");
  t.door(0).setIdeaOfRole("journalist");
  t.door(0).addIconOfAct(*IRole::createRole("miner"));
  t.door(1).setPaint("Ramka_RedYellow");
  widgets[0]->init(t.citizen(0), std::nullopt, *t.sprites);
  widgets[1]->init(t.citizen(1), std::nullopt, *t.sprites);
  widgets[2]->init(nullptr, std::string("doc"), *t.sprites);
  widgets[3]->init(t.citizen(3), std::nullopt, *t.sprites);
  widgets[4]->init(t.citizen(4), std::nullopt, *t.sprites);
  widgets[3]->startOpenDoor();
  widgets[4]->startTask(widgets[4]->showDie(
      true, "doc", nullptr, [&](const std::string&) { t.citizen(4)->setRole(IRole::createRole("doc")); }));
  // Time stops just past the puff moment, so the picture catches the opening door while its puff
  // is fresh.
  t.game.seconds(IconCitizenUI::puffTime + 0.05);
  EXPECT_TRUE(t.screenshot("match_icon_widgets.png"));
}

}  // namespace

namespace {

// The death view's figure is drawn over its panel (its layer draws above the screen UI), inside the
// widget, where the widget shows it.
TEST(IconWidgetsScreenshotTest, DeathViewFigureOverItsPanel) {
  TableWithCanvas t(true);
  t.seat({"unknown", "doc"});
  t.sprites->nameOfDoor = "502";
  IconCitizenUI* widget = nullptr;
  t.game->build([&] {
    engine::GameObject& panel = engine::ui::panel(*t.canvas, "Panel", {.size = {1800, 900}}, theme::panel);
    widget = &IconCitizenUI::create(panel, {.size = {360, 540}});
  });
  t.game.frames(1);
  widget->init(t.citizen(1), std::nullopt, *t.sprites);
  widget->startTask(widget->showDie(true, "doc", nullptr, nullptr));
  t.game.seconds(1.2);
  EXPECT_TRUE(t.screenshot("match_death_view.png"));

  engine::RenderSystem& render = engine::RenderSystem::of(t.game.engine());
  engine::Renderer& out = *render.renderer();
  const engine::ScreenSize size = out.outputSize();
  // Samples every fourth pixel in both directions, row by row. It draws without advancing game
  // time, so two calls differ only by what was changed between them.
  auto frame = [&] {
    render.draw();
    std::vector<engine::Color> pixels;
    for (int y = 0; y < size.height; y += 4)
      for (int x = 0; x < size.width; x += 4) pixels.push_back(out.readPixel(x, y));
    return pixels;
  };
  const auto withFigure = frame();
  // Dropping the figure's layer beneath the UI hides it behind the panel; samples that differ
  // between the two draws therefore belong to the figure. The layer is put back above the UI
  // afterwards.
  render.sortingLayers().setDrawAboveUi("ModelOnUI", false);
  const auto underTheUi = frame();
  render.sortingLayers().setDrawAboveUi("ModelOnUI");
  // The widget's rectangle is converted to screen coordinates so that it can be compared with the
  // sampled x and y.
  const engine::RectF box =
      t.canvas->getComponent<engine::Canvas>()->toScreen(engine::RectTransform::of(widget->gameObject()).rect());
  int inside = 0, outside = 0;
  double sumY = 0;
  std::size_t i = 0;
  // These loops must step exactly as those in frame do, since i pairs each position with its
  // sample. It advances in the loop header, so skipped samples keep the pairing intact.
  for (int y = 0; y < size.height; y += 4)
    for (int x = 0; x < size.width; x += 4, ++i) {
      const engine::Color a = withFigure[i], b = underTheUi[i];
      // Channel differences are summed, so 0.02, 0.01 and 0.01 make 0.04 and the sample is ignored
      // as unchanged.
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f) continue;
      const bool in = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
      ++(in ? inside : outside);
      // Summed over every changed sample, inside or not; dividing by the inside count gives the
      // mean height only because none may lie outside. With a box at y 270 and 540 high, that mean
      // must exceed 594.
      sumY += y;
    }
  EXPECT_GT(inside, 100);  // the figure shows on the widget
  EXPECT_EQ(outside, 0);
  // It lies where it fell, at the spawn point near the widget's bottom.
  if (inside > 0) EXPECT_GT(sumY / inside, box.y + box.h * 0.6f);
}

}  // namespace
