/*
 * Swaps two texts; cost, target count and marks stay those of rProphet.
 */
#include "roles/rmProphet.h"

#include "core/text/Texts.h"

std::string rmProphet::description() const { return Texts::get("Roles", "rmProphet_description"); }
std::string rmProphet::shortMainDescription() const { return Texts::get("Roles", "rmProphet_shortMainDescription"); }
