#pragma once

#include "engine/game_object.h"

class BackGround;
class IconCitizen;

// Builders of the table's parts, for the "Game" scene and for tests.
struct TableBuilder {
  // One door under a parent, at the template's scale 0.75.
  static IconCitizen& buildIconCitizen(engine::GameObject& parent);
  // The house: background, seven frame pieces, lights, the 15 door places, with the door template set.
  static BackGround& buildBackGround(engine::GameObject& parent);
};
