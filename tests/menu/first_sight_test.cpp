#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/ErrorMessage.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_case.h"
#include "match/flow/PanelEducation.h"
#include "menu/friends/FriendsPanel.h"
#include "menu/hub/LoginController.h"
#include "menu/hub/MenuController.h"
#include "menu/news/NEWS.h"
#include "menu/play/PanelChooseGameStyle.h"
#include "menu/settings/SettingPanel.h"
#include "menu/tops/STATS.h"
#include "menu/tops/TOP.h"
#include "menu/tournament/BoxOpenPanel.h"
#include "menu/tournament/TOURNAMENT.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

using engine::CanvasRect;
using engine::GameObject;

// What a new player meets in the "Menu" scene as the client builds it, on a phone-sized window, the
// reference size and a wide one, in each language: every shown text fits its box, and nothing a
// panel shows is drawn across the hub's bars or under a button. Each screen is also written as a
// screenshot.
class FirstSight {
 public:
  FirstSight(engine::ScreenSize screen, std::string language) : game(options(screen)), language_(std::move(language)) {
    name_ = language_ + "_" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
    MyParametrs::resetAll();
    MyParametrs::nick = "Don_Corleone";
    MyParametrs::money = 12500;
    MyParametrs::diamond = 7;
    engine::setCurrentLanguage(language_);
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), language_, logging::LogSink{}));
    txt::resetForTests();
    registerScenes(game.engine());
    game.loadScene("Menu");
    game.frames(3);
  }
  ~FirstSight() {
    MyParametrs::resetAll();
    engine::setCurrentLanguage("en");
  }

  static engine::TestEngineOptions options(engine::ScreenSize screen) {
    engine::TestEngineOptions o;
    o.screen = screen;
    o.offscreen = true;
    return o;
  }

  std::string where(const std::string& screen) const { return screen + " (" + name_ + ")"; }

  void screenshot(const std::string& screen) {
    game.frames(3);
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    const auto dir = game->assets().root().parent_path() / "screenshots";
    EXPECT_TRUE(renderer->savePng(dir / ("first_sight_" + screen + "_" + name_ + ".png")));
  }

  static CanvasRect rectOf(GameObject& object) { return engine::RectTransform::of(object).rect(); }
  static bool overlap(CanvasRect a, CanvasRect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static std::string show(CanvasRect r) {
    std::ostringstream out;
    out << "[" << r.x << "," << r.y << " " << r.w << "x" << r.h << "]";
    return out.str();
  }

  // The box the text takes when drawn (by its alignment), in canvas units; expects it to fit the
  // text's own rectangle at a readable size.
  CanvasRect drawnText(engine::Text& text, const std::string& screen, float smallest = 20) {
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    const CanvasRect rect = text.rectTransform().rect();
    const float k = text.rectTransform().canvas()->pixelsPerUnit();
    engine::TextStyle style;
    style.size = text.resolvedFontSize() * k;
    style.wrap = text.wrap;
    const std::string shown = text.plainText();
    const engine::TextRun run{shown, text.color};
    const engine::Vec2 px = renderer->measureText({&run, 1}, rect.w * k, style);
    const engine::Vec2 size{px.x / k, px.y / k};
    EXPECT_TRUE(size.x <= rect.w + 0.5f && size.y <= rect.h + 0.5f)
        << where(screen) << ": \"" << shown << "\" needs " << size.x << "x" << size.y << " in " << show(rect);
    EXPECT_GE(text.resolvedFontSize(), smallest) << where(screen) << ": \"" << shown << "\"";
    const float x = text.hAlign == engine::HAlign::Left     ? rect.x
                    : text.hAlign == engine::HAlign::Center ? rect.x + (rect.w - size.x) / 2
                                                            : rect.x + rect.w - size.x;
    const float y = text.vAlign == engine::VAlign::Bottom   ? rect.y
                    : text.vAlign == engine::VAlign::Middle ? rect.y + (rect.h - size.y) / 2
                                                            : rect.y + rect.h - size.y;
    return {x, y, size.x, size.y};
  }
  // Every shown text under root fits its box.
  void textsFit(GameObject& root, const std::string& screen) {
    for (engine::Text* text : root.getComponentsInChildren<engine::Text>())
      if (text->isActiveAndEnabled() && !text->plainText().empty()) drawnText(*text, screen);
  }

  // The room between the hub's top bar and its tab bar.
  void expectBetweenTheBars(GameObject& panel, const std::string& screen) {
    const CanvasRect box = rectOf(panel);
    const CanvasRect bar = rectOf(game.find("Canvas/Menu/MenuUI/TopBar"));
    const CanvasRect tabs = rectOf(game.find("Canvas/Menu/MenuUI/Tabs"));
    EXPECT_GE(box.y, tabs.y + tabs.h) << where(screen) << ": " << show(box) << " reaches into the tabs " << show(tabs);
    EXPECT_LE(box.y + box.h, bar.y) << where(screen) << ": " << show(box) << " reaches into the top bar " << show(bar);
  }

  // The largest colour difference between the pixels inside the button and the screen just left and
  // right of it: a button the player can see stands out from what is around it.
  float contrast(GameObject& button) {
    engine::Renderer& renderer = *engine::RenderSystem::of(game.engine()).renderer();
    const CanvasRect r = engine::RectTransform::of(button).rect();
    const float k = engine::RectTransform::of(button).canvas()->pixelsPerUnit();
    const engine::Vec2 middle = game.screenPointOf(button);
    const float w = r.w * k, h = r.h * k;
    const auto differ = [](engine::Color a, engine::Color b) {
      return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    const auto pixel = [&](float x, float y) { return renderer.readPixel(static_cast<int>(x), static_cast<int>(y)); };
    float best = 0;
    for (const float side : {-1.0f, 1.0f}) {
      const engine::Color around = pixel(middle.x + side * (w / 2 + 6), middle.y);
      for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j)
          best = std::max(best, differ(pixel(middle.x + i * w / 6, middle.y + j * h / 6), around));
    }
    return best;
  }

  void openMenu() {
    game->findObjectOfType<LoginController>(true)->gameObject().setActive(false);
    auto* menu = game->findObjectOfType<MenuController>(true);
    menu->gameObject().setActive(true);
    menu->_ui->setActive(true);
    menu->_text_Nick->setText(MyParametrs::nick);
    game.frames(2);
  }

  engine::TestEngine game;

 private:
  std::string language_;
  std::string name_;
};

template <typename Check>
void onEverySize(Check check) {
  for (const engine::ScreenSize screen : {engine::ScreenSize{1000, 540}, {2000, 1080}, {2400, 1080}})
    for (const char* language : {"en", "ru"}) {
      FirstSight sight(screen, language);
      check(sight);
      EXPECT_TRUE(sight.game.errors().empty());
    }
}

// The lost-connection and cannot-connect toasts show their whole text and no button; the update
// notice shows its button below the text.
TEST(FirstSightTest, TheToastShowsItsWholeTextAndAButtonOnlyForTheUpdateNotice) {
  onEverySize([](FirstSight& s) {
    auto* toast = s.game->findObjectOfType<ErrorMessage>(true);
    ASSERT_NE(toast, nullptr);
    struct Case {
      const char* screen;
      std::string text;
      bool button;
    };
    const Case cases[] = {{"lost_connection", txt::connectionDisconnect(), false},
                          {"cannot_connect", txt::cannotConnect(), false},
                          {"update_notice", "A new version is out: " + Texts::get("Menu_Code", "update") + "!", true}};
    for (const Case& c : cases) {
      toast->gameObject().setActive(false);
      toast->show(c.text);
      s.screenshot(c.screen);
      GameObject& button = toast->_btn->gameObject();
      EXPECT_EQ(button.activeInHierarchy(), c.button) << s.where(c.screen);
      const CanvasRect text = s.drawnText(*toast->_text, c.screen, 28);
      const CanvasRect box = FirstSight::rectOf(toast->gameObject());
      EXPECT_TRUE(text.y >= box.y && text.y + text.h <= box.y + box.h) << s.where(c.screen) << ": text outside";
      if (button.activeInHierarchy()) {
        EXPECT_FALSE(FirstSight::overlap(text, FirstSight::rectOf(button)))
            << s.where(c.screen) << ": the button covers the text";
        s.textsFit(button, c.screen);
      }
    }
  });
}

// The tournament tab's timer holds the time left and the fallback text on one line, clear of the
// tab's picture and caption.
TEST(FirstSightTest, TheTournamentTabHoldsItsTimerAndItsFallbackText) {
  onEverySize([](FirstSight& s) {
    s.openMenu();
    GameObject& tab = s.game.find("Canvas/Menu/MenuUI/Tabs/TabTournament");
    GameObject* timerObject = tab.findChild("TournamentTimer");
    ASSERT_NE(timerObject, nullptr);
    auto* timer = timerObject->getComponent<engine::Text>();
    auto* tournament = s.game->findObjectOfType<TOURNAMENT>(true);
    ASSERT_NE(tournament, nullptr);
    struct Case {
      const char* screen;
      int minutes;  // -1: as the menu opens after a match, before any time arrives
    };
    for (const Case c : {Case{"tournament_tab_after_match", -1}, Case{"tournament_tab_no_time", 0},
                         Case{"tournament_tab_time_left", 9999}}) {
      if (c.minutes >= 0) tournament->tournamentTime(c.minutes);
      s.screenshot(c.screen);
      const CanvasRect drawn = s.drawnText(*timer, c.screen, 22);
      EXPECT_FALSE(FirstSight::overlap(drawn, FirstSight::rectOf(*tab.findChild("Icon"))))
          << s.where(c.screen) << ": the timer covers the tab's picture";
      EXPECT_FALSE(
          FirstSight::overlap(drawn, s.drawnText(*tab.findChild("Label")->getComponent<engine::Text>(), c.screen)))
          << s.where(c.screen) << ": the timer covers the tab's caption";
    }
  });
}

// While a sign-in connects, the caption under the spinner stays clear of the guest button.
TEST(FirstSightTest, TheConnectingCaptionStaysClearOfTheGuestButton) {
  onEverySize([](FirstSight& s) {
    auto* login = s.game->findObjectOfType<LoginController>(true);
    login->isEnableLogin(false);
    s.screenshot("connecting");
    GameObject& guest = *login->_btFastGame;
    ASSERT_TRUE(guest.activeInHierarchy());
    GameObject& wait = *login->_wait;
    ASSERT_TRUE(wait.activeInHierarchy());
    const CanvasRect caption = s.drawnText(*wait.findChild("Caption")->getComponent<engine::Text>(), "connecting");
    EXPECT_FALSE(FirstSight::overlap(caption, FirstSight::rectOf(guest)))
        << s.where("connecting") << ": " << FirstSight::show(caption) << " under the guest button "
        << FirstSight::show(FirstSight::rectOf(guest));
  });
}

// The game-style chooser, its duel list and the hint panel over the menu stand between the top bar
// and the tabs, which their backdrop dims, and their texts fit.
TEST(FirstSightTest, TheChooserAndTheHintPanelFitBetweenTheMenuBars) {
  onEverySize([](FirstSight& s) {
    s.openMenu();
    MyParametrs::mmr = 3;
    MyParametrs::tournamentGameShouldPlay = json::parse(R"([{"number":2},{"number":5}])");
    auto* chooser = s.game->findObjectOfType<PanelChooseGameStyle>(true);
    ASSERT_NE(chooser, nullptr);
    chooser->show([](int) {}, s.game->findObjectOfType<SPRITES>(true));
    s.screenshot("game_style");
    GameObject& box = *chooser->gameObject().findChild("Box");
    s.expectBetweenTheBars(box, "game_style");
    s.textsFit(box, "game_style");
    const CanvasRect rank = FirstSight::rectOf(*chooser->_rang->gameObject().findChild("Badge"));
    for (const char* card : {"Duel", "Rating", "Tournament"}) {
      GameObject& button = *box.findChild("Styles")->findChild(card);
      EXPECT_FALSE(FirstSight::overlap(rank, FirstSight::rectOf(button)))
          << s.where(card) << ": the rank badge covers it";
      std::vector<CanvasRect> drawn;
      for (engine::Text* text : button.getComponentsInChildren<engine::Text>())
        if (text->isActiveAndEnabled() && !text->plainText().empty()) drawn.push_back(s.drawnText(*text, card));
      for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
          EXPECT_FALSE(FirstSight::overlap(drawn[i], drawn[j])) << s.where(card) << ": two texts overlap";
    }
    chooser->OnChooseGameStyle(PanelChooseGameStyle::styleDuel);
    s.screenshot("duel_list");
    s.textsFit(box, "duel_list");
    chooser->OnButtonExitClick(true);
    s.game.frames(1);

    MyParametrs::mmr = 0;
    auto* menu = s.game->findObjectOfType<MenuController>(true);
    menu->_helpPanel->init(txt::help_0(), 0, [] {});
    s.screenshot("hint_over_menu");
    auto* hint = s.game->findObjectOfType<PanelEducation>(true);
    ASSERT_TRUE(hint && hint->gameObject().activeInHierarchy());
    GameObject& card = *hint->gameObject().findChild("Card");
    s.expectBetweenTheBars(card, "hint_over_menu");
    s.textsFit(card, "hint_over_menu");
  });
}

// The hub's top bar and tab bar run from edge to edge of every screen, a wide one too.
TEST(FirstSightTest, TheHubBarsSpanTheWholeWidth) {
  onEverySize([](FirstSight& s) {
    s.openMenu();
    s.screenshot("hub");
    const CanvasRect screen = FirstSight::rectOf(s.game.find("Canvas"));
    for (const char* bar : {"Canvas/Menu/MenuUI/TopBar", "Canvas/Menu/MenuUI/Tabs"}) {
      const CanvasRect r = FirstSight::rectOf(s.game.find(bar));
      EXPECT_NEAR(r.x, screen.x, 0.5f) << s.where(bar) << ": " << FirstSight::show(r);
      EXPECT_NEAR(r.x + r.w, screen.x + screen.w, 0.5f) << s.where(bar) << ": " << FirstSight::show(r);
    }
  });
}

// One full-screen panel of the menu: how the player opens it and the object that it shows.
struct Panel {
  const char* screen;
  std::function<void(FirstSight&)> open;
  std::function<GameObject&(FirstSight&)> shown;
};

template <typename T>
GameObject& objectOf(FirstSight& s) {
  return s.game->findObjectOfType<T>(true)->gameObject();
}

const Panel panels[] = {
    {"team_editor", [](FirstSight& h) { h.game.click("Canvas/Menu/MenuUI/Tabs/TabTeam"); },
     [](FirstSight& h) -> GameObject& { return h.game.find("Canvas/Slots/TeamEditor/Teams"); }},
    {"premium_offer", [](FirstSight& h) { h.game.click("Canvas/Menu/MenuUI/TopBar/Shop"); },
     [](FirstSight& h) -> GameObject& { return h.game.find("Canvas/Slots/Premium/Shop"); }},
    {"premium_active",
     [](FirstSight& h) {
       MyParametrs::isGameMaster = "01.03.2026";
       h.game.click("Canvas/Menu/MenuUI/TopBar/Shop");
     },
     [](FirstSight& h) -> GameObject& { return h.game.find("Canvas/Slots/Premium/Shop"); }},
    {"settings", [](FirstSight& h) { h.game.click("Canvas/Menu/MenuUI/TopBar/Settings"); }, objectOf<SettingPanel>},
    {"friends", [](FirstSight& h) { h.game.click("Canvas/Menu/MenuUI/TopBar/Friends"); }, objectOf<FriendsPanel>},
    {"news",
     [](FirstSight& h) {
       h.game.click("Canvas/Menu/MenuUI/Tabs/TabNews");
       h.game.log().clear();  // it asks the server for the news as it opens, and there is none here
     },
     objectOf<NEWS>},
    {"tournament", [](FirstSight& h) { h.game.click("Canvas/Menu/MenuUI/Tabs/TabTournament"); }, objectOf<TOURNAMENT>},
    {"box_none",
     [](FirstSight& h) {
       h.game.click("Canvas/Menu/MenuUI/Tabs/TabTournament");
       h.game->findObjectOfType<TOURNAMENT>(true)->_boxOpenPanel->open();
     },
     objectOf<BoxOpenPanel>},
    {"tops", [](FirstSight& h) { h.game.click("Canvas/Menu/MenuUI/Tabs/TabTops"); }, objectOf<TOP>},
    {"stats",
     [](FirstSight& h) {
       h.game.click("Canvas/Menu/MenuUI/Tabs/TabTops");
       h.game.frames(1);
       h.game.click(*objectOf<TOP>(h).findChild("Stats"));
     },
     objectOf<STATS>},
};

// Every full-screen panel of the menu, opened as the player opens it, covers the screen and shows
// a close button that stands out from the panel and lies wholly on the screen, and a tap on it
// closes the panel.
TEST(FirstSightTest, EveryFullScreenPanelHasAVisibleCloseButtonThatClosesIt) {
  for (const engine::ScreenSize screen : {engine::ScreenSize{2000, 1080}, {1000, 540}, {2400, 1080}})
    for (const char* language : {"en", "ru"})
      for (const Panel& panel : panels) {
        FirstSight s(screen, language);
        s.openMenu();
        panel.open(s);
        s.screenshot(panel.screen);
        GameObject& shown = panel.shown(s);
        ASSERT_TRUE(shown.activeInHierarchy()) << s.where(panel.screen);
        engine::Button* close = nullptr;
        for (engine::Button* button : shown.getComponentsInChildren<engine::Button>())
          if (button->gameObject().name() == "Close" && button->isInteractable()) close = button;
        ASSERT_NE(close, nullptr) << s.where(panel.screen) << ": no close button";
        GameObject& button = close->gameObject();
        const CanvasRect whole = FirstSight::rectOf(s.game.find("Canvas"));
        const CanvasRect r = FirstSight::rectOf(button);
        EXPECT_TRUE(r.x >= whole.x && r.y >= whole.y && r.x + r.w <= whole.x + whole.w &&
                    r.y + r.h <= whole.y + whole.h)
            << s.where(panel.screen) << ": the close button " << FirstSight::show(r) << " runs off the screen";
        // A full-screen panel covers the hub from edge to edge; the team editors stand between its bars.
        const CanvasRect covered = FirstSight::rectOf(shown);
        if (std::string(panel.screen) != "team_editor")
          EXPECT_TRUE(covered.x <= whole.x && covered.y <= whole.y && covered.x + covered.w >= whole.x + whole.w &&
                      covered.y + covered.h >= whole.y + whole.h)
              << s.where(panel.screen) << ": " << FirstSight::show(covered) << " leaves the hub showing";
        EXPECT_GT(s.contrast(button), 0.25f) << s.where(panel.screen) << ": the close button does not show";
        s.game.click(button);
        s.game.frames(1);
        EXPECT_FALSE(shown.activeInHierarchy()) << s.where(panel.screen) << ": the close button left it open";
        EXPECT_TRUE(s.game.errors().empty()) << s.where(panel.screen);
      }
}

}  // namespace
