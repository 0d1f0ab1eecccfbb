/*
 * Describes a mafia role with one target, no cost and the netral mark throughout. rmSpy inherits
 * all of this except the target count and description, which it overrides.
 */
#include "roles/rSpy.h"

#include "core/text/txt.h"

std::string rSpy::serverName() const { return "spy"; }
std::string rSpy::name() const { return txt::name_Spy(); }
bool rSpy::isMafia() const { return true; }
int rSpy::cost() const { return 0; }
int rSpy::numberTargets() const { return 1; }
std::string rSpy::description() const { return txt::dedcription_Spy(); }
std::string rSpy::textOfAction() const { return txt::textOfAction_Spy(); }
std::string rSpy::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rSpy::nameOfParticleAction() const { return NameOfParticleAct::netral; }
IRole::NameOfParticleAct rSpy::nameOfParticleActionSecond() const { return NameOfParticleAct::netral; }
IRole::NameOfParticleAct rSpy::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
// Inherited by rmSpy, so a new value changes the speed of both roles.
float rSpy::getSppedOfModelMove() const { return 2.7f; }
