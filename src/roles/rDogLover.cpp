/*
 * Gives the fixed answers of a paid mafia-side role with one target, reading its wording from the
 * Roles table on each call.
 */
#include "roles/rDogLover.h"

#include "core/text/Texts.h"

std::string rDogLover::serverName() const { return "doglover"; }
std::string rDogLover::name() const { return Texts::get("Roles", "rDogLover_name"); }
bool rDogLover::isMafia() const { return true; }
int rDogLover::cost() const { return 2500; }
int rDogLover::numberTargets() const { return 1; }
std::string rDogLover::description() const { return Texts::get("Roles", "rDogLover_description"); }
std::string rDogLover::textOfAction() const { return Texts::get("Roles", "rDogLover_textOfAction"); }
// Left empty to go with the single target.
std::string rDogLover::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rDogLover::nameOfParticleAction() const { return NameOfParticleAct::skull; }
// Equal to the first slot; change both to keep them the same.
IRole::NameOfParticleAct rDogLover::nameOfParticleActionSecond() const { return NameOfParticleAct::skull; }
IRole::NameOfParticleAct rDogLover::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
