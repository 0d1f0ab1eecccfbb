/*
 * Tests the shared widgets by building them on a canvas in a test engine, stepping frames,
 * clicking and reading back their parts. The player's nick, the streamer mode, the current
 * language and the tables behind Texts are shared by the whole process, so the fixture sets up
 * what its tests rely on and puts the nick, the mode and the language back afterwards. The rank
 * tests extend that fixture with badges and stars. The screenshot tests draw offscreen and save
 * pictures, and the dialog one also reads pixels back to judge what is covered.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/sprites/SpritesLoader.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "core/widgets/ErrorMessage.h"
#include "core/widgets/MessageChat.h"
#include "core/widgets/Rang.h"
#include "core/widgets/Theme.h"
#include "core/widgets/ToggleStreamer.h"
#include "engine/render/render_system.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particle_burst.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "fake_pictures.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}));
    canvas = &game.create("Canvas");
    canvas->addComponent<engine::Canvas>();
    // The player's own nick, which the chat tests rely on to tell own rows and mentions from
    // others.
    MyParametrs::nick = "Ivan";
  }
  // These values are static and outlive the engine, so a later test would otherwise start with
  // them.
  void TearDown() override {
    MyParametrs::nick.clear();
    MyParametrs::isStreamerModeOn = false;
    engine::setCurrentLanguage("en");
  }
  engine::TestEngine game;
  engine::GameObject* canvas = nullptr;
};

// One dialog serves both cases, so the second show must replace the text and the actions of the
// first and bring back a dialog that the first click had hidden.
TEST_F(WidgetsTest, DialogShowsItsQuestionInCapitalsAndRunsOnlyTheChosenAction) {
  AcceptMenuPanel& panel = AcceptMenuPanel::create(*canvas);
  game.frames(1);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  struct Case {
    const char* button;
    int ok, no;
  };
  for (const Case c : {Case{"Canvas/AcceptMenuPanel/Box/OK", 1, 0}, Case{"Canvas/AcceptMenuPanel/Box/NO", 0, 1}}) {
    // New counters for each round. An action left over from the previous round would refer to
    // variables that no longer exist.
    int ok = 0, no = 0;
    panel.show(
        "купить роль?", [&] { ++ok; }, [&] { ++no; });
    game.frames(1);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    // The capitals must cover Cyrillic, which a conversion of ASCII letters alone would leave
    // unchanged.
    EXPECT_EQ(game.textOf("Canvas/AcceptMenuPanel/Box/Text"), "КУПИТЬ РОЛЬ?");
    game.click(c.button);
    EXPECT_EQ(ok, c.ok) << c.button;
    EXPECT_EQ(no, c.no) << c.button;
    EXPECT_FALSE(panel.gameObject().activeSelf());
  }
}

TEST_F(WidgetsTest, DialogCapitalsFollowTheLanguageAndAbsentActionsStillHide) {
  AcceptMenuPanel& panel = AcceptMenuPanel::create(*canvas);
  // In Turkish the capital of i keeps its dot, so "iyi" becomes "İYİ" and not "IYI".
  engine::setCurrentLanguage("tr");
  // Both actions may be null; a click then only hides the dialog.
  panel.show("iyi", nullptr, nullptr);
  EXPECT_EQ(panel._text->text(), "İYİ");
  game.frames(1);
  game.click("Canvas/AcceptMenuPanel/Box/NO");
  EXPECT_FALSE(panel.gameObject().activeSelf());
  panel.show(
      "x", [] { throw std::runtime_error("buy failed"); }, nullptr);
  // The action's exception passes through the handler, and the dialog must be hidden all the same,
  // so hiding cannot depend on the action returning normally.
  EXPECT_THROW(panel.onClickOK(), std::runtime_error);
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

// The colorNick field is either a colour for the nick or the word "Admin", which marks a system
// line. The row field is the expected markup, and shown is what remains once that markup is
// parsed.
struct RowCase {
  const char* nick;
  const char* message;
  const char* colorNick;
  const char* row;
  const char* shown;
};

// A message holding the player's nick in brackets is coloured whole: "[Ivan]" counts, "[Iva]" does
// not. A nick colour must be # and six hex digits; "red", "#FF00", "#GG0000" and a colour with
// tags behind it all leave the nick uncoloured, so no tag gets in through the colour.
TEST_F(WidgetsTest, ChatRowsAndTheirMarkup) {
  const RowCase cases[] = {
      {"Olga", "hi", "#FF0000", "<color=#FF0000>Olga: </color>hi", "Olga: hi"},
      {"Olga", "hi [Ivan]!", "#00ff00", "<color=#00ff00>Olga: </color><color=#CE1CA9>hi [Ivan]!</color>",
       "Olga: hi [Ivan]!"},
      {"", "Server restarts soon", "Admin", "<color=#F0E68C>Server restarts soon</color>", "Server restarts soon"},
      {"Olga", "hi [Iva]", "#123456", "<color=#123456>Olga: </color>hi [Iva]", "Olga: hi [Iva]"},
      {"Olga", "hi", "red", "Olga: hi", "Olga: hi"},
      {"Olga", "hi", "#FF00", "Olga: hi", "Olga: hi"},
      {"Olga", "hi", "#FF0000></color><color=#000000", "Olga: hi", "Olga: hi"},
      {"Olga", "hi", "#GG0000", "Olga: hi", "Olga: hi"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " / " + c.colorNick);
    EXPECT_EQ(MessageChat::rowText(c.nick, c.message, c.colorNick), c.row);
    // Parsing the row back shows that its tags are real markup and leave no trace in the visible
    // text.
    EXPECT_EQ(engine::plainText(engine::parseRichText(MessageChat::rowText(c.nick, c.message, c.colorNick))), c.shown);
  }
}

// Tags inside a nick or a message must come out as plain characters, including an unfinished one
// such as "a<b".
TEST_F(WidgetsTest, MarkupTypedByAPlayerIsShownAsTyped) {
  const std::string nick = "<color=#FF0000>Boss</color>";
  const std::string message = "<b>look</b> <color=red>here</color> <size=80>big</size> a<b";
  const auto runs = engine::parseRichText(MessageChat::rowText(nick, message, "#00FF00"));
  std::string shown = engine::plainText(runs);
  // The shown text may hold word joiners, which are invisible. Each takes three bytes in UTF-8,
  // hence the 3, and all are removed before comparing with what was typed.
  for (auto at = shown.find("\u2060"); at != std::string::npos; at = shown.find("\u2060")) shown.erase(at, 3);
  EXPECT_EQ(shown, nick + ": " + message);
  ASSERT_EQ(runs.size(), 2u);  // the nick in its colour, the message in the row's own
  // The colour "#00FF00" parsed to components from 0 to 1, with full opacity.
  EXPECT_EQ(runs[0].color, (engine::Color{0, 1, 0, 1}));
  EXPECT_FALSE(runs[1].color.has_value());
}

TEST_F(WidgetsTest, ClickingARowCallsBackWithItsNickExceptOwnAndSystemLines) {
  struct Case {
    const char* nick;
    const char* colorNick;
    bool calls;
  };
  std::vector<std::string> clicked;
  // Only the first row answers a click: the second carries the player's own nick, and the third is
  // a system line even though it has a nick.
  for (const Case c : {Case{"Olga", "#FF0000", true}, Case{"Ivan", "#FF0000", false}, Case{"Olga", "Admin", false}}) {
    MessageChat& row = MessageChat::create(*canvas);
    row.init(c.nick, "text", c.colorNick, [&](const std::string& nick) { clicked.push_back(nick); });
    game.frames(1);
    // The list is shared by all cases, so it is emptied just before the click it has to record.
    clicked.clear();
    game.click(row.gameObject());
    EXPECT_EQ(clicked, c.calls ? std::vector<std::string>{c.nick} : std::vector<std::string>{})
        << c.nick << c.colorNick;
    EXPECT_EQ(row._message->hAlign,
              std::string(c.colorNick) == "Admin" ? engine::HAlign::Center : engine::HAlign::Left);
    // Removes the row at once, so that it is not on the canvas when the next one is clicked.
    game->destroyImmediate(row.gameObject());
  }
  MessageChat& row = MessageChat::create(*canvas);
  row.init("Olga", "text", "#FF0000", nullptr);
  // A row without a callback must take the click and do nothing.
  EXPECT_NO_THROW(row.clickOnMessage());
}

class RangTest : public WidgetsTest {
 protected:
  void SetUp() override {
    // Must come first, since the badge below is created on the canvas made there.
    WidgetsTest::SetUp();
    sprites = &game.create("SPRITES").addComponent<SPRITES>();
    for (int r = 1; r <= 30; ++r) sprites->allRang.push_back(fakeSprite("Ranks/" + std::to_string(r)));
    // The order matters: unlit first, lit second, the same order the loader is tested for.
    sprites->starsOfRang = fakeSprites({"Ranks/StarOff", "Ranks/StarOn"});
    rang = &Rang::create(*canvas);
  }
  // Writes the stars as text, lit as '*' and unlit as '.', so three lit stars of four read "***.".
  std::string lit() {
    std::string out;
    for (const auto& star : rang->_allStars) out += SPRITES::nameOf(star->sprite()) == "StarOn" ? '*' : '.';
    return out;
  }
  SPRITES* sprites = nullptr;
  Rang* rang = nullptr;
};

// Four points make a rank: 7 = 1 * 4 + 3 is rank 2 with three stars, and 8 is rank 3 with none.
// From 116 on, which is rank 30, all four stars are lit. The rank itself goes on growing, 200 / 4
// + 1 = 51, while the badge stays at 30.
TEST_F(RangTest, BadgeAndStarsOfARating) {
  struct Case {
    int mmr, rank;
    const char* badge;
    const char* stars;
  };
  const Case cases[] = {{0, 1, "1", "...."},     {7, 2, "2", "***."},     {8, 3, "3", "...."},
                        {117, 30, "30", "****"}, {116, 30, "30", "****"}, {200, 51, "30", "****"},
                        {115, 29, "29", "***."}};
  // The same widget goes through all cases, so setRang must also put stars out, as from 200 with
  // four to 115 with three.
  for (const auto& c : cases) {
    rang->setRang(*sprites, c.mmr);
    EXPECT_EQ(rang->_rang, c.rank) << c.mmr;
    EXPECT_EQ(SPRITES::nameOf(rang->_imageRang->sprite()), c.badge) << c.mmr;
    EXPECT_EQ(lit(), c.stars) << c.mmr;
  }
}

// The effect follows the rank, not the points: 7 to 8 goes from rank 2 to 3 and plays the rise, 8
// to 7 the fall, while 8 to 9 stays within rank 3 and plays neither.
TEST_F(RangTest, TheAnimationShowsTheRiseOrFallEffect) {
  struct Case {
    int from, to;
    int plus, minus;
  };
  const Case cases[] = {{7, 8, 1, 0}, {8, 7, 0, 1}, {8, 9, 0, 0}};
  for (const auto& c : cases) {
    rang->setRang(*sprites, c.from);
    game.frames(1);
    const auto* plus = rang->_particlePlus->getComponent<engine::ParticleBurst>();
    const auto* minus = rang->_particleMinus->getComponent<engine::ParticleBurst>();
    // The counts run on from case to case, so each case compares with the value before its change.
    const int plusBefore = plus->playCount(), minusBefore = minus->playCount();
    rang->updtaeMMRAfterAnim(*sprites, c.to);
    EXPECT_EQ(rang->_mmr, c.from);  // nothing changes before the turning point
    // Stands in for the animation's event: the new rating is held back until this call applies it.
    rang->animEventToChangeRang();
    EXPECT_EQ(rang->_mmr, c.to);
    EXPECT_EQ(plus->playCount() - plusBefore, c.plus) << c.from << "->" << c.to;
    EXPECT_EQ(minus->playCount() - minusBefore, c.minus) << c.from << "->" << c.to;
  }
}

TEST_F(WidgetsTest, StreamerSwitchSetsTheModeAndShowsTheNotice) {
  // Set before the switch exists, so the switch has to take over the stored mode instead of
  // resetting it.
  MyParametrs::isStreamerModeOn = true;
  engine::GameObject& object = canvas->addChild("Streamer");
  engine::RectTransform::of(object).place({.anchor = {0.5f, 0.5f}, .position = {0, 0}, .size = {200, 80}});
  object.addComponent<engine::Image>();
  auto& toggle = object.addComponent<engine::Toggle>();
  engine::GameObject& notice = canvas->addChild("Attention");
  auto& streamer = object.addComponent<ToggleStreamer>();
  // Both references are set before the first frame, after which the toggle and the notice must
  // show the stored mode.
  streamer.tg = toggle;
  streamer.attention = notice;
  game.frames(1);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(notice.activeSelf());
  game.click(object);
  EXPECT_FALSE(MyParametrs::isStreamerModeOn);
  EXPECT_FALSE(notice.activeSelf());
  // The second click checks the way back, from off to on.
  game.click(object);
  EXPECT_TRUE(MyParametrs::isStreamerModeOn);
  EXPECT_TRUE(notice.activeSelf());
}

// The dialog over a busy screen, at the reference and at phone sizes, in both languages, with the
// longest question it is given (the account deletion) and a longer one: its buttons are captioned
// from the string tables, its box is opaque over a dimmed screen, a tap beside it reaches nothing
// beneath, and the question, drawn smaller if need be, stays above the buttons.
TEST(DialogScreenshotTest, TheDialogCoversTheScreenAndItsQuestionClearsTheButtons) {
  struct Language {
    const char* code;
    const char* ok;
    const char* no;
  };
  // Three screens, two languages and two question lengths make twelve runs, each with an engine of
  // its own.
  for (const engine::ScreenSize screen : {engine::ScreenSize{2000, 1080}, {1000, 540}, {2400, 1080}})
    for (const Language language : {Language{"en", "OK", "No"}, Language{"ru", "ОК", "Нет"}})
      for (const int repeats : {1, 2}) {
        // Gives each run its own picture, for example "dialog_ru_long_1000x540".
        const std::string name = std::string("dialog_") + language.code + (repeats == 2 ? "_long_" : "_") +
                                 std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(name);
        engine::TestEngine game({.screen = screen, .offscreen = true});
        engine::setCurrentLanguage(language.code);
        Texts::use(
            std::make_shared<services::FileStringTables>(game->assets().root(), language.code, logging::LogSink{}));
        engine::GameObject& canvasObject = game.create("Canvas");
        auto& canvas = canvasObject.addComponent<engine::Canvas>();
        // The screen beneath: white, with a row of labels and a button over all of it.
        engine::GameObject& beneath = engine::ui::panel(canvasObject, "Beneath", {}, theme::white);
        engine::RectTransform::of(beneath).stretch();
        int tapsBeneath = 0;
        // The button spans the whole screen, so a tap that gets past the dialog anywhere is
        // counted.
        beneath.addComponent<engine::Button>().onClick.connect([&] { ++tapsBeneath; });
        // Six wide labels, with centres from 300 above the middle to 300 below it, so that text
        // lies behind the box.
        for (int i = 0; i < 6; ++i)
          engine::ui::text(beneath, "Label" + std::to_string(i),
                           {.anchor = {0.5f, 0.5f}, .position = {0, 300.0f - 120.0f * i}, .size = {1900, 100}},
                           {.fontSize = theme::font::title, .color = theme::black})
              .setText("Settings  Community  Video  Stream  Settings  Community");
        AcceptMenuPanel& dialog = AcceptMenuPanel::create(canvasObject);
        std::string question = Texts::get("Menu_Code", "DoYouRealyWhantToDeletAcc");
        // For repeats 1 the loop does not run; for 2 it runs once and gives the question twice,
        // with a space between.
        for (int i = 1; i < repeats; ++i) question += " " + question;
        // Both answers raise the same counter, so the 1 expected at the end also rules out a
        // second action running.
        int answers = 0;
        dialog.show(
            question, [&] { ++answers; }, [&] { ++answers; });
        game.frames(2);
        engine::Renderer& renderer = *engine::RenderSystem::of(game.engine()).renderer();
        EXPECT_TRUE(renderer.savePng(game->assets().root().parent_path() / "screenshots" / (name + ".png")));

        EXPECT_EQ(game.textOf("Canvas/AcceptMenuPanel/Box/OK/Label"), language.ok);
        EXPECT_EQ(game.textOf("Canvas/AcceptMenuPanel/Box/NO/Label"), language.no);

        // Pixels per canvas unit: rects are in canvas units, while pixel reads, taps and text
        // measures are in pixels.
        const float k = canvas.pixelsPerUnit();
        // Canvas y grows upwards and pixel rows grow downwards, so y is flipped: on a 1080 high
        // screen at scale 1, y 10 is row 1069.
        const auto pixel = [&](engine::Vec2 canvasPoint) {
          return renderer.readPixel(static_cast<int>(canvasPoint.x * k),
                                    screen.height - 1 - static_cast<int>(canvasPoint.y * k));
        };
        const engine::CanvasRect box = engine::RectTransform::of(game.find("Canvas/AcceptMenuPanel/Box")).rect();
        const engine::Color inBox = pixel({box.x + 8, box.y + box.h / 2});  // beside the labels beneath
        // The box must show exactly its own colour; a mix with the white or the labels beneath
        // would mean it is not opaque.
        EXPECT_NEAR(inBox.r, theme::modal.r, 0.01f);
        EXPECT_NEAR(inBox.g, theme::modal.g, 0.01f);
        EXPECT_NEAR(inBox.b, theme::modal.b, 0.01f);
        // Halfway between the screen's left edge and the box. White under a backdrop of opacity a
        // keeps 1 - a of its brightness, so an opacity of 0.6 would leave 0.4.
        const engine::Color dimmed = pixel({box.x / 2, 10});
        EXPECT_NEAR(dimmed.r, 1 - theme::backdrop.a, 0.02f);

        // A tap beside the box must neither reach the button beneath nor close the dialog.
        game.click(engine::Vec2{box.x * k / 2, 10});
        EXPECT_EQ(tapsBeneath, 0);
        EXPECT_TRUE(dialog.gameObject().activeSelf());

        const engine::Text& text = *dialog._text;
        const engine::CanvasRect area = engine::RectTransform::of(text.gameObject()).rect();
        const engine::CanvasRect ok = engine::RectTransform::of(game.find("Canvas/AcceptMenuPanel/Box/OK")).rect();
        // With y growing upwards, the question's lower edge must be at or above the button's upper
        // edge.
        EXPECT_GE(area.y, ok.y + ok.h);
        engine::TextStyle style;
        // Uses the size the text was really given after any shrinking. The width and height below
        // are scaled to pixels as well, with half a pixel allowed for rounding.
        style.size = text.resolvedFontSize() * k;
        const std::string plain = text.plainText();
        const engine::TextRun run{plain, text.color};
        EXPECT_LE(renderer.measureText({&run, 1}, area.w * k, style).y, area.h * k + 0.5f);
        game.click("Canvas/AcceptMenuPanel/Box/NO");
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(tapsBeneath, 0);
        // The current language is global and would carry over into later tests.
        engine::setCurrentLanguage("en");
      }
}

// Puts the shared widgets on one screen and saves it as a picture. The test checks that drawing
// succeeds without errors; how the picture looks is not compared.
TEST(WidgetsScreenshotTest, TheSharedWidgetsAreDrawn) {
  engine::TestEngineOptions options;
  options.offscreen = true;
  engine::TestEngine game(options);
  // Makes "[Ivan]" in the first chat row a mention of the player.
  MyParametrs::nick = "Ivan";
  engine::GameObject& canvas = game.create("Canvas");
  canvas.addComponent<engine::Canvas>();
  SPRITES& sprites = game.create("SPRITES").addComponent<SPRITES>();
  SpritesLoader::load(sprites, game.engine());
  Rang& rang = Rang::create(canvas);
  engine::RectTransform::of(rang.gameObject())
      .place({.anchor = {0, 1}, .position = {120, -140}, .size = {160, 200}, .pivot = {0, 1}});
  // 42 = 10 * 4 + 2, so rank 11 with two stars lit.
  rang.setRang(sprites, 42);
  // One row of each kind: a mention of the player, a system line, and typed tags that must appear
  // as plain text.
  const char* lines[][3] = {{"Olga", "hello [Ivan]!", "#3CB371"},
                            {"", "The tournament starts in 5 minutes", "Admin"},
                            {"<color=red>Boss</color>", "<b>not bold</b>", "#1E90FF"}};
  // Rows are 60 high and 70 apart, with lower edges at 60, 130 and 200, so they do not overlap.
  for (int i = 0; i < 3; ++i) {
    MessageChat& row = MessageChat::create(canvas);
    engine::RectTransform::of(row.gameObject())
        .place({.anchor = {0.5f, 0},
                .position = {200, 60.0f + 70.0f * static_cast<float>(i)},
                .size = {1400, 60},
                .pivot = {0.5f, 0}});
    row.init(lines[i][0], lines[i][1], lines[i][2], nullptr);
  }
  auto tables = std::make_shared<services::FakeStringTables>();
  tables->put("en", "Menu_Code", "update", "update");
  // In use before the error message and the dialog are created, so that their lookups do not go to
  // tables left by an earlier test.
  Texts::use(tables);
  ErrorMessage::create(canvas).show("A new version is out: please update");
  AcceptMenuPanel::create(canvas).show("Buy the door for 300?", nullptr, nullptr);
  game.frames(2);
  engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
  // Stops here on null, since the renderer is dereferenced below.
  ASSERT_NE(renderer, nullptr);
  const auto file = game->assets().root().parent_path() / "screenshots" / "shared_widgets.png";
  EXPECT_TRUE(renderer->savePng(file));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(game.errors().empty());
  // No fixture resets the nick for this test, so it does so itself.
  MyParametrs::nick.clear();
}

}  // namespace
