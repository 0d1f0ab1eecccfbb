/*
 * Describes a non-mafia role that picks no targets. Only its name and description are looked up by
 * key; the action texts are empty and the remaining facts are constants.
 */
#include "roles/rSnitch.h"

#include "core/text/Texts.h"

std::string rSnitch::serverName() const { return "snitch"; }
std::string rSnitch::name() const { return Texts::get("Roles", "rSnitch_name"); }
bool rSnitch::isMafia() const { return false; }
int rSnitch::cost() const { return 10000; }
// Matches the empty action texts: raising it calls for wording in them as well.
int rSnitch::numberTargets() const { return 0; }
std::string rSnitch::description() const { return Texts::get("Roles", "rSnitch_description"); }
std::string rSnitch::textOfAction() const { return {}; }
std::string rSnitch::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rSnitch::nameOfParticleAction() const { return NameOfParticleAct::positive; }
// Differs from the first mark, so the two cannot be swapped freely.
IRole::NameOfParticleAct rSnitch::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rSnitch::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rSnitch::getSppedOfModelMove() const { return 1.0f; }
engine::Vec3 rSnitch::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
engine::Vec3 rSnitch::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
