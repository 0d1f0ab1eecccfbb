/*
 * Gives the fixed answers of a paid mafia-side role with one target, and also names an icon to be
 * shown for all.
 */
#include "roles/rKiller.h"

#include "core/text/Texts.h"

std::string rKiller::serverName() const { return "killer"; }
std::string rKiller::name() const { return Texts::get("Roles", "rKiller_name"); }
bool rKiller::isMafia() const { return true; }
int rKiller::cost() const { return 10000; }
int rKiller::numberTargets() const { return 1; }
std::string rKiller::description() const { return Texts::get("Roles", "rKiller_description"); }
std::string rKiller::textOfAction() const { return Texts::get("Roles", "rKiller_textOfAction"); }
// Empty because there is just one target to describe.
std::string rKiller::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rKiller::nameOfParticleAction() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rKiller::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rKiller::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rKiller::getSppedOfModelMove() const { return 1.7f; }
// Uniform scale, kept apart from the vertical offset below: changing the size does not adjust the
// offset, so look at both together.
engine::Vec3 rKiller::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
float rKiller::yOnSeneExtra() const { return -0.03f; }
engine::Vec3 rKiller::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
// A name, not a path; it must match the icon's name exactly, including case.
std::string rKiller::getNameOfIconToShowForAll() const { return "killer_action_result"; }
