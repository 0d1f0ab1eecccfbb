/*
 * Supplies the mafia catalogue, whose first five names, don to putana, form the default team, and
 * creates the editor by adding a child under parent and letting the shared build lay it out.
 */
#include "menu/teams/MafiaPanel.h"

#include "core/text/Texts.h"
#include "engine/game_object.h"

std::vector<std::string> MafiaPanel::arAllRoles() const {
  return {"don",     "lawyer",  "spy",  "bodyguard", "putana", "doglover", "miner",  "hypnotist",
          "prophet", "twoface", "punk", "yappi",     "killer", "ninga",    "delator"};
}

MafiaPanel& MafiaPanel::create(engine::GameObject& parent, AcceptMenuPanel& accept, ::SPRITES& sprites) {
  engine::GameObject& root = parent.addChild("MafiaPanel");
  auto& panel = root.addComponent<MafiaPanel>();
  build(root, panel, Texts::get("Menu_Code", "TeamMafia"), accept, sprites);
  return panel;
}
