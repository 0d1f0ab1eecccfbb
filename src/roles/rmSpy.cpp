/*
 * Raises the targets from rSpy's one to two and swaps two texts.
 */
#include "roles/rmSpy.h"

#include "core/text/Texts.h"

int rmSpy::numberTargets() const { return 2; }
std::string rmSpy::description() const { return Texts::get("Roles", "rmSpy_description"); }
std::string rmSpy::shortMainDescription() const { return Texts::get("Roles", "rmSpy_shortMainDescription"); }
