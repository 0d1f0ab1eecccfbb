// The decor object on the wire: "insertPlayerInfo" and "addSearcher" carry what the wardrobe in the
// menu's slot reads from the stored files, also after the menu is built again.
#include "decor/WARDROBE.h"
#include "menu/hub/CreateAccount.h"
#include "menu/hub/WardrobeSlot.h"
#include "menu_fixture.h"

namespace {

// Runs the menu scene with a wardrobe in its slot and simple panels for the teams and the game
// style, then reads the decor object from the frames the client sends.
class WardrobeWireTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The function runs at each load of the scene, so parts and wardrobe are replaced when the
    // menu is built again; a pointer kept from before a reload must not be used afterwards.
    game->registerScene("Menu", [this](engine::Engine& e) {
      parts = buildMenuScene(e, {[this](MenuSceneParts& p) {
                               auto& mafia = p.teamEditor->addChild("Mafia").addComponent<FixedTeam>();
                               auto& mirnie = p.teamEditor->addChild("Mirnie").addComponent<FixedTeam>();
                               // Fixed roles replace a choice by the player, so a search can be
                               // started without filling the teams first.
                               mafia.roles = {"don", "mafiaKill", "vor", "putana", "lawyer"};
                               mirnie.roles = {"sherif", "doctor", "mirnie", "bodyguard", "witness"};
                               p.menu->_panelMafia = mafia;
                               p.menu->_panelMirnie = mirnie;
                               auto& chooser = p.gameStyles->addChild("Chooser").addComponent<PickingChooser>();
                               p.menu->_panelChooseGameStyle = chooser;
                               wardrobe = &buildWardrobeSlot(p);
                             }});
    });
  }
  // The "dekor" object of the last frame sent for an event.
  json::Value sentDekor(const std::string& event) {
    const std::string frame = sent(event).back();
    const json::Value packet = json::parse(frame.substr(2));
    return packet.elements().at(1).field("dekor");
  }
  WARDROBE* wardrobe = nullptr;
};

TEST_F(WardrobeWireTest, TheNickRequestCarriesTheDefaultRoom) {
  loadMenu();
  const std::string panel = "Canvas/LoginController/LoginUI/LoginPanel/";
  // The login panel appears after some frames, so the test waits for the button before it clicks.
  ASSERT_TRUE(runUntil([&] { return shown(panel + "GuestStart/FastGameButton"); }));
  game.click(panel + "GuestStart/FastGameButton");
  ASSERT_EQ(server->run(R"({"accept":true})"), "");
  ASSERT_TRUE(waitSent("login"));
  server->submit(resultLogin(profile("", 3, true)));
  const std::string nick = "Canvas/LoginController/LoginUI/CreateAccount";
  ASSERT_TRUE(runUntil([&] { return shown(nick); }));
  game.click(nick + "/Box/Nick");
  game.type("Boss");
  game.click(nick + "/Box/Create");
  ASSERT_TRUE(waitSent("insertPlayerInfo"));
  const json::Value dekor = sentDekor("insertPlayerInfo");
  // A player without stored files gets the complete default room: 16 places plus back, door and
  // light make 19 fields.
  EXPECT_EQ(dekor.fieldNames().size(), 19u) << "16 default places and the three styles";
  EXPECT_EQ(dekor.field("9,2").text(), "4");
  EXPECT_EQ(dekor.field("DekorLight").text(), "700");
  // Compares with the wardrobe itself, so that the request neither loses nor changes a field on
  // the way.
  EXPECT_EQ(dekor, wardrobe->getDekorString());
}

TEST_F(WardrobeWireTest, TheSearchCarriesTheStoredRoomAlsoAfterTheMenuIsBuiltAgain) {
  // A room chosen in an earlier run.
  MyParametrs::nick = "Ivan";
  // The file names end in or contain the nick, so each player has a separate room. With this entry
  // present the default places are not filled in, and the expected object holds just the two
  // stored ones.
  FileReader::WriteStringNoLine("DekorStartIvan", "set");
  FileReader::WriteStringNoLine("Dekor-Ivan-9,2", "13");
  FileReader::WriteStringNoLine("Dekor-Ivan-2", "5");
  FileReader::WriteStringNoLine("DekorBack-Ivan", "1002");
  // Not a style the client knows, so 700 is sent in its place and the log says so.
  FileReader::WriteStringNoLine("DekorLight-Ivan", "../703");
  // Emptied again, so that the nick in use afterwards comes from signing in.
  MyParametrs::nick.clear();
  signInWithDesktopTest("Ivan");
  game.click("Canvas/Menu/MenuUI/StartSearch");
  ASSERT_TRUE(waitSent("addSearcher"));
  // Places 2 and "9,2" and the back 1002 come from the files; the door was not stored and falls
  // back to 504, the light was refused and falls back to 700.
  const std::string expected = R"({"2":"5","9,2":"13","DekorBack":"1002","DekorDoor":"504","DekorLight":"700"})";
  EXPECT_EQ(sentDekor("addSearcher").write(), expected);
  EXPECT_TRUE(game.logged("The stored DekorLight names no style of this client; 700 is used"));
  // The menu is built anew (as after a match): a new wardrobe reads the same files.
  game.click("Canvas/Menu/MenuUI/StopSearch");
  game.loadScene("Menu");
  game.frames(2);
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Menu/MenuUI"); }));
  game.click("Canvas/Menu/MenuUI/StartSearch");
  // Waits for the second frame, because sentDekor reads the last one and would otherwise find the
  // frame from before the reload.
  ASSERT_TRUE(waitSent("addSearcher", 2));
  EXPECT_EQ(sentDekor("addSearcher").write(), expected);
}

// The hub and the wardrobe take turns: the tab hides one and shows the other, and closing reverses
// it.
TEST_F(WardrobeWireTest, TheWardrobeTabOpensTheWardrobeInPlaceOfTheHub) {
  signInWithDesktopTest("Ivan");
  game.click("Canvas/Menu/MenuUI/Tabs/TabWardrobe");
  EXPECT_FALSE(shown("Canvas/Menu/MenuUI"));
  EXPECT_TRUE(shown("Canvas/Slots/Wardrobe/WARDROBE"));
  // The wardrobe is not checked at once, since loading takes some time after it opens.
  game.seconds(0.6);
  EXPECT_TRUE(wardrobe->isLoaded());
  EXPECT_TRUE(wardrobe->constructor->activeSelf());
  game.click("Canvas/Slots/Wardrobe/WARDROBE/Top/Close");
  EXPECT_FALSE(shown("Canvas/Slots/Wardrobe/WARDROBE"));
  // The constructor is switched off together with the panel, so it does not stay active behind the
  // hub.
  EXPECT_FALSE(wardrobe->constructor->activeSelf());
  EXPECT_TRUE(shown("Canvas/Menu/MenuUI"));
}

}  // namespace
