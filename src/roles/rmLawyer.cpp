/*
 * Swaps two texts; all other answers come from rLawyer unchanged.
 */
#include "roles/rmLawyer.h"

#include "core/text/Texts.h"

std::string rmLawyer::description() const { return Texts::get("Roles", "rmLawyer_description"); }
std::string rmLawyer::shortMainDescription() const { return Texts::get("Roles", "rmLawyer_shortMainDescription"); }
