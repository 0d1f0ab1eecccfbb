/*
 * Swaps two texts; target count, marks and sizes stay those of rSherif.
 */
#include "roles/rmSherif.h"

#include "core/text/Texts.h"

std::string rmSherif::description() const { return Texts::get("Roles", "rmSherif_description"); }
std::string rmSherif::shortMainDescription() const { return Texts::get("Roles", "rmSherif_shortMainDescription"); }
