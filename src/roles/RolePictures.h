#pragma once

#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"

// The role pictures of the sprite registry: one per view name a role can answer
// ("Roles/<view>"), the hidden role's first so that a lookup of an unknown name falls back to it.
struct RolePictures {
  // Every view name: the hidden role's, one per server name, and the unstoppable mafia kill's.
  static std::vector<std::string> viewNames();
  // Appends the picture of every view to sprites.allSprite; a picture that cannot be loaded is
  // left out (the picture source warns).
  static void load(SPRITES& sprites, const SpritesLoader::PictureSource& pictures);
};
