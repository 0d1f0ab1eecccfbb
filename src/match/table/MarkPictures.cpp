/*
 * Names the door mark pictures and loads them into the three mark lists of the sprite registry,
 * asking a caller-supplied source for each path.
 */
#include "match/table/MarkPictures.h"

// The fallback of a lookup is the first picture of a list, so the neutral ones come first.
std::vector<std::string> MarkPictures::actionNames() {
  return {"unknown_action",    "agent_action",      "bloger_action",     "bodyguard_action",  "concierge_action",
          "concierge_action2", "delator_action",    "delator_action2",   "detective_action",  "doc_action",
          "doglover_action",   "don_action",        "hypnotist_action",  "hypnotist_action2", "immortal_action",
          "informator_action", "journalist_action", "killer_action",     "lawyer_action",     "mafiaKill_action",
          "miner_action",      "necromant_action",  "necromant_action2", "ninga_action",      "policeman_action",
          "prophet_action",    "punk_action",       "putana_action",     "sherif_action",     "snitch_action",
          "spy_action",        "trump_action",      "twoface_action",    "twoface_action2",   "vor_action",
          "witness_action",    "yappi_action"};
}
std::vector<std::string> MarkPictures::resultNames() {
  return {"unknown_action_result", "killer_action_result", "miner_action_result"};
}
std::vector<std::string> MarkPictures::paintNames() {
  return {"Ramka_Green", "Ramka_Red", "Ramka_RedGreen", "Ramka_RedYellow", "Ramka_Yellow"};
}

// Builds each path from folder and name, so "doc_action" is asked for as
// "Marks/Action/doc_action". A picture the source cannot give is skipped, so a position in the
// loaded list need not match the position in the name list. Pictures are appended to what the
// registry holds, so a second call on the same registry adds them again.
void MarkPictures::load(SPRITES& sprites, const SpritesLoader::PictureSource& pictures) {
  const auto add = [&](std::vector<engine::Sprite>& list, const char* folder, const std::vector<std::string>& names) {
    for (const auto& name : names)
      if (auto picture = pictures(std::string("Marks/") + folder + "/" + name)) list.push_back(std::move(picture));
  };
  add(sprites.allSprite_action, "Action", actionNames());
  add(sprites.allSprite_actionResult, "Result", resultNames());
  add(sprites.allSprite_paint, "Paint", paintNames());
}
