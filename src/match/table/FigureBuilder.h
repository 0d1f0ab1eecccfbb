#pragma once

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/prefab.h"

class SPRITES;

// The role figures: one jointed figure per role (shadow, legs, arms, torso with the role's badge,
// head with hat, gun and muzzle flash, the puff that covers a dead figure), dressed for its side, with
// an animator driven by Model's parameters ("walk", "act", "secondAct", "dieDay", "dieNight",
// "actVideo") and the moments "shoot" and "fall" bound to Model::eventShoot and Model::eventFall.
//
// Animator states: "Idle", "Walk", "Act" (knocking), "ActGun" (mafiaKill, killer, and any role whose
// action picture is its second one), "DieBack" (variant 1, falls backwards), "DieForward" (variant 2).
struct FigureBuilder {
  // Scene units per picture pixel of the figure frame (200 x 400 px, feet at the origin): a figure
  // a little lower than a door, whose body fits on the wall between two doors of a row.
  static constexpr float unitsPerPixel = 1.0f / 52.0f;

  // The template of a role's figure, named by its server name; the figure's object is its root
  // (with a Model). Throws std::out_of_range for a server name that is no role.
  static engine::Prefab<engine::GameObject> figure(std::string_view serverName);
  // A figure template for every role except "unknown", into SPRITES.allModel.
  static void load(SPRITES& sprites);
};
