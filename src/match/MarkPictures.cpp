/*
 * Holds the asset names of the marks drawn on doors and loads their pictures into three lists of
 * the registry: actions, action results and paints. load asks the given picture source for each
 * name under "Marks/" and appends what it gets, in the order of the names.
 */
#include "match/MarkPictures.h"

std::vector<std::string> MarkPictures::actionNames() { return {"agent_action", "bloger_action", "bodyguard_action", "concierge_action", "concierge_action2", "concierge_action3", "delator_action", "delator_action2", "delator_action3", "detective_action", "doc_action", "doglover_action", "don_action", "hypnotist_action", "hypnotist_action2", "hypnotist_action3", "immortal_action", "immortal_action2", "immortal_action3", "informator_action", "journalist_action", "killer_action", "lawyer_action", "mafiaKill_action", "miner_action", "mirnie_action", "necromant_action", "necromant_action2", "necromant_action3", "ninga_action", "policeman_action", "prophet_action", "punk_action", "putana_action", "sherif_action", "snitch_action", "spy_action", "trump_action", "twoface_action", "twoface_action2", "vor_action", "witness_action", "yappi_action"}; }
std::vector<std::string> MarkPictures::resultNames() { return {"killer_action_result", "miner_action_result"}; }
std::vector<std::string> MarkPictures::paintNames() { return {"Ramka_Green", "Ramka_Red", "Ramka_RedGreen", "Ramka_RedYellow", "Ramka_Yellow"}; }

void MarkPictures::load(SPRITES& sprites, const SpritesLoader::PictureSource& pictures) {
  const auto add = [&](std::vector<engine::Sprite>& list, const std::vector<std::string>& names) {
    // A name without a picture is skipped silently, so a list can be shorter than its names and a
    // position in one need not match the other.
    for (const auto& name : names)
      if (auto picture = pictures("Marks/" + name)) list.push_back(std::move(picture));
  };
  add(sprites.allSprite_action, actionNames());
  add(sprites.allSprite_actionResult, resultNames());
  add(sprites.allSprite_paint, paintNames());
}
