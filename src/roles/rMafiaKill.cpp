#include "roles/rMafiaKill.h"

#include "core/text/txt.h"

std::string rMafiaKill::serverName() const { return "mafiaKill"; }
std::string rMafiaKill::name() const { return {}; }
bool rMafiaKill::isMafia() const { return true; }
int rMafiaKill::cost() const { return 0; }
int rMafiaKill::numberTargets() const { return 1; }
std::string rMafiaKill::description() const { return txt::descriptionMafiaKill(); }
std::string rMafiaKill::textOfAction() const { return txt::textOfAction_MafiaKill(); }
std::string rMafiaKill::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rMafiaKill::nameOfParticleAction() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rMafiaKill::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rMafiaKill::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }

std::string rMafiaKill::getServerNameForRoleView() const {
  return isKillUntop ? serverName() + "Unstop" : serverName();
}

void rMafiaKill::setMafiaKillUnstop(bool isUntop) { isKillUntop = isUntop; }
