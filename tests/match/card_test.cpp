/*
 * Opens the citizen card by clicking seated doors and checks what it shows, which choice it passes
 * on and what it leaves painted or noted on the door. Each test builds a Card, which sets the
 * shared player, the room's roles and the table size, and then lets the table run before the first
 * click. Arming the citizens decides whether the card can confirm a move; a door clicked unarmed
 * still opens it. Results are read back from the canvas, from the door and from lists filled by
 * callbacks.
 */
#include <gtest/gtest.h>

#include "core/state/Player.h"
#include "core/text/txt.h"
#include "engine/anim/animation.h"
#include "engine/ui/text_case.h"
#include "match/model/RoomStuff.h"
#include "match/table/IconCitizenUI.h"
#include "match/table/PanelAccept.h"
#include "table_fixture.h"

namespace {

const char* const cardPath = "Canvas/PanelAccept";
const std::string box = "Canvas/PanelAccept/Box/";
const std::string paintPanel = box + "Panel_Paint/";

// Must stay where it was built: the card holds the addresses of t.citizens and roomStuff, and the
// hint callback captures this. A copied or moved Card would leave the panel pointing at the old
// one.
struct Card {
  TableWithCanvas t;
  PanelAccept* card = nullptr;
  RoomStuff roomStuff;
  // The hint numbers the card asked for, in order and as text, because the callback put in
  // _education records them instead of showing a hint.
  std::vector<std::string> hints;

  // Roles in play: two doctors, a sheriff, a dead journalist, "mirnie", and the mafia's don and lawyer.
  explicit Card(std::size_t tableSize, bool mafiaPlayer = false, bool offscreen = false) : t(offscreen) {
    // The player is static, so the last Card built decides which side later code sees.
    MyParametrs::myPlayer = Player::create("me", mafiaPlayer, false, false);
    roomStuff = RoomStuff::fromRoom(
        json::parse(R"({"roomStuff": ["don", "doc", "sherif", "mirnie", "journalist", "lawyer", "doc"]})"));
    // The journalist dies here, so the paint tab's guess lists must leave that role out.
    for (const auto& role : roomStuff.roles())
      if (role->serverName() == "journalist") role->isAlive = false;
    t.game->build([&] { card = &PanelAccept::create(*t.canvas); });
    card->_allCitizens = &t.citizens;
    card->_roomStuff = &roomStuff;
    card->_education = [this](const std::string&, int number) { hints.push_back(std::to_string(number)); };
    // Seat 0 gets the sheriff and the rest stay unknown. roles[0] is written without a check, so
    // tableSize must be at least 1.
    std::vector<std::string> roles(tableSize, "unknown");
    roles[0] = "sherif";
    t.seat(roles, card);
    t.game.seconds(1.2);
  }
  bool open() const { return card->gameObject().activeSelf(); }
  // Looks at the parents too: a view switched on inside a closed panel counts as not shown, while
  // open() reads the card's own flag.
  bool shown(const std::string& path) { return t.game.find(path).activeInHierarchy(); }
  std::string clip() const { return std::string(card->_animation->currentClip()); }
  // Gives the children's names in order, with repeats kept and hidden children included, so a
  // comparison also checks the order and that two doctors give two entries.
  std::vector<std::string> guesses(const std::string& container) {
    std::vector<std::string> names;
    for (engine::GameObject* child : t.game.find(paintPanel + container).children()) names.push_back(child->name());
    return names;
  }
};

TEST(PanelAcceptTest, UnarmedDoorOpensWithoutConfirmButtonsAndTheClipByTableSize) {
  for (const std::size_t size : {std::size_t{8}, std::size_t{15}}) {
    Card c(size);
    c.t.game.click(c.t.door(2).gameObject());
    c.t.game.frames(1);
    ASSERT_TRUE(c.open()) << size;
    EXPECT_FALSE(c.shown(box + "Panel_OK_NO")) << size;
    EXPECT_EQ(c.clip(), size == 8 ? "Anim_SelectNightActionTarget" : "Anim_Revert");
    // Doors are indexed from 0 and citizens numbered from 1, so door(2) shows "3".
    EXPECT_EQ(c.t.game.textOf(box + "IconCitizenUI/NumberBadge/Number"), "3");
    c.t.game.click(box + "Close");
    EXPECT_FALSE(c.open());
  }
}

TEST(PanelAcceptTest, ArmedDoorConfirmsOnOkAndNotOnNo) {
  Card c(15);
  std::vector<int> chosen;
  c.t.citizens.setActionForClick(
      [&](const std::shared_ptr<Citizen>& who, const std::shared_ptr<IRole>&) { chosen.push_back(who->_number); }, {},
      "Whom to heal?");
  // NO goes first, so the single 5 expected below proves that NO chose nobody and that the door
  // stayed armed for the second opening.
  for (const char* button : {"NO", "OK"}) {
    c.t.game.click(c.t.door(4).gameObject());
    c.t.game.frames(1);
    ASSERT_TRUE(c.open());
    EXPECT_EQ(c.clip(), "Anim_SelectNightActionTarget");
    EXPECT_EQ(c.t.game.textOf(box + "Panel_OK_NO/TextOfAction"), "Whom to heal?");
    c.t.game.click(box + "Panel_OK_NO/" + button);
    EXPECT_FALSE(c.open()) << button;
  }
  EXPECT_EQ(chosen, std::vector<int>{5});
  // The execute question on a table of 15 offers hint 20 and, at a dead door, no confirm buttons.
  c.t.citizen(5)->setDie(nullptr, true, false);
  c.t.citizens.setActionForClick(
      [&](const std::shared_ptr<Citizen>& who, const std::shared_ptr<IRole>&) { chosen.push_back(who->_number); }, {},
      txt::executeQuextion());
  // Opens the card directly, handing over the door's own action and the question, where the other
  // openings go through a click on the door.
  c.card->show(c.t.citizen(5), c.t.sprites, c.t.door(5).actionOnClick(), txt::executeQuextion());
  c.t.game.frames(1);
  // One entry in the whole test: the two openings with "Whom to heal?" asked for no hint.
  EXPECT_EQ(c.hints, std::vector<std::string>{"20"});
  EXPECT_EQ(c.clip(), "Anim_Revert");
  EXPECT_FALSE(c.shown(box + "Panel_OK_NO"));
}

// A card that cannot confirm a move says why where the confirm view would stand, and its Action tab
// shows that reason again instead of an OK that does nothing.
TEST(PanelAcceptTest, ACardWithoutAMoveToConfirmSaysWhy) {
  struct Case {
    const char* name;
    std::size_t table;
    // barred counts only together with armed, as the barred list is built inside that branch.
    bool armed, barred, dead;
    const char* reason;  // nullptr: the confirm view is shown
  };
  // The second case is both dead and barred and expects "Accept_Dead", so death is the reason that
  // wins.
  const std::vector<Case> cases{
      {"a dead door while choosing, table of 8", 8, true, false, true, "Accept_Dead"},
      {"a dead door barred for the kill, table of 15", 15, true, true, true, "Accept_Dead"},
      {"a living door barred for this move", 15, true, true, false, "Accept_Barred"},
      {"a door while no move is armed", 15, false, false, false, "Accept_NoAction"},
      {"a door that may be chosen", 15, true, false, false, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Card c(k.table);
    // The citizen dies before the arming, so the doors are armed with the death already known.
    if (k.dead) c.t.citizen(2)->setDie(nullptr, true, false);
    if (k.armed) {
      std::vector<std::shared_ptr<Citizen>> barred;
      if (k.barred) barred.push_back(c.t.citizen(2));
      c.t.citizens.setActionForClick([](const std::shared_ptr<Citizen>&, const std::shared_ptr<IRole>&) {}, barred,
                                     "whom the family kills");
    }
    c.t.game.click(c.t.door(2).gameObject());
    c.t.game.frames(1);
    ASSERT_TRUE(c.open());
    EXPECT_EQ(c.shown(box + "Panel_OK_NO"), k.reason == nullptr);
    EXPECT_EQ(c.shown(box + "TextNoAction"), k.reason != nullptr);
    if (!k.reason) continue;
    EXPECT_EQ(c.t.game.textOf(box + "TextNoAction"), Texts::get("Game_Code", k.reason));
    c.t.game.click(box + "TabPaint");
    EXPECT_FALSE(c.shown(box + "TextNoAction"));
    c.t.game.click(box + "TabAction");
    EXPECT_FALSE(c.shown(box + "Panel_OK_NO"));
    EXPECT_TRUE(c.shown(box + "TextNoAction"));
  }
}

TEST(PanelAcceptTest, PaintOffersTheLivingRolesAndAGuessTapNotesItOnTheDoor) {
  Card c(8);
  c.t.game.click(c.t.door(1).gameObject());
  c.t.game.click(box + "TabPaint");
  EXPECT_EQ(c.card->_allToggle[0]->color, PanelAccept::tabOn);
  EXPECT_EQ(c.card->_allToggle[1]->color, PanelAccept::tabOff);
  ASSERT_TRUE(c.shown(paintPanel + "Paint_Ramka_Red"));
  c.t.game.click(paintPanel + "Paint_Ramka_Red");
  c.t.game.frames(1);
  EXPECT_TRUE(c.open());
  EXPECT_EQ(c.t.door(1).getPaintSprite(), c.t.sprites->getPaint("Ramka_Red"));
  // The list follows the room's order: doc, sherif, doc. "mirnie" and the dead journalist are
  // missing, and both doctors appear.
  EXPECT_EQ(c.guesses("ChooseRole_PlayerMirn/MirnieBox/Mirnie"),
            (std::vector<std::string>{"Guess_doc", "Guess_sherif", "Guess_doc"}));
  EXPECT_EQ(c.guesses("ChooseRole_PlayerMirn/MafiaBox/Mafia"), (std::vector<std::string>{"Guess_don", "Guess_lawyer"}));
  EXPECT_FALSE(c.shown(paintPanel + "ChooseRole_PlayerMafia"));
  c.t.game.click(paintPanel + "ChooseRole_PlayerMirn/MafiaBox/Mafia/Guess_lawyer");
  EXPECT_FALSE(c.open());
  EXPECT_EQ(c.t.door(1).getIdeaOfRole()->text(), engine::toUpper(IRole::createRole("lawyer")->name()));
  EXPECT_TRUE(c.t.door(1).getIdeaOfRole()->gameObject().activeSelf());

  // Opening again clears the old list; a second paint tap changes the paint, clears the guess, closes.
  c.t.game.click(c.t.door(1).gameObject());
  c.t.game.frames(1);
  EXPECT_TRUE(c.guesses("ChooseRole_PlayerMirn/MafiaBox/Mafia").empty());
  // The count of paint taps starts anew with each opening: red was tapped in the previous one, yet
  // this first tap leaves the card open and the next one closes it.
  c.t.game.click(paintPanel + "Paint_Ramka_Green");
  EXPECT_TRUE(c.open());
  c.t.game.click(paintPanel + "Paint_Ramka_RedGreen");
  EXPECT_FALSE(c.open());
  EXPECT_EQ(c.t.door(1).getPaintSprite(), c.t.sprites->getPaint("Ramka_RedGreen"));
  EXPECT_FALSE(c.t.door(1).getIdeaOfRole()->gameObject().activeSelf());
}

TEST(PanelAcceptTest, YellowAndNoPaintCloseAtOnce) {
  struct Case {
    const char* button;
    bool painted;
  };
  for (const Case k : {Case{"Paint_Ramka_Yellow", true}, Case{"Paint_None", false}}) {
    Card c(15);
    // A guess is noted beforehand so that the check below has something to see cleared.
    c.t.door(3).setIdeaOfRole("doc");
    c.t.game.click(c.t.door(3).gameObject());
    c.t.game.click(box + "TabPaint");
    c.t.game.click(paintPanel + k.button);
    EXPECT_FALSE(c.open()) << k.button;
    EXPECT_EQ(c.t.door(3).getPaintSprite() != nullptr, k.painted) << k.button;
    EXPECT_FALSE(c.t.door(3).getIdeaOfRole()->gameObject().activeSelf()) << k.button;
  }
}

TEST(PanelAcceptTest, AMafiaPlayerSeesNoRedPaintsAndTheTownList) {
  Card c(8, true);
  c.t.game.click(c.t.door(1).gameObject());
  c.t.game.click(box + "TabPaint");
  for (const char* hidden :
       {"Paint_Ramka_Red", "Paint_Ramka_RedYellow", "Paint_Ramka_RedGreen", "ChooseRole_PlayerMirn"})
    EXPECT_FALSE(c.shown(paintPanel + hidden)) << hidden;
  c.t.game.click(paintPanel + "Paint_Ramka_Green");
  EXPECT_EQ(c.guesses("ChooseRole_PlayerMafia/MirnieBox/Mirnie"),
            (std::vector<std::string>{"Guess_doc", "Guess_sherif", "Guess_doc"}));
  // guesses() doesn't ask about visibility, so this list can be read although its
  // ChooseRole_PlayerMirn box was hidden when checked above.
  EXPECT_EQ(c.guesses("ChooseRole_PlayerMirn/MafiaBox/Mafia"), (std::vector<std::string>{"Guess_don", "Guess_lawyer"}));
  c.t.game.click(paintPanel + "ChooseRole_PlayerMafia/MirnieBox/Mirnie/Guess_sherif");
  EXPECT_FALSE(c.open());
}

TEST(PanelAcceptScreenshotTest, ConfirmAndPaintTabs) {
  // The third argument makes the table offscreen, as the pictures below are taken from it.
  Card c(15, false, true);
  c.t.door(0).setIdeaOfRole("sherif");
  c.t.citizens.setActionForClick([](const std::shared_ptr<Citizen>&, const std::shared_ptr<IRole>&) {}, {},
                                 "Whom will the doctor visit tonight to save from the mafia?");
  c.t.game.click(c.t.door(0).gameObject());
  c.t.game.seconds(0.5);
  EXPECT_TRUE(c.t.screenshot("match_card_confirm.png"));
  c.t.game.click(box + "TabPaint");
  c.t.game.click(paintPanel + "Paint_Ramka_RedYellow");
  c.t.game.seconds(0.5);
  EXPECT_TRUE(c.t.screenshot("match_card_paint.png"));
}

}  // namespace
