/*
 * Raises the targets from rWitness's one to two and swaps two texts.
 */
#include "roles/rmWitness.h"

#include "core/text/Texts.h"

int rmWitness::numberTargets() const { return 2; }
std::string rmWitness::description() const { return Texts::get("Roles", "rmWitness_description"); }
std::string rmWitness::shortMainDescription() const { return Texts::get("Roles", "rmWitness_shortMainDescription"); }
