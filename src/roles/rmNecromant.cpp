/*
 * Swaps two texts; cost, target count and marks stay those of rNecromant.
 */
#include "roles/rmNecromant.h"

#include "core/text/Texts.h"

std::string rmNecromant::description() const { return Texts::get("Roles", "rmNecromant_description"); }
std::string rmNecromant::shortMainDescription() const { return Texts::get("Roles", "rmNecromant_shortMainDescription"); }
