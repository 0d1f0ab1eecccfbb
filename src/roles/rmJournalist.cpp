/*
 * Swaps two texts; any other change belongs in rJournalist, which answers the rest.
 */
#include "roles/rmJournalist.h"

#include "core/text/Texts.h"

std::string rmJournalist::description() const { return Texts::get("Roles", "rmJournalist_description"); }
std::string rmJournalist::shortMainDescription() const { return Texts::get("Roles", "rmJournalist_shortMainDescription"); }
