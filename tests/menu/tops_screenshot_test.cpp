/*
 * Draws the tournament, box, tops, statistics, review and notice panels offscreen in both
 * languages and saves a picture of each state. Some states are also drawn at several screen sizes,
 * with checks on the layout that each size gave. Panels are created for one language and destroyed
 * before the next, because language, screen size and player state are set from outside and must be
 * in place when a panel is built or opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/text/txt.h"
#include "engine/render/render_system.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "menu/review/RevewPlease.h"
#include "menu/review/UpdatePanel.h"
#include "menu/tops/STATS.h"
#include "menu/tops/TOP.h"
#include "menu/tournament/BoxOpenPanel.h"
#include "menu/tournament/Reward.h"
#include "menu/tournament/TOURNAMENT.h"
#include "support/shot_table.h"
#include "tops_fixture.h"
#include "whole_rows.h"

namespace {

// Asks for offscreen rendering, without which shot() would have no renderer to save from.
class TopsScreenshotTest : public TopsFixture {
 protected:
  TopsScreenshotTest() : TopsFixture(engine::TestEngineOptions{.offscreen = true}) {}

  // Two frames run first, so that changes made just before the call are in the picture. A failed
  // ASSERT ends only this helper.
  void shot(const std::string& name) {
    game.frames(2);
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    // The pictures go to a folder beside the asset root, not inside it.
    const auto file = game->assets().root().parent_path() / "screenshots" / (name + ".png");
    EXPECT_TRUE(renderer->savePng(file));
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  void language(const char* lang) { engine::useLanguage(game, lang); }
  // The screen at each size the screenshots are taken at, as "<name>_<width>x<height>", and the
  // check (when given) of what each drew.
  void shots(const std::string& name, const std::function<void()>& check = {}) {
    // The helper supplies the file name for each size, and shot() does the drawing.
    engine::shootAtEachSize(
        game, name, [&](const std::string& file) { shot(file); }, check);
  }
  static engine::CanvasRect rectOf(engine::GameObject& object) { return engine::RectTransform::of(object).rect(); }
  // The language is set globally and would carry over into the next test, so it goes back to
  // English here.
  void TearDown() override {
    engine::setCurrentLanguage("en");
    game.backend().setScreenSize({2000, 1080});
    TopsFixture::TearDown();
  }
};

// Makes the record that the server would send for a tournament, either running with 75 left on the
// clock or finished with 0.
json::Value tournamentRecord(bool running) {
  json::Value participants = json::Value::array();
  // The names include a long one and one in Cyrillic, so both kinds of text are drawn.
  const char* nicks[] = {"Olga", "Ivan_the_Terrible", "Petr", "Anna", "Boris", "Кирилл", "Sveta", "Maxim", "Zoe"};
  // Integer division makes neighbours tie while wins stay below games: the first has 6 of 8, the
  // fourth 5 of 7, the ninth 2 of 6. Over all tournaments it goes from 20 of 24 down to 4 of 16.
  for (int i = 0; i < 9; ++i)
    participants.append(json::Value::object()
                            .add("place", i + 1)
                            .add("nick", nicks[i])
                            .add("numberWin", 6 - i / 2)
                            .add("numberGames", 8 - i / 3)
                            .add("numberWinAll", 20 - 2 * i)
                            .add("numberGamesAll", 24 - i));
  // The player's own entry is a copy of the fifth row, so it agrees with place 5 in the list.
  return json::Value::object()
      .add("date", "12.01.2027")
      .add("time", "18:00")
      .add("howLong", 90)
      .add("maxGames", 10)
      .add("mmr", 22)
      .add("isTournamentStart", running)
      .add("participants", participants)
      .add("myParticipant", participants.elements()[4])
      .add("timeleft", running ? 75 : 0)
      .add("tournamentGameShouldPlay", json::Value::array());
}

TEST_F(TopsScreenshotTest, EveryPanelIsDrawn) {
  connect();  // a box is opened on the server
  for (const char* lang : {"en", "ru"}) {
    language(lang);
    const std::string suffix = std::string("_") + lang;
    // The game master value and the box count are set before the panel is created. The finished
    // view is drawn with a date here, the running one with NOGM.
    MyParametrs::isGameMaster = "2027-01-01";
    MyParametrs::boxTournament = 3;
    TOURNAMENT& tournament = TOURNAMENT::create(*canvas, sprites);
    tournament.gameObject().setActive(true);
    tournament.tournamentInfoCome(tournamentRecord(false));
    shot("tournament_finished" + suffix);
    shots("tournament_finished" + suffix);
    MyParametrs::isGameMaster = MyParametrs::NOGM;
    // The same panel takes a second record, so the running view must replace what the finished one
    // left.
    tournament.tournamentInfoCome(tournamentRecord(true));
    shot("tournament_running" + suffix);
    shots("tournament_running" + suffix, [&] { expectListsEndInWholeRows(tournament.gameObject(), "tournament"); });
    BoxOpenPanel& box = *tournament._boxOpenPanel;
    box.open();
    tournament.rewardComeFromBox(
        0, json::parse(R"({"result":0,"rewards":[{"type":"money","count":150},{"type":"smile","count":9},
      {"type":"diamond","count":3},{"type":"door","count":1}],"boxTournament":2,"money":1,"diamond":1,"smileBuy":""})"));
    // Game time moves on before the picture, so the box is not caught at the start of its opening.
    game.seconds(1.3);
    shot("box_rewards" + suffix);
    box.gameObject().setActive(false);
    // With no box left, open() shows the empty view instead.
    MyParametrs::boxTournament = 0;
    box.open();
    shot("box_empty" + suffix);
    tournament.gameObject().setActive(false);
    // Destroyed at once, so the panel is gone before the next one is drawn on the same canvas.
    game.engine().destroyImmediate(tournament.gameObject());

    TOP& top = TOP::create(*canvas, sprites);
    top.gameObject().setActive(true);
    // The three percentages order the twelve players differently: the first falls from 90.5 to
    // 35.5, the second rises from 30 to 66.3, the third repeats every five players and so has
    // ties. Ranked from the highest, the long nick at i = 3 comes 4th, 9th, and level for 9th, so
    // it stays within the first ten each time.
    json::Value players = json::Value::array();
    for (int i = 0; i < 12; ++i)
      players.append(json::Value::object()
                         .add("name", i == 3 ? "A_very_long_nickname_here" : "Player" + std::to_string(i))
                         .add("mmr", 4 * i + 3)
                         .add("mafiaPercent", json::Value::ofNumber(90.5 - 5 * i))
                         .add("mirniePercent", json::Value::ofNumber(30 + 3.3 * i))
                         .add("allPercent", json::Value::ofNumber(60 - (i % 5) * 4.1)));
    top.resultTop(players);
    shot("top" + suffix);
    // The long nick keeps one line in each list, shortened with an ellipsis; the others are whole.
    const std::function<void(engine::GameObject&, int&, int&)> nicks = [&](engine::GameObject& object, int& cut,
                                                                           int& whole) {
      // Only texts on objects named Nick are counted. A row without a player has an empty one and
      // adds to neither count.
      if (const engine::Text* text = object.getComponent<engine::Text>(); text && object.name() == "Nick") {
        if (text->text() == "A_very_long_nickname_here") {
          EXPECT_TRUE(text->shownText().starts_with("A_very_long_")) << text->shownText();
          EXPECT_TRUE(text->shownText().ends_with("\u2026")) << text->shownText();
          ++cut;
        } else if (!text->text().empty()) {
          EXPECT_EQ(text->shownText(), text->text());
          ++whole;
        }
      }
      // The function calls itself through the std::function variable, which it captures by
      // reference, and so reaches nested rows.
      for (engine::GameObject* child : object.children()) nicks(*child, cut, whole);
    };
    shots("top" + suffix, [&] {
      // The check runs once for each size, so the counts start from zero every time.
      int cut = 0, whole = 0;
      nicks(top.gameObject(), cut, whole);
      // One shortened nick in each of three lists. With the 27 whole ones that makes 30 filled
      // rows, fewer than the 36 that twelve players in three lists would need.
      EXPECT_EQ(cut, 3);
      EXPECT_EQ(whole, 27);
      expectListsEndInWholeRows(top.gameObject(), "tops");
    });
    game.engine().destroyImmediate(top.gameObject());

    // The two sides are far apart: 33 wins in 400 games is 8.25 percent, 12 in 16 is 75 percent.
    MyParametrs::mmr = 17;
    MyParametrs::mafiaWin = 33;
    MyParametrs::mafiaLoose = 367;
    MyParametrs::mirnieWin = 12;
    MyParametrs::mirnieLoose = 4;
    STATS& stats = STATS::create(*canvas, sprites);
    stats.gameObject().setActive(true);
    shot("stats" + suffix);
    shots("stats" + suffix);
    game.engine().destroyImmediate(stats.gameObject());

    RevewPlease& review = RevewPlease::create(*canvas);
    review.gameObject().setActive(true);
    game.seconds(0.5);
    shot("review" + suffix);
    game.engine().destroyImmediate(review.gameObject());

    // The notice gets its own name in each language, notice_en and notice_ru, so the second pass
    // does not reuse the name of the first.
    UpdatePanel& notice =
        UpdatePanel::create(*canvas, std::string("notice_") + lang, "updateNewsTitle", "updateNewsText");
    MyParametrs::howManyEducationGameShouldBe = 0;
    notice.show();
    shot("update_notice" + suffix);
    game.engine().destroyImmediate(notice.gameObject());
  }
  // Checked once at the end, so an error logged in either language fails the test.
  EXPECT_TRUE(game.errors().empty());
}

// The rewards a box gave stand side by side, in the order they came, centred under the chest, with
// no empty place between them; a box opened with none left shows only its message and button.
TEST_F(TopsScreenshotTest, TheRewardsStandCentredUnderTheChestAndTheEmptyBoxShowsOnlyItsMessage) {
  connect();
  // Money comes twice with different counts, so the text +150 belongs to the first reward alone.
  const char* const kinds[] = {R"({"type":"money","count":150})", R"({"type":"smile","count":9})",
                               R"({"type":"diamond","count":3})", R"({"type":"door","count":1})",
                               R"({"type":"money","count":20})"};
  for (const char* lang : {"en", "ru"}) {
    language(lang);
    TOURNAMENT& tournament = TOURNAMENT::create(*canvas, sprites);
    tournament.gameObject().setActive(true);
    BoxOpenPanel& box = *tournament._boxOpenPanel;
    // The second size is half the first in the same proportions, the third is wider at the same
    // height.
    for (const engine::ScreenSize size : {engine::ScreenSize{2000, 1080}, {1000, 540}, {2400, 1080}}) {
      game.backend().setScreenSize(size);
      const std::string suffix =
          std::string("_") + lang + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
      // The same box is opened again for every count. After five rewards at one size the next size
      // starts with one, so a widget left over from before would spoil the count.
      for (int count = 1; count <= 5; ++count) {
        const std::string where = std::to_string(count) + " rewards" + suffix;
        std::string rewards;
        for (int i = 0; i < count; ++i) rewards += std::string(i ? "," : "") + kinds[i];
        // Set on each round, because the box has to have something to open and the answer below
        // reports 2 left.
        MyParametrs::boxTournament = 3;
        box.open();
        tournament.rewardComeFromBox(0, json::parse(R"({"result":0,"rewards":[)" + rewards +
                                                    R"(],"boxTournament":2,"money":1,"diamond":1,"smileBuy":""})"));
        game.seconds(1.3);
        // Four rewards are one of each kind, so a single picture per size shows them all.
        if (count == 4) shot("box_rewards" + suffix);
        const engine::CanvasRect chest = rectOf(*box._openBoxPanel->findChild("Chest"));
        // The first visible widget sets both ends and later ones widen them. Starting from zero
        // would be wrong, as a row lying wholly to the right would keep 0 as its left end.
        float left = 0, right = 0;
        int shown = 0;
        for (const auto& widget : box.arPossibleRewards) {
          if (!widget->gameObject().activeSelf()) continue;
          const engine::CanvasRect r = rectOf(widget->gameObject());
          EXPECT_NE(widget->_image->sprite(), nullptr) << where << ": a reward without its picture";
          left = shown ? std::min(left, r.x) : r.x;
          right = shown ? std::max(right, r.x + r.w) : r.x + r.w;
          ++shown;
        }
        ASSERT_EQ(shown, count) << where;
        // The middle of the row is compared with the middle of the chest, within one unit.
        EXPECT_NEAR((left + right) / 2, chest.x + chest.w / 2, 1.0f) << where << ": the row is off centre";
        // Allows 280 units for each reward, so three may span 840. A gap left by a hidden widget
        // would make the row wider than that.
        EXPECT_LE(right - left, 280.0f * count) << where << ": an empty place in the row";
        // In the order the server gave them: the money of the first reward stands leftmost.
        for (const auto& widget : box.arPossibleRewards) {
          // Hidden widgets are passed over, since one may still carry the text of an earlier
          // round.
          if (!widget->gameObject().activeSelf()) continue;
          const engine::CanvasRect r = rectOf(widget->gameObject());
          if (widget->_txtCount->text() == "+150") EXPECT_NEAR(r.x, left, 0.5f) << where;
        }
        box.gameObject().setActive(false);
      }
      MyParametrs::boxTournament = 0;
      box.open();
      shot("box_empty" + suffix);
      // Only the message and its button show; nothing of the opening view.
      EXPECT_FALSE(box._openBoxPanel->activeInHierarchy()) << suffix;
      for (engine::Text* text : box.gameObject().getComponentsInChildren<engine::Text>()) {
        // Climbs from the text to the message panel or past the root. Ending at null means the
        // text lies outside the message, and then it has to be blank.
        engine::GameObject* view = text->gameObject().parent();
        while (view && view != box._informationPanel.get()) view = view->parent();
        EXPECT_TRUE(view || text->plainText().empty()) << suffix << ": \"" << text->plainText() << "\" shows";
      }
      // Closed before the next size, so that each round starts from open().
      box.gameObject().setActive(false);
    }
    tournament.gameObject().setActive(false);
    game.engine().destroyImmediate(tournament.gameObject());
  }
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace
