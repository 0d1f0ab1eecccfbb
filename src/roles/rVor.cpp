/*
 * Describes a non-mafia role with one target and no cost, with texts from named txt functions and
 * the agressive mark for its first two actions.
 */
#include "roles/rVor.h"

#include "core/text/txt.h"

std::string rVor::serverName() const { return "vor"; }
std::string rVor::name() const { return txt::name_Vor(); }
bool rVor::isMafia() const { return false; }
int rVor::cost() const { return 0; }
int rVor::numberTargets() const { return 1; }
std::string rVor::description() const { return txt::dedcription_Vor(); }
std::string rVor::textOfAction() const { return txt::textOfAction_Vor(); }
// Empty, since the single target needs only the first wording.
std::string rVor::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rVor::nameOfParticleAction() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rVor::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rVor::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
