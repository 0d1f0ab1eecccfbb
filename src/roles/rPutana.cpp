/*
 * Describes a mafia role with one target and no cost. Its texts come from named txt functions
 * instead of string keys, so a misspelt text name fails to compile.
 */
#include "roles/rPutana.h"

#include "core/text/txt.h"

std::string rPutana::serverName() const { return "putana"; }
std::string rPutana::name() const { return txt::name_Putana(); }
bool rPutana::isMafia() const { return true; }
int rPutana::cost() const { return 0; }
int rPutana::numberTargets() const { return 1; }
std::string rPutana::description() const { return txt::dedcription_Putana(); }
std::string rPutana::textOfAction() const { return txt::textOfAction_Putana(); }
// Empty: with one target, only the first action has wording.
std::string rPutana::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rPutana::nameOfParticleAction() const { return NameOfParticleAct::slash; }
IRole::NameOfParticleAct rPutana::nameOfParticleActionSecond() const { return NameOfParticleAct::slash; }
IRole::NameOfParticleAct rPutana::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rPutana::getSppedOfModelMove() const { return 1.5f; }
