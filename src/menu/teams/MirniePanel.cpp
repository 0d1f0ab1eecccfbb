/*
 * Supplies the peaceful catalogue, whose first five names, sherif to witness, form the default
 * team, and creates the editor by adding a child under parent and letting the shared build lay it
 * out.
 */
#include "menu/teams/MirniePanel.h"

#include "core/text/Texts.h"
#include "engine/game_object.h"

std::vector<std::string> MirniePanel::arAllRoles() const {
  return {"sherif", "doc",   "vor",       "journalist", "witness",   "immortal", "snitch",    "policeman",
          "agent",  "trump", "necromant", "detective",  "concierge", "bloger",   "informator"};
}

MirniePanel& MirniePanel::create(engine::GameObject& parent, AcceptMenuPanel& accept, ::SPRITES& sprites) {
  engine::GameObject& root = parent.addChild("MirniePanel");
  auto& panel = root.addComponent<MirniePanel>();
  build(root, panel, Texts::get("Menu_Code", "TeamMirnie"), accept, sprites);
  return panel;
}
