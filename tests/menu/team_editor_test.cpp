/*
 * Drives the two team editors through their rows and buttons and compares what they show, select
 * and save as plain strings. The fixture creates both panels with only the mafia one active, and
 * prepare() must run before rows are read, since it has the editor build them. Helpers flatten the
 * row tree into space-separated server names, so one comparison covers content and order together.
 * The purchase tests add a server link on top: a buy click leads to the confirm box, then a
 * request, and the scripted answer comes back through the menu's receiver to the waiting editor.
 */
#include <gtest/gtest.h>

#include "core/files/FileReader.h"
#include "menu/teams/MafiaPanel.h"
#include "menu/teams/MirniePanel.h"
#include "menu_panel_fixture.h"

namespace {

// Gives each test a fresh pair of editors and readers for their rows. The readers are static and
// take the editor as an argument, so they serve either side.
class TeamEditorTest : public MenuPanelTest {
 protected:
  void SetUp() override {
    // The base part has to come first, because both create() calls below use the panels, accept
    // and sprites that it leaves ready.
    MenuPanelTest::SetUp();
    mafia = &MafiaPanel::create(*panels, *accept, *sprites);
    mirnie = &MirniePanel::create(*panels, *accept, *sprites);
    // Only the mafia editor stays shown. Hiding an editor is also what saves a team, so this
    // happens before any rows exist.
    mirnie->gameObject().setActive(false);
  }

  // The rows on screen, top to bottom: server names, "|" for the divider.
  static std::string screen(IPanelChooseRole& editor) {
    std::string out;
    for (engine::GameObject* child : editor._contentOfScroll->children()) {
      // The space goes before every item except the first, divider included, which gives strings
      // such as "don lawyer | spy".
      if (!out.empty()) out += ' ';
      const RolePanel* row = child->getComponent<RolePanel>();
      // A child without a RolePanel is taken to be the divider, so a stray child would show up as
      // an extra "|".
      out += row ? row->_role->serverName() : "|";
    }
    return out;
  }
  static std::string names(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& n : list) out += (out.empty() ? "" : " ") + n;
    return out;
  }
  // Looks a row up by server name whatever its place on screen. An unknown name throws, so a
  // misspelt one ends the test instead of yielding a bad reference.
  static RolePanel& row(IPanelChooseRole& editor, const std::string& name) {
    for (const auto& r : editor._arAllRole)
      if (r->_role->serverName() == name) return *r;
    throw std::out_of_range(name);
  }
  // Rows whose button is shown: "add", "delete" or "buy".
  static std::string withButton(IPanelChooseRole& editor, const char* which) {
    std::vector<std::string> out;
    for (engine::GameObject* child : editor._contentOfScroll->children()) {
      const RolePanel* r = child->getComponent<RolePanel>();
      if (!r) continue;
      // Any word other than "add" or "delete" falls through to the buy button.
      const auto& button = std::string(which) == "add"      ? r->_buttonAdd
                           : std::string(which) == "delete" ? r->_buttonDelete
                                                            : r->_btnBuy;
      // The button's own flag is read, so a row that is scrolled out of view still counts. Names
      // come out in screen order.
      if (button->gameObject().activeSelf()) out.push_back(r->_role->serverName());
    }
    return names(out);
  }
  // Builds the rows, then applies ownership to them, then lets two frames run before anything is
  // read or clicked. The state the editor starts from, such as nick, rolesBuy and the saved file,
  // has to be set before this call. It may be called again on the same editor.
  void prepare(IPanelChooseRole& editor) {
    editor.init();
    editor.setBuyedAlreadyRoles();
    game.frames(2);
  }

  // Both point at components created in SetUp. The fixture does not delete them.
  MafiaPanel* mafia = nullptr;
  MirniePanel* mirnie = nullptr;
};

TEST_F(TeamEditorTest, FirstStartGivesTheFirstFiveAndTheDividerAfterThem) {
  prepare(*mafia);
  EXPECT_EQ(
      screen(*mafia),
      "don lawyer spy bodyguard putana | doglover miner hypnotist prophet twoface punk yappi killer ninga delator");
  EXPECT_EQ(game.textOf(mafia->_textNumberSelectedRole->gameObject()), "5/5");
  EXPECT_EQ(names(mafia->selectedServerNames()), "don lawyer spy bodyguard putana");
  // Nothing can be added at 5/5, whatever is owned.
  EXPECT_EQ(withButton(*mafia, "add"), "");
  EXPECT_EQ(withButton(*mafia, "delete"), "don lawyer spy bodyguard putana");
}

TEST_F(TeamEditorTest, SavedTeamsAreReadAsUntrustedText) {
  // The screen field holds only the top of the list, up to the divider, while selection and
  // counter are compared whole.
  struct Case {
    const char* file;
    const char* screen;
    const char* selection;
    const char* counter;
  };
  const char* others =
      "informator bloger concierge detective necromant trump policeman snitch immortal witness journalist vor";
  // Saved names run together without separators and are recognised inside the text. In the first
  // case "sherifdocagent" gives three roles, and the selection lists them in the reverse of the
  // screen order. The cases come both with and without a line end.
  const Case cases[] = {
      {"sherifdocagent\n", "sherif doc agent |", "agent doc sherif", "3/5"},
      // names that are no role of the side count for nothing
      {"sherif<script>donkiller../../x\n", "sherif |", "sherif", "1/5"},
      // a file naming every role still gives at most a full team: the catalogue's first five
      {"sherifdocvorjournalistwitnessimmortalsnitchpolicemanagenttrumpnecromantdetectiveconciergeblogerinformator",
       "sherif doc vor journalist witness |", "witness journalist vor doc sherif", "5/5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The file name is the nick followed by the side's suffix. Each pass overwrites the same file
    // and builds the same editor again.
    FileReader::WriteStringNoLine("IvanmirnieTeam", c.file);
    prepare(*mirnie);
    const std::string shown = screen(*mirnie);
    // Cuts the screen to the length of the expected text, so the order of the unselected roles
    // below the divider is left out here.
    EXPECT_EQ(shown.substr(0, std::string(c.screen).size()), c.screen);
    EXPECT_EQ(names(mirnie->selectedServerNames()), c.selection);
    EXPECT_EQ(game.textOf(mirnie->_textNumberSelectedRole->gameObject()), c.counter);
    // Fifteen roles and one divider. The number holds on every pass, so building again replaces
    // the rows and does not append to them.
    EXPECT_EQ(mirnie->_contentOfScroll->childCount(), 16u);
  }
  FileReader::WriteString("IvanmirnieTeam", "sherifdocagent");
  prepare(*mirnie);
  // Here the whole list is compared: three chosen roles, the divider and the other twelve.
  EXPECT_EQ(screen(*mirnie), std::string("sherif doc agent | ") + others);
}

TEST_F(TeamEditorTest, AddButtonsFollowTheCountAndTheBoughtRoles) {
  // Each owned name is followed by a slash. The list is set before prepare(), which marks the rows
  // from it.
  MyParametrs::rolesBuy = "miner/killer/";
  prepare(*mafia);
  // free roles and the two bought ones are owned; delator (15000) is bought like any priced role
  EXPECT_EQ(withButton(*mafia, "buy"), "doglover hypnotist prophet twoface punk yappi ninga delator");
  // Miner and killer are owned but get no add button, because the team is still full.
  EXPECT_EQ(withButton(*mafia, "add"), "");
  game.click(row(*mafia, "spy")._buttonDelete->gameObject());
  // The first 37 characters end inside "doglover", which is enough to show that the removed spy
  // moved to the place right after the divider.
  EXPECT_EQ(screen(*mafia).substr(0, 37), "don lawyer bodyguard putana | spy dog");
  EXPECT_EQ(game.textOf(mafia->_textNumberSelectedRole->gameObject()), "4/5");
  // With one place free, the add button appears on the owned roles outside the team, and on no
  // role that still has to be bought.
  EXPECT_EQ(withButton(*mafia, "add"), "spy miner killer");
  row(*mafia, "killer").onSelectRoleClick();  // the add button of a row scrolled out of view
  // A role just added stands first on screen but last in selectedServerNames(), as the check at
  // the end of this test shows. The 35 characters include the space before the divider.
  EXPECT_EQ(screen(*mafia).substr(0, 35), "killer don lawyer bodyguard putana ");
  EXPECT_EQ(game.textOf(mafia->_textNumberSelectedRole->gameObject()), "5/5");
  EXPECT_EQ(withButton(*mafia, "add"), "");
  EXPECT_EQ(names(mafia->selectedServerNames()), "don lawyer bodyguard putana killer");
}

TEST_F(TeamEditorTest, HidingTheEditorSavesTheTeamOfTheCurrentNick) {
  prepare(*mafia);
  game.click(row(*mafia, "spy")._buttonDelete->gameObject());
  // Deactivating the panel writes the file: the selected names joined without separators, and a
  // line end.
  mafia->gameObject().setActive(false);
  EXPECT_EQ(FileReader::ReadString("IvanmafiaTeam"), "donlawyerbodyguardputana\n");
  // The nick changes only after the first save, since the file name is formed from the nick
  // current at hiding time.
  MyParametrs::nick = "Olga";
  mafia->gameObject().setActive(true);
  prepare(*mafia);
  // The new nick has no saved team, so the editor starts from the first five again and not from
  // the four left over from the previous nick.
  EXPECT_EQ(game.textOf(mafia->_textNumberSelectedRole->gameObject()), "5/5");
  mafia->gameObject().setActive(false);
  EXPECT_EQ(FileReader::ReadString("OlgamafiaTeam"), "donlawyerspybodyguardputana\n");
  // The second save leaves the file of the earlier nick untouched.
  EXPECT_EQ(FileReader::ReadString("IvanmafiaTeam"), "donlawyerbodyguardputana\n");
  // an editor hidden before it was ever built writes nothing
  mirnie->gameObject().setActive(true);
  mirnie->gameObject().setActive(false);
  EXPECT_FALSE(FileReader::isExist("OlgamirnieTeam"));
}

TEST_F(TeamEditorTest, EveryRowShowsItsRoleInTheRoleIcon) {
  // Both values are set before prepare(), because the rows take their main-role mark and ownership
  // from them.
  MyParametrs::mainRole = "spy";
  MyParametrs::rolesBuy = "";
  prepare(*mafia);
  for (const auto& r : mafia->_arAllRole) {
    const std::string name = r->_role->serverName();
    SCOPED_TRACE(name);
    const IconRole& icon = *r->_iconRole;
    EXPECT_EQ(icon._role, r->_role);
    EXPECT_EQ(SPRITES::nameOf(icon.getImage()->sprite()), r->_role->getServerNameForRoleView());
    EXPECT_EQ(icon.getModel(), sprites->getModel(name));
    // the main-role frame is the row's main-role mark
    EXPECT_EQ(icon._ramkaMainRole->activeSelf(), name == "spy");
    EXPECT_EQ(r->_neonImageOfMainRole->activeSelf(), name == "spy");
    // a role not bought is greyed, picture and frame alike
    const float shade = r->_isBuy ? 1.0f : 0.5f;
    // Exact comparison works for these floats because 1.0 and 0.5 have exact binary forms. The red
    // channel stands for the whole shade.
    EXPECT_EQ(icon.getImage()->color.r, shade);
    EXPECT_EQ(r->_ramka->color.r, shade);
  }
  EXPECT_TRUE(game.warnings().empty());
}

// Purchases answered through the menu's own receiver, which finds the editor that waits.
class RolePurchaseTest : public TeamEditorTest {
 protected:
  void SetUp() override {
    TeamEditorTest::SetUp();
    connect();
    // The receiver hands answers to the panels held by the menu controller, so the fixture's two
    // editors are put in those places.
    menuReceiver([this](MenuController& menu) {
      menu._panelMafia = mafia;
      menu._panelMirnie = mirnie;
    });
    MyParametrs::rolesBuy = "miner/";
    prepare(*mafia);
    // Taking one role out leaves the team at 4/5. In a full team a newly bought role would get no
    // add button, and the tests could not see it become addable.
    game.click(row(*mafia, "spy")._buttonDelete->gameObject());
    game.frames(1);
  }
  // Goes from the buy click through the confirm box to OK and returns with the purchase still
  // waiting for its answer. A failed ASSERT here leaves only this helper, not the calling test.
  void buy(const std::string& name) {
    row(*mafia, name).onBuyClick();  // the row's buy button, scrolled out of view
    game.frames(1);
    ASSERT_TRUE(accept->gameObject().activeSelf());
    EXPECT_EQ(game.textOf(accept->_text->gameObject()),
              "BUY THE ROLE " + engine::toUpper(row(*mafia, name)._role->name()) + "?");
    game.click("Canvas/AcceptMenuPanel/Box/OK");
  }
};

TEST_F(RolePurchaseTest, ABoughtRoleBecomesAddable) {
  buy("doglover");
  // Until the answer comes the editor is locked and its wait mark is shown.
  EXPECT_FALSE(mafia->_canvas->interactable);
  EXPECT_TRUE(mafia->_wait->activeSelf());
  EXPECT_EQ(sent(1), std::vector<std::string>{R"(42["buyRole",{"roleName":"doglover"}])"});
  // Counted after the request has gone out, so only a sound played by the answer adds to it.
  const auto soundsBefore = plays();
  // The answer carries the full list of owned roles, not just the new one, which is why miner is
  // repeated in it.
  serverSendsToMenu("buyRoleResult", R"({"result":0,"obj":{"money":1500,"rolesBuy":"miner/doglover/"}})");
  EXPECT_TRUE(mafia->_canvas->interactable);
  EXPECT_FALSE(mafia->_wait->activeSelf());
  EXPECT_EQ(MyParametrs::money, 1500);
  EXPECT_FALSE(row(*mafia, "doglover")._btnBuy->gameObject().activeSelf());
  EXPECT_EQ(withButton(*mafia, "add"), "spy doglover miner");
  EXPECT_EQ(plays(), soundsBefore + 1);
}

TEST_F(RolePurchaseTest, ARefusalIsShownAndChangesNothing) {
  struct Case {
    const char* reply;
  };
  // The result 0.5 must count as a refusal. Cut down to a whole number it would be 0, the value
  // that means success.
  for (const Case c :
       {Case{R"({"result":1,"obj":"Not enough money"})"}, Case{R"({"result":0.5,"obj":"Not enough money"})"}}) {
    SCOPED_TRACE(c.reply);
    buy("doglover");
    sent(1);
    serverSendsToMenu("buyRoleResult", c.reply);
    EXPECT_TRUE(mafia->_canvas->interactable);
    EXPECT_FALSE(mafia->_wait->activeSelf());
    EXPECT_EQ(game.textOf(toast->_text->gameObject()), "Not enough money");
    EXPECT_TRUE(row(*mafia, "doglover")._btnBuy->gameObject().activeSelf());
    // Only the role owned from the start is addable besides spy, so the refused one was not
    // granted.
    EXPECT_EQ(withButton(*mafia, "add"), "spy miner");
  }
}

// An answer that cannot be read ends the purchase as refused: the guard line, the editor usable
// again, nothing bought, and the toast says so. A result that is not a number is such an answer.
TEST_F(RolePurchaseTest, MalformedAnswersGiveTheGuardLineAndFreeTheEditor) {
  // Each entry breaks one expectation: no object at all, no fields, a result of the wrong type, a
  // missing or wrongly typed obj, a missing rolesBuy, and a refusal whose obj is not a text.
  const char* bad[] = {"null",
                       "{}",
                       R"({"result":"0","obj":{"money":1,"rolesBuy":"doglover/"}})",
                       R"({"result":0})",
                       R"({"result":0,"obj":"text"})",
                       R"({"result":0,"obj":{"money":1}})",
                       R"({"result":1,"obj":5})"};
  for (const char* reply : bad) {
    SCOPED_TRACE(reply);
    buy("doglover");
    sent(1);
    // Cleared on each pass, otherwise the message of the previous pass would satisfy the check
    // below.
    toast->_text->setText("");
    const int before = guardLines();
    serverSendsToMenu("buyRoleResult", reply);
    EXPECT_EQ(guardLines(), before + 1);
    EXPECT_TRUE(mafia->_canvas->interactable);
    EXPECT_FALSE(mafia->_wait->activeSelf());
    EXPECT_EQ(toast->_text->text(), Texts::get("Menu_Code", "PurchaseUnreadable"));
    EXPECT_EQ(MyParametrs::rolesBuy, "miner/");
    EXPECT_FALSE(row(*mafia, "doglover")._isBuy);
  }
  // After all those failures a proper answer still goes through, and a last name without its
  // closing slash is read as owned too.
  buy("doglover");
  serverSendsToMenu("buyRoleResult", R"({"result":0,"obj":{"money":1,"rolesBuy":"doglover"}})");
  EXPECT_TRUE(mafia->_canvas->interactable);
  EXPECT_FALSE(row(*mafia, "doglover")._btnBuy->gameObject().activeSelf());
}

TEST_F(RolePurchaseTest, NoIsNotSent) {
  row(*mafia, "doglover").onBuyClick();
  game.frames(1);
  game.click("Canvas/AcceptMenuPanel/Box/NO");
  EXPECT_TRUE(mafia->_canvas->interactable);
  // Declining sends no event, and the editor was never left locked.
  EXPECT_TRUE(sentNow().empty());
}

}  // namespace
