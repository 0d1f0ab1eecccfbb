/*
 * Sets three targets and two texts; rDoc answers everything else unchanged.
 */
#include "roles/rmDoc.h"

#include "core/text/Texts.h"

int rmDoc::numberTargets() const { return 3; }
std::string rmDoc::description() const { return Texts::get("Roles", "rmDoc_description"); }
std::string rmDoc::shortMainDescription() const { return Texts::get("Roles", "rmDoc_shortMainDescription"); }
