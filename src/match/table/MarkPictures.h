#pragma once

#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"

// The door marks of the sprite registry: action marks ("Marks/Action/<name>") named by a role's
// server name and action suffix (plus the target number for roles with one picture per target), the
// result marks both players see ("Marks/Result/"), and the paint marks the citizen card offers
// ("Marks/Paint/"). "unknown_action" and "unknown_action_result" come first: the lookups fall back
// to the first picture of a list.
struct MarkPictures {
  static std::vector<std::string> actionNames();
  static std::vector<std::string> resultNames();
  static std::vector<std::string> paintNames();
  static void load(SPRITES& sprites, const SpritesLoader::PictureSource& pictures);
};
