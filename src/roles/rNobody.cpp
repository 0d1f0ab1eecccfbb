/*
 * Describes a role without display texts: name, description and action texts are empty strings, so
 * nothing here depends on a text lookup.
 */
#include "roles/rNobody.h"

std::string rNobody::serverName() const { return "unknown"; }
std::string rNobody::name() const { return {}; }
bool rNobody::isMafia() const { return false; }
int rNobody::cost() const { return 0; }
// The count is one although both action texts are empty, so neither can be inferred from the
// other.
int rNobody::numberTargets() const { return 1; }
std::string rNobody::description() const { return {}; }
std::string rNobody::textOfAction() const { return {}; }
std::string rNobody::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rNobody::nameOfParticleAction() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rNobody::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rNobody::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
