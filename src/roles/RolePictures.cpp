/*
 * Collects the distinct view names of the roles and loads a picture for each, appending in that
 * same order.
 */
#include "roles/RolePictures.h"

#include <algorithm>

#include "roles/IRole.h"
#include "roles/rMafiaKill.h"

std::vector<std::string> RolePictures::viewNames() {
  std::vector<std::string> names;
  for (std::string_view serverName : IRole::serverNames()) {
    std::string view = IRole::createRole(serverName)->getServerNameForRoleView();
    // The first occurrence keeps its place; the search must precede the move, which empties view.
    if (std::find(names.begin(), names.end(), view) == names.end()) names.push_back(std::move(view));
  }
  rMafiaKill unstoppable;
  // Must be set before the name is read.
  unstoppable.setMafiaKillUnstop(true);
  names.push_back(unstoppable.getServerNameForRoleView());
  return names;
}

void RolePictures::load(SPRITES& sprites, const SpritesLoader::PictureSource& pictures) {
  for (const std::string& view : viewNames())
    if (engine::Sprite picture = pictures("Roles/" + view)) sprites.allSprite.push_back(std::move(picture));
}
