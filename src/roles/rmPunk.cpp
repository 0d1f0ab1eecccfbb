/*
 * Swaps two texts; cost, marks and sizes stay those of rPunk.
 */
#include "roles/rmPunk.h"

#include "core/text/Texts.h"

std::string rmPunk::description() const { return Texts::get("Roles", "rmPunk_description"); }
std::string rmPunk::shortMainDescription() const { return Texts::get("Roles", "rmPunk_shortMainDescription"); }
