/*
 * Describes a non-mafia role with one target and no cost, with texts from named txt functions.
 * rmWitness inherits the marks and speed set here but overrides the target count and description.
 */
#include "roles/rWitness.h"

#include "core/text/txt.h"

std::string rWitness::serverName() const { return "witness"; }
std::string rWitness::name() const { return txt::name_Witness(); }
bool rWitness::isMafia() const { return false; }
int rWitness::cost() const { return 0; }
int rWitness::numberTargets() const { return 1; }
std::string rWitness::description() const { return txt::dedcription_Witness(); }
std::string rWitness::textOfAction() const { return txt::textOfAction_Witness(); }
std::string rWitness::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rWitness::nameOfParticleAction() const { return NameOfParticleAct::slash; }
IRole::NameOfParticleAct rWitness::nameOfParticleActionSecond() const { return NameOfParticleAct::slash; }
IRole::NameOfParticleAct rWitness::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
// Also the speed of rmWitness, which does not override it.
float rWitness::getSppedOfModelMove() const { return 2.0f; }
