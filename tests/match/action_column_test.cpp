// The night and day action panels stand in the house's free middle: whatever they show, every door
// of the 15- and the 8-citizen table takes its tap, and their texts fit their boxes at a readable
// size, apart from one another, in English and in Russian.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/input/click_target.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/model/RoomStuff.h"
#include "match/panels/PanelDayAction.h"
#include "match/panels/PanelNightAction.h"
#include "match/table/PanelAccept.h"
#include "match/widgets/IconRole.h"
#include "match/widgets/RoleIconButton.h"
#include "match/widgets/SlotForAction.h"
#include "panels_fixture.h"
#include "table_fixture.h"

namespace {

using engine::GameObject;
using engine::RectF;

bool overlap(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
std::string show(const RectF& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + ")";
}
bool isUnder(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->parent())
    if (object == &ancestor) return true;
  return false;
}

// Results of the last actions as a server sends them, long ones, in each language.
struct Results {
  std::string town, mafia;
};
Results resultsIn(const std::string& language) {
  if (language == "ru")
    return {R"([{"actingCitizen":"sherif","result":"За дверью 2 прячется мафиози!","resultType":1},
                {"actingCitizen":"doc","result":"Ваш доктор этой ночью спас жителя за дверью 5 от ножа мафии.","resultType":3}])",
            R"([{"actingCitizen":"don","result":"Дон проверил дверь 4: там живёт шериф.","resultType":3},
                {"actingCitizen":"hypnotist","result":"Загипнотизированный житель за дверью 7 пошёл к двери 12 вместо своей цели.","resultType":1},
                {"actingCitizen":"killer","result":"Наёмник не смог войти: дверь 9 охранял полицейский.","resultType":2}])"};
  return {R"([{"actingCitizen":"sherif","result":"Door 2 hides a mafioso!","resultType":1},
              {"actingCitizen":"doc","result":"Your doctor saved the citizen behind door 5 from the mafia's knife tonight.","resultType":3}])",
          R"([{"actingCitizen":"don","result":"The Don checked door 4: the Sheriff lives there.","resultType":3},
              {"actingCitizen":"hypnotist","result":"The hypnotised citizen behind door 7 went to door 12 instead of their own target.","resultType":1},
              {"actingCitizen":"killer","result":"The hired gun could not get in: a policeman guarded door 9.","resultType":2}])"};
}

struct Table {
  std::size_t citizens;
  std::string language;
  friend void PrintTo(const Table& t, std::ostream* out) { *out << t.citizens << " citizens, " << t.language; }
};

class ActionColumnTest : public ::testing::TestWithParam<Table> {
 protected:
  void SetUp() override {
    MyParametrs::resetAll();
    t = std::make_unique<TableWithCanvas>(true);
    Texts::use(std::make_shared<services::FileStringTables>(t->game->assets().root(), GetParam().language,
                                                            logging::LogSink{}, "en"));
    txt::resetForTests();
    // The roles of both sides that act in the phases below, the longest names and texts among them.
    json::Value stuff = json::Value::array();
    for (const char* role : {"bodyguard", "hypnotist", "killer", "delator", "doglover", "don", "lawyer", "spy",
                             "putana", "policeman", "informator", "necromant", "trump", "journalist", "agent"})
      stuff.append(role);
    controller.roomStuff =
        std::make_unique<RoomStuff>(RoomStuff::fromRoom(json::Value::object().add("roomStuff", stuff)));
    // As in the match scene: the panels, then the citizen card over them.
    night = &PanelNightAction::create(*t->canvas);
    day = &PanelDayAction::create(*t->canvas);
    card = &PanelAccept::create(*t->canvas);
    std::vector<std::string> roles(GetParam().citizens, "unknown");
    t->seat(roles, card);
    controller.citizens = t->citizens;
    t->game.seconds(1.2);  // the house laid out for the screen
  }
  void TearDown() override {
    t.reset();
    MyParametrs::resetAll();
    txt::resetForTests();
  }

  void playAs(bool mafia) { MyParametrs::myPlayer = Player::create("Ivan", mafia, true, false); }
  static std::shared_ptr<json::Value> acting(std::initializer_list<const char*> roles, const char* asTarget = nullptr) {
    auto list = std::make_shared<json::Value>(json::Value::array());
    for (const char* role : roles) {
      json::Value record = json::Value::object().add("serverName", role);
      if (asTarget && std::string(role) == "agent") record.add("rolesAsTarget", json::parse(asTarget));
      list->append(std::move(record));
    }
    return list;
  }
  GameObject& face(const std::string& serverName) {
    for (const auto& b : night->arRolesIcon)
      if (b && b->_role->serverName() == serverName) return *b->gameObject().findChild("Face");
    throw std::out_of_range("no role button " + serverName);
  }
  std::vector<GameObject*> panels() { return {&night->gameObject(), &day->gameObject()}; }

  // Every door of the table takes a tap in this state: the card opens for its citizen; and no shown
  // graphic of the panels that takes taps lies over any part of a door.
  void expectDoorsFree(const std::string& state) {
    t->game.frames(2);
    const engine::Camera* camera = engine::Camera::main(t->game.engine());
    ASSERT_NE(camera, nullptr);
    std::vector<std::pair<GameObject*, RectF>> takers;
    for (GameObject* panel : panels())
      if (panel->activeInHierarchy())
        for (engine::Graphic* g : panel->getComponentsInChildren<engine::Graphic>())
          if (g->isActiveAndEnabled() && g->raycastTarget)
            if (auto* rt = g->gameObject().getComponent<engine::RectTransform>(); rt && rt->canvas())
              takers.emplace_back(&g->gameObject(), rt->canvas()->toScreen(rt->rect()));
    ASSERT_FALSE(takers.empty()) << state << ": no panel shown";
    for (std::size_t k = 0; k < t->back->arAllIcons.size(); ++k) {
      IconCitizen& door = t->door(static_cast<int>(k));
      const int number = door.citizen()->_number;
      const engine::WorldBox box = door.gameObject().getComponent<engine::ClickTarget>()->worldBounds();
      const engine::Vec2 a = camera->worldToScreen({box.min.x, box.max.y, 0});
      const engine::Vec2 b = camera->worldToScreen({box.max.x, box.min.y, 0});
      const RectF doorRect{a.x, a.y, b.x - a.x, b.y - a.y};
      for (const auto& [object, rect] : takers)
        EXPECT_FALSE(overlap(doorRect, rect)) << state << ": door " << number << " " << show(doorRect) << " lies under "
                                              << object->path() << " " << show(rect);
      t->game.click(door.gameObject());
      EXPECT_TRUE(card->gameObject().activeSelf() && card->citizen() == door.citizen())
          << state << ": the tap on door " << number << " did not reach it";
      card->onEXITclick();
    }
  }

  // The shown texts are drawn at the body size or larger and fit their boxes; texts, buttons, role
  // pictures and action slots keep apart (a widget holds its own parts) inside the column, which
  // stays below the roster and log buttons.
  void expectReadable(const std::string& state) {
    t->game.frames(2);
    engine::Renderer* renderer = engine::RenderSystem::of(t->game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    struct Box {
      GameObject* object;
      RectF rect;
    };
    for (GameObject* panel : panels()) {
      if (!panel->activeInHierarchy()) continue;
      auto& root = *panel->getComponent<engine::RectTransform>();
      const engine::Canvas& canvas = *root.canvas();
      const float k = canvas.pixelsPerUnit();
      const RectF column = canvas.toScreen(root.rect());
      EXPECT_GE(column.y, 130 * k) << state << ": the column reaches the top buttons";
      std::vector<Box> boxes;
      for (engine::Text* text : panel->getComponentsInChildren<engine::Text>()) {
        const std::string shown = text->plainText();
        if (!text->isActiveAndEnabled() || shown.empty()) continue;
        const RectF rect = canvas.toScreen(text->rectTransform().rect());
        EXPECT_GE(text->resolvedFontSize(), theme::font::body) << state << ": \"" << shown << "\" is too small";
        engine::TextStyle style;
        style.size = text->resolvedFontSize() * k;
        style.wrap = text->wrap;
        const engine::TextRun run{shown, text->color};
        const engine::Vec2 size = renderer->measureText({&run, 1}, rect.w, style);
        EXPECT_TRUE(size.x <= rect.w + 0.5f && size.y <= rect.h + 0.5f)
            << state << ": \"" << shown << "\" needs " << size.x << "x" << size.y << " in " << show(rect);
        // Where it is drawn, by its alignment in its box.
        const float x = text->hAlign == engine::HAlign::Left     ? rect.x
                        : text->hAlign == engine::HAlign::Center ? rect.x + (rect.w - size.x) / 2
                                                                 : rect.x + rect.w - size.x;
        const float y = text->vAlign == engine::VAlign::Top      ? rect.y
                        : text->vAlign == engine::VAlign::Middle ? rect.y + (rect.h - size.y) / 2
                                                                 : rect.y + rect.h - size.y;
        boxes.push_back({&text->gameObject(), {x, y, size.x, size.y}});
      }
      const auto add = [&](GameObject& object) {
        if (object.activeInHierarchy())
          boxes.push_back({&object, canvas.toScreen(object.getComponent<engine::RectTransform>()->rect())});
      };
      for (auto* button : panel->getComponentsInChildren<engine::Button>()) add(button->gameObject());
      for (auto* slot : panel->getComponentsInChildren<SlotForAction>()) add(slot->gameObject());
      for (auto* icon : panel->getComponentsInChildren<IconRole>())
        if (!dynamic_cast<RoleIconButton*>(icon)) add(icon->gameObject());
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const RectF& r = boxes[i].rect;
        EXPECT_TRUE(r.x >= column.x - 0.5f && r.y >= column.y - 0.5f && r.x + r.w <= column.x + column.w + 0.5f &&
                    r.y + r.h <= column.y + column.h + 0.5f)
            << state << ": " << boxes[i].object->path() << " " << show(r) << " leaves the column " << show(column);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          if (isUnder(boxes[i].object, *boxes[j].object) || isUnder(boxes[j].object, *boxes[i].object)) continue;
          EXPECT_FALSE(overlap(r, boxes[j].rect))
              << state << ": " << boxes[i].object->path() << " " << show(r) << " overlaps " << boxes[j].object->path()
              << " " << show(boxes[j].rect);
        }
      }
    }
  }

  void check(const std::string& state) {
    expectReadable(state);
    const Table& p = GetParam();
    EXPECT_TRUE(t->screenshot("action_column_" + std::to_string(p.citizens) + "_" + p.language + "_" + state + ".png"));
    expectDoorsFree(state);
  }

  std::unique_ptr<TableWithCanvas> t;
  panels_test::RecordingController controller;
  PanelNightAction* night = nullptr;
  PanelDayAction* day = nullptr;
  PanelAccept* card = nullptr;
};

TEST_P(ActionColumnTest, EveryDoorTakesItsTapWhateverThePanelsShow) {
  const Results results = resultsIn(GetParam().language);
  const bool eight = GetParam().citizens == 8;

  // The mafia's night: its kill and five roles, a target by door, back, then its turn ended.
  t->back->setNight(true);
  playAs(true);
  night->init(acting({"bodyguard", "hypnotist", "killer", "delator", "doglover"}), controller, true, nullptr, false, 4);
  check("mafia_night_roles");
  t->game.click(face("killer"));
  ASSERT_TRUE(night->_panelChooseTarget->activeSelf());
  check("mafia_night_target");
  t->game.click(*night->_buttonExitChoosingRole);
  ASSERT_TRUE(night->_panelChooseRole->activeSelf());
  if (eight) night->onButtonEndTurn();
  else t->game.click(*night->_buttonEndTurn);
  ASSERT_TRUE(night->_waiting->activeSelf());
  check("night_waiting");

  // The town's night: six roles; a target by door, and the agent's choice among roles.
  playAs(false);
  night->init(
      acting(
          {"policeman", "informator", "necromant", "trump", "journalist", "agent"},
          R"([{"serverName":"bodyguard"},{"serverName":"lawyer"},{"serverName":"spy"},{"serverName":"putana"},{"serverName":"don"}])"),
      controller, true, nullptr, false, 3);
  check("town_night_roles");
  t->game.click(face("trump"));
  check("town_night_target");
  t->game.click(*night->_buttonExitChoosingRole);
  t->game.click(face("agent"));
  ASSERT_TRUE(night->_objectOfChooseRole->activeSelf());
  check("town_role_target");
  night->hide();

  // The mafia's day: its results, then its day moves with the way back to them.
  t->back->setNight(false);
  playAs(true);
  day->show(json::parse(results.mafia), controller, acting({"hypnotist", "delator", "lawyer"}), night);
  check("mafia_day_results");
  t->game.click(*day->_buttonDayAction);
  ASSERT_TRUE(night->isShown());
  check("mafia_day_roles");
  // The slots follow the count of the title, four by day after the town's three at night.
  std::size_t slotsShown = 0;
  for (const auto& slot : night->_arSlotsOfMadeActions) slotsShown += slot->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(slotsShown, 4u);
  EXPECT_EQ(night->maxNumberAction, 4);
  night->hide();

  // The town's vote, then its wait for the opponent.
  playAs(false);
  day->show(json::parse(results.town), controller, acting({}), night);
  check("town_day_vote");
  day->onChoosePlayerToExecute(controller.citizens.citizens().front(), nullptr);
  ASSERT_TRUE(day->_waiting->activeSelf());
  check("day_waiting");
  EXPECT_TRUE(t->game.errors().empty()) << t->game.errors().front();
}

// The role buttons go into one row or two by the screen's shape: a wide screen (aspect at least 1.5)
// takes them all in the first row, a narrow one the first three, the mafia kill counting first.
TEST(ActionRowsTest, TheButtonsGoIntoOneRowOrTwoByTheScreensShape) {
  struct Case {
    float aspect;
    std::size_t count;
    std::vector<int> rows;
    bool secondArranged;
  } cases[] = {
      {2000.0f / 1080, 6, {1, 1, 1, 1, 1, 1}, false},  // the reference screen: one row, the second off
      {1.5f, 5, {1, 1, 1, 1, 1}, false},
      {1600.0f / 1200, 5, {1, 1, 1, 2, 2}, true},  // three and two
      {1600.0f / 1200, 3, {1, 1, 1}, true},
      {1600.0f / 1200, 2, {1, 1}, false},
      {1.49f, 4, {1, 1, 1, 2}, true},
  };
  for (const Case& c : cases) {
    const PanelNightAction::Rows rows = PanelNightAction::rowsFor(c.aspect, c.count);
    EXPECT_EQ(rows.rowOf, c.rows) << c.aspect << " " << c.count;
    EXPECT_EQ(rows.secondRowArranged, c.secondArranged) << c.aspect << " " << c.count;
  }

  // The real panel on both screens: the mafia's kill and four roles.
  for (const engine::ScreenSize screen : {engine::ScreenSize{2000, 1080}, engine::ScreenSize{1600, 1200}}) {
    MyParametrs::resetAll();
    TableWithCanvas t(true, screen);
    panels_test::RecordingController controller;
    json::Value stuff = json::Value::array();
    for (const char* role : {"bodyguard", "hypnotist", "killer", "don"}) stuff.append(role);
    controller.roomStuff =
        std::make_unique<RoomStuff>(RoomStuff::fromRoom(json::Value::object().add("roomStuff", stuff)));
    PanelNightAction& night = PanelNightAction::create(*t.canvas);
    PanelAccept& card = PanelAccept::create(*t.canvas);
    t.seat(std::vector<std::string>(15, "unknown"), &card);
    controller.citizens = t.citizens;
    t.game.seconds(1.2);
    t.back->setNight(true);
    MyParametrs::myPlayer = Player::create("Ivan", true, true, false);
    auto acting = std::make_shared<json::Value>(json::Value::array());
    for (const char* role : {"bodyguard", "hypnotist", "killer", "don"})
      acting->append(json::Value::object().add("serverName", role));
    night.init(acting, controller, true, nullptr, false, 4);
    t.game.frames(2);
    const bool wide = screen.width == 2000;
    EXPECT_EQ(night._panelRole->childCount(), wide ? 5u : 3u) << screen.width;
    EXPECT_EQ(night._panelRole2->childCount(), wide ? 0u : 2u) << screen.width;
    EXPECT_EQ(night._panelRole2Layout->enabled(), !wide) << screen.width;
    if (!wide) EXPECT_TRUE(t.screenshot("action_rows_1600x1200.png"));
    // A button of the second row acts as one of the first.
    if (!wide) {
      t.game.click(*night._panelRole2->child(0).findChild("Face"));
      EXPECT_TRUE(night._panelChooseTarget->activeSelf());
    }
    EXPECT_TRUE(t.game.errors().empty());
  }
  MyParametrs::resetAll();
}

INSTANTIATE_TEST_SUITE_P(Tables, ActionColumnTest,
                         ::testing::Values(Table{15, "en"}, Table{15, "ru"}, Table{8, "en"}, Table{8, "ru"}),
                         [](const auto& info) {
                           return std::to_string(info.param.citizens) + "_" + info.param.language;
                         });

}  // namespace
