/*
 * Swaps two texts; all other answers come from rDon unchanged.
 */
#include "roles/rmDon.h"

#include "core/text/Texts.h"

std::string rmDon::description() const { return Texts::get("Roles", "rmDon_description"); }
std::string rmDon::shortMainDescription() const { return Texts::get("Roles", "rmDon_shortMainDescription"); }
