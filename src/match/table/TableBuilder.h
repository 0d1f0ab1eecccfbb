#pragma once

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefab.h"

class BackGround;
#include "match/table/IconCitizen.h"

// Builders of the table's parts, for the "Game" scene and for tests.
struct TableBuilder {
  // The door template: a door at the template's scale 0.75, its number and guess drawn on a
  // world-space canvas of its own.
  static const engine::Prefab<IconCitizen>& iconCitizen();
  // One door under a parent (iconCitizen().instantiate(&parent)).
  static IconCitizen& buildIconCitizen(engine::GameObject& parent);
  // The house: background, seven frame pieces, lights, the 15 door places, with the door template set.
  static BackGround& buildBackGround(engine::GameObject& parent);
  // The sorting layers of a room (the match's house and the wardrobe's room view), figures shown
  // on panels above the interface.
  static void setRoomSortingLayers(engine::Engine& engine);
};
